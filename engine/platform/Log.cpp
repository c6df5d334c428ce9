/*
 * Keeps log lines in a capped in-memory list and copies them to an optional file and to stderr.
 * The level calls all go through write(), which stores and prints under the shared state's one
 * mutex, so log calls from several threads don't mix their lines. Searching, clearing and
 * attaching take the same mutex; it isn't recursive, so code run under it must not log.
 */
#include "engine/platform/Log.h"

#include "engine/io/TextFile.h"

#include <cerrno>
#include <cstring>
#include <cstdio>
#include <deque>
#include <fstream>
#include <iostream>
#include <mutex>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::vector<std::string> lines;
    std::ofstream file;
    bool verbose = false;
};

// Built on first use, so static initializers elsewhere can already log.
LogState& state() {
    static LogState s;
    return s;
}

constexpr std::size_t kMaxLines = 100000;

}  // namespace

void Log::info(std::string_view line) { write(LogLevel::Info, line); }
void Log::warning(std::string_view line) { write(LogLevel::Warning, line); }
void Log::error(std::string_view line) { write(LogLevel::Error, line); }

void Log::write(LogLevel level, std::string_view line) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    std::string text(line);
    // Drops the oldest 10000 lines in one go at 100000, leaving 90000, so the costly shift of the
    // vector's front comes once per 10000 writes.
    if (s.lines.size() >= kMaxLines) s.lines.erase(s.lines.begin(), s.lines.begin() + kMaxLines / 10);
    s.lines.push_back(text);
    // The prefix goes to the file and stderr only; contains() and count() search text without it.
    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    if (s.file.is_open()) {
        s.file << prefix << text << '\n';
        // Flushed per line so that a crash doesn't lose the last entries.
        s.file.flush();
    }
    if (s.verbose || level == LogLevel::Error) std::cerr << prefix << text << '\n';
}

bool Log::attachFile(const std::string& path, std::string* problem) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    // Closed before the new path is checked, so a refused path also ends logging to the old file.
    if (s.file.is_open()) s.file.close();
    s.file.clear();
    if (path.empty()) return true;
    // A named pipe would block the game until something reads it; a folder
    // can't be opened at all.
    std::string why;
    if (!writableFilePlace(path, why)) {
        if (problem) *problem = path + ": " + why;
        return false;
    }
    s.file.open(path, std::ios::app);
    if (!s.file.is_open()) {
        if (problem) *problem = fmt::format("{}: cannot be opened ({})", path, std::strerror(errno));
        return false;
    }
    return true;
}

void Log::setVerbose(bool on) { state().verbose = on; }
bool Log::verbose() { return state().verbose; }

const std::vector<std::string>& Log::lines() { return state().lines; }

bool Log::contains(std::string_view text) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    for (const auto& l : s.lines)
        if (l.find(text) != std::string::npos) return true;
    return false;
}

int Log::count(std::string_view text) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    int n = 0;
    // Adds 1 per matching line, however often the text occurs in it; an empty text matches every
    // line.
    for (const auto& l : s.lines) n += l.find(text) != std::string::npos;
    return n;
}

void Log::clear() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.lines.clear();
}

}  // namespace engine
