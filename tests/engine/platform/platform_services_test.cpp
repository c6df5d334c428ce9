/*
 * Exercises engine services that are reached through static calls and keep their state for the
 * whole process: URL opening, the quit flag, the data folder, the screen, system memory, network
 * reachability and the log. Because that state outlives a single test, tests put it back
 * themselves, through reset calls, the OpenUrlTest fixture or the scoped EnvVar helper. Refusals
 * are checked from two sides: the returned value and the message left in the log or in an error
 * string.
 */
#include "engine/platform/Application.h"
#include "engine/platform/DataDir.h"
#include "engine/platform/Log.h"
#include "engine/platform/Network.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SystemInfo.h"
#include "../../support/test_temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sys/stat.h>

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Sets (or unsets, with nullopt) an environment variable for one scope.
class EnvVar {
public:
    // The old value is copied into a string before the change, since the pointer from getenv may
    // stop being valid once setenv runs. The name is kept as a bare pointer, so it must outlive
    // this object; string literals do.
    EnvVar(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        set(value);
    }
    // A variable that was absent before has nullopt in old_, so it is removed again and not left
    // behind as an empty one.
    ~EnvVar() { set(old_); }
    // A copy would restore the variable a second time, possibly over a newer value.
    EnvVar(const EnvVar&) = delete;
    EnvVar& operator=(const EnvVar&) = delete;

private:
    void set(const std::optional<std::string>& value) {
        if (value) ::setenv(name_, value->c_str(), 1);
        else ::unsetenv(name_);
    }
    const char* name_;
    std::optional<std::string> old_;
};

class OpenUrlTest : public ::testing::Test {
protected:
    // The opener replaces the real hand-over to a browser. It captures this, so it must not stay
    // installed after the fixture is gone; TearDown removes it.
    void SetUp() override {
        Log::clear();
        Application::clearOpenedUrls();
        Application::setUrlOpener([this](const std::string& url) {
            handed.push_back(url);
            return openerSucceeds;
        });
    }
    void TearDown() override {
        Application::setUrlOpener({});
        Application::clearOpenedUrls();
    }

    std::vector<std::string> handed;
    // Read at the time of each call, so a test can flip it midway to imitate a browser that fails
    // to start.
    bool openerSucceeds = true;
};

}  // namespace

TEST_F(OpenUrlTest, RefusesAnythingButWebAddresses) {
    // The entries cover other schemes, a missing host, missing slashes, spaces, control characters
    // and raw non-ASCII bytes. The line break case matters because the text before it is a valid
    // address.
    const char* refused[] = {
        "file:///etc/passwd", "javascript:x", "http://a b", "; rm -rf /", "",
        "ftp://example.com",  "http://",      "https:///path", "http:example.com",
        "https://example.com/\nX-Header: 1",  "http://example.com/\x7f", "http://ex\xc3\xa4mple.com",
        " http://example.com",
    };
    for (const char* url : refused) {
        SCOPED_TRACE(url);
        // Cleared for each address, otherwise the line from an earlier refusal would satisfy the
        // check for a later one.
        Log::clear();
        EXPECT_FALSE(Application::OpenURL(url));
        EXPECT_TRUE(Log::contains("refused to open web address"));
    }
    EXPECT_TRUE(handed.empty()) << "nothing reaches the browser";
    EXPECT_TRUE(Application::openedUrls().empty());
}

TEST_F(OpenUrlTest, HandsWebAddressesToTheOpenerAndRecordsThem) {
    EXPECT_TRUE(Application::OpenURL("http://example.com"));
    // The scheme is matched without regard to case, and the address is passed on exactly as given,
    // query and fragment included.
    EXPECT_TRUE(Application::OpenURL("HTTPS://example.com/app?id=42&token=s3cret#top"));
    const std::vector<std::string> expected = {"http://example.com", "HTTPS://example.com/app?id=42&token=s3cret#top"};
    EXPECT_EQ(handed, expected);
    EXPECT_EQ(Application::openedUrls(), expected);
    EXPECT_FALSE(Log::contains("s3cret")) << "query strings stay off the log";

    // The opener still receives this third address, but only the two that it accepted stay in
    // openedUrls.
    openerSucceeds = false;
    EXPECT_FALSE(Application::OpenURL("https://example.org"));
    EXPECT_EQ(Application::openedUrls().size(), 2u) << "a failed start is not recorded";
}

TEST(Application, QuitRaisesAFlagUntilReset) {
    Application::resetQuit();
    EXPECT_FALSE(Application::quitRequested());
    Application::Quit();
    // The second call shows a flag and not a counter: one reset clears both requests.
    Application::Quit();
    EXPECT_TRUE(Application::quitRequested());
    Application::resetQuit();
    EXPECT_FALSE(Application::quitRequested());
}

TEST(DataDir, DefaultFollowsXdgDataHomeElseHome) {
    struct Case {
        std::optional<std::string> xdg;
        std::string expected;
    };
    const Case cases[] = {
        {"/srv/xdg", "/srv/xdg/herorescue"},
        {std::nullopt, "/home/player/.local/share/herorescue"},
        {"", "/home/player/.local/share/herorescue"},
        {"relative/xdg", "/home/player/.local/share/herorescue"},  // not absolute: ignored
    };
    // HOME stays fixed for the whole table, while XDG_DATA_HOME is set and restored once per case.
    EnvVar home("HOME", "/home/player");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xdg.value_or("(unset)"));
        EnvVar xdg("XDG_DATA_HOME", c.xdg);
        EXPECT_EQ(defaultDataDir(), fs::path(c.expected));
    }
}

TEST(DataDir, EnsureCreatesNestedFoldersAndExplainsFailures) {
    TestTempDir tmp;
    std::string error;
    EXPECT_TRUE(ensureDataDir(tmp.path() / "a" / "b", error)) << error;
    EXPECT_TRUE(fs::is_directory(tmp.path() / "a" / "b"));
    EXPECT_TRUE(ensureDataDir(tmp.path() / "a" / "b", error)) << "an existing folder is fine";

    const fs::path plainFile = tmp.path() / "file";
    // The unnamed stream is destroyed at the end of this statement, so the file is closed before
    // it is tested.
    std::ofstream(plainFile) << "x";
    EXPECT_FALSE(ensureDataDir(plainFile, error));
    EXPECT_NE(error.find(plainFile.string()), std::string::npos) << error;
    EXPECT_NE(error.find("not a folder"), std::string::npos) << error;

    // Here the plain file is a parent of the wanted folder, so creation itself fails and the
    // message differs from the one above.
    EXPECT_FALSE(ensureDataDir(plainFile / "below", error));
    EXPECT_NE(error.find("cannot create data folder"), std::string::npos) << error;

    EXPECT_FALSE(ensureDataDir("", error));
}

TEST(Screen, RejectsBadSizesAndKeepsTheResolution) {
    Screen::reset();
    // A size unlike the native 1280 x 720, so that a kept resolution can be told from a fall back
    // to the window size.
    ASSERT_TRUE(Screen::SetResolution(1152, 648, false));
    const auto changes = Screen::changeCount();

    const std::pair<int, int> bad[] = {{0, 720}, {1280, 0}, {-1280, 720}, {1280, -1}, {Screen::kMaxSize + 1, 720}};
    for (const auto& [w, h] : bad) {
        SCOPED_TRACE(testing::Message() << w << " x " << h);
        Log::clear();
        // Full screen is requested along with the bad size; fullScreen() staying false below shows
        // that the request is dropped as a whole.
        EXPECT_FALSE(Screen::SetResolution(w, h, true));
        EXPECT_FALSE(Screen::setNative(w, h));
        EXPECT_TRUE(Log::contains("refused resolution"));
        EXPECT_TRUE(Log::contains("refused native size"));
    }
    EXPECT_EQ(Screen::width(), 1152);
    EXPECT_EQ(Screen::height(), 648);
    EXPECT_FALSE(Screen::fullScreen());
    EXPECT_EQ(Screen::nativeWidth(), 1280);
    EXPECT_EQ(Screen::changeCount(), changes);

    EXPECT_FALSE(Screen::setSleepTimeout(-5));
    EXPECT_TRUE(Screen::setSleepTimeout(SleepTimeout::NeverSleep));
    EXPECT_EQ(Screen::sleepTimeout(), SleepTimeout::NeverSleep);
}

TEST(Screen, ResolutionFollowsTheWindowUntilSetAndEachChangeIsCounted) {
    Screen::reset();
    EXPECT_EQ(Screen::width(), 1280);
    EXPECT_EQ(Screen::height(), 720);

    auto changes = Screen::changeCount();
    // With no resolution set, the window size is the resolution, so resizing the window counts as
    // a change.
    Screen::setNative(1920, 1080);
    EXPECT_EQ(Screen::width(), 1920);
    EXPECT_EQ(Screen::changeCount(), ++changes);

    Screen::SetResolution(1728, 972, false);
    EXPECT_EQ(Screen::changeCount(), ++changes);
    Screen::SetResolution(1728, 972, false);
    EXPECT_EQ(Screen::changeCount(), changes) << "the same resolution again is no change";
    Screen::setFullScreen(true);
    EXPECT_EQ(Screen::changeCount(), ++changes);

    Screen::setNative(2560, 1440);  // a set resolution stays put
    EXPECT_EQ(Screen::width(), 1728);
    EXPECT_EQ(Screen::nativeWidth(), 2560);
    // Drops the set resolution, which would otherwise carry over into later tests in this process.
    Screen::reset();
}

TEST(SystemInfo, MemoryComesFromMemTotalOrTheOverride) {
    // The kB figure is divided by 1024 and rounded down: 16318480 / 1024 is 15936 with 16 kB left
    // over.
    EXPECT_EQ(SystemInfo::parseMemTotalMB("MemTotal:       16318480 kB\nMemFree:  100 kB\n"), 15936);
    EXPECT_EQ(SystemInfo::parseMemTotalMB("MemFree: 1 kB\nMemTotal: 2048 kB"), 2);
    EXPECT_EQ(SystemInfo::parseMemTotalMB("MemFree: 1 kB\n"), std::nullopt);
    EXPECT_EQ(SystemInfo::parseMemTotalMB("MemTotal: lots kB\n"), std::nullopt);
    EXPECT_EQ(SystemInfo::parseMemTotalMB("MemTotal: 2048 MB\n"), std::nullopt);
    EXPECT_EQ(SystemInfo::parseMemTotalMB(""), std::nullopt);

    SystemInfo::setSystemMemoryOverride(512);
    EXPECT_EQ(SystemInfo::systemMemorySize(), 512);
    // Without the override the amount depends on the machine, so only its sign can be checked.
    SystemInfo::setSystemMemoryOverride(std::nullopt);
    EXPECT_GT(SystemInfo::systemMemorySize(), 0);
}

TEST(Network, ReachabilityIsASettingStartingOnTheLocalNetwork) {
    // Holds only while nothing earlier in the process has changed the setting. The loop ends on
    // the local network value, so a repeated run starts from the same state.
    EXPECT_EQ(Network::internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
    for (auto r : {NetworkReachability::NotReachable, NetworkReachability::ReachableViaCarrierDataNetwork,
                   NetworkReachability::ReachableViaLocalAreaNetwork}) {
        Network::setInternetReachability(r);
        EXPECT_EQ(Network::internetReachability(), r);
        EXPECT_EQ(Network::parse(Network::name(r)), r);
    }
    EXPECT_EQ(Network::parse("wifi"), std::nullopt);
}

TEST(Log, OnlyARegularFileIsAttachedAndTheReasonIsGiven) {
    TestTempDir tmp;
    const auto pipe = tmp.path() / "pipe-log.txt";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);  // a plain open for writing would wait for a reader
    std::filesystem::create_directory(tmp.path() / "folder-log.txt");
    struct Case {
        // The middle of the expected message, as in "<path>: it is a folder, not a regular file".
        std::filesystem::path file;
        const char* says;
    };
    for (const Case& c : {Case{pipe, "is a named pipe"}, Case{tmp.path() / "folder-log.txt", "is a folder"}}) {
        std::string problem;
        EXPECT_FALSE(Log::attachFile(c.file.string(), &problem));
        EXPECT_EQ(problem, c.file.string() + ": it " + c.says + ", not a regular file");
    }
    std::string problem;
    EXPECT_TRUE(Log::attachFile((tmp.path() / "log.txt").string(), &problem)) << problem;
    Log::info("written");
    Log::attachFile("");
    EXPECT_TRUE(std::filesystem::file_size(tmp.path() / "log.txt") > 0);
}
