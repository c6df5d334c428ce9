/*
 * Checks a web address, passes it to the desktop's browser or to a replacement opener, and records
 * it if that succeeds. A separate flag carries the request to quit. The state lives in one
 * AppState, built on first use: its mutex guards the opener and the list, while the quit flag is
 * atomic and is read without the lock.
 */
#include "engine/platform/Application.h"

#include "engine/platform/Log.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <signal.h>
#include <spawn.h>
#include <string_view>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace engine {
namespace {

constexpr std::size_t kMaxUrlLength = 8192;

struct AppState {
    std::mutex mutex;
    Application::UrlOpener opener;
    std::vector<std::string> opened;
    std::atomic<bool> quit{false};
};

AppState& state() {
    static AppState s;
    return s;
}

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

// An address as it may appear on the log: without its query or fragment
// (which can carry tokens), other bytes written as \\xNN, and cut short.
std::string forLog(std::string_view url) {
    url = url.substr(0, url.find_first_of("?#"));
    std::string out;
    // The cut counts input bytes before escaping, so 100 bytes can grow to 400 characters. The
    // backslash is escaped as well, which keeps a real one distinct from an escape.
    for (char c : url.substr(0, 100)) {
        const auto b = static_cast<unsigned char>(c);
        if (b > 0x20 && b < 0x7f && c != '\\') out += c;
        else out += fmt::format("\\x{:02x}", b);
    }
    if (url.size() > 100) out += "...";
    return out;
}

// Empty when the address may be opened, else why not.
std::string whyRefused(std::string_view url) {
    if (url.empty()) return "empty address";
    if (url.size() > kMaxUrlLength) return "address longer than 8192 characters";
    for (char c : url) {
        const auto b = static_cast<unsigned char>(c);
        if (b <= 0x20 || b >= 0x7f) return "address contains a space, control or non-ASCII character";
    }
    std::string_view rest;
    if (startsWithNoCase(url, "https://")) rest = url.substr(8);
    else if (startsWithNoCase(url, "http://")) rest = url.substr(7);
    else return "only http:// and https:// addresses are opened";
    if (rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#') return "address has no host";
    return {};
}

bool launchBrowser(const std::string& url) {
    posix_spawn_file_actions_t files;
    posix_spawnattr_t attr;
    posix_spawn_file_actions_init(&files);
    posix_spawnattr_init(&attr);
    // The browser gets no input of ours, a clean signal mask, and its own
    // process group so that stopping the game does not take it down.
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attr, &none);
    sigset_t defaults;
    sigemptyset(&defaults);
    // An ignored signal stays ignored in a started program, so SIGPIPE is put back to its default.
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    // Group 0 means a new group numbered after the child's own pid.
    posix_spawnattr_setpgroup(&attr, 0);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);

    std::string program = "xdg-open";
    // argv needs writable strings, so local copies are made that last until the spawn call
    // returns.
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    // posix_spawnp returns the error number itself, which is why rc and not errno goes to
    // strerror() below.
    const int rc = posix_spawnp(&pid, program.c_str(), &files, &attr, argv, environ);
    posix_spawn_file_actions_destroy(&files);
    posix_spawnattr_destroy(&attr);
    if (rc != 0) {
        Log::errorf("cannot start xdg-open for {}: {}", forLog(url), std::strerror(rc));
        return false;
    }
    // Reap it whenever it ends so that no zombie is left; the game never waits.
    std::thread([pid] {
        int status = 0;
        // A signal can interrupt the wait before the child ends; only that case is tried again.
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

}  // namespace

bool Application::OpenURL(const std::string& url) {
    if (const std::string why = whyRefused(url); !why.empty()) {
        Log::errorf("refused to open web address \"{}\": {}", forLog(url), why);
        return false;
    }
    auto& s = state();
    UrlOpener opener;
    {
        std::lock_guard lock(s.mutex);
        // The opener is copied under the lock and called after it is released, so it may itself
        // call setUrlOpener() or openedUrls() without a deadlock.
        opener = s.opener;
    }
    const bool started = opener ? opener(url) : launchBrowser(url);
    if (!started) return false;
    Log::infof("opened web address {}", forLog(url));
    std::lock_guard lock(s.mutex);
    s.opened.push_back(url);
    return true;
}

void Application::setUrlOpener(UrlOpener opener) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.opener = std::move(opener);
}

std::vector<std::string> Application::openedUrls() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    return s.opened;
}

void Application::clearOpenedUrls() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.opened.clear();
}

void Application::Quit() {
    // exchange() gives back the previous value, so repeated requests log one line until
    // resetQuit() clears the flag.
    if (!state().quit.exchange(true)) Log::info("quit requested");
}

bool Application::quitRequested() { return state().quit.load(); }
void Application::resetQuit() { state().quit.store(false); }

}  // namespace engine
