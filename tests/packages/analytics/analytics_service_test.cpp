// The analytics service: events in memory and as JSON lines in the data
// folder, the session id, and a data folder that cannot be written.
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "packages/analytics/AnalyticsService.h"

#include "../../support/test_temp_dir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <regex>

using namespace engine;
using namespace packages;

namespace {

// Checks that the analytics service keeps each named event in memory and, once a data folder is
// attached, also appends it to a file there as one JSON line. The tests log events under a known
// time, from a world or from a clock they set, then compare the counts in memory with the lines
// read back here. When the file cannot be written, the log gets one report and the events in
// memory go on.
std::vector<std::string> readLines(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

}  // namespace

TEST(AnalyticsServiceTest, EventsAreKeptInMemoryWithCountsAndTheWorldsTime) {
    World world;
    AnalyticsService service("abc123");
    service.LogEvent("MainMenu_Started");
    // 90 frames of 1/60 s make 1.5 s, the time expected on the next events. The sum of the steps
    // may not be exact, hence the tolerance there.
    world.runFrames(90, 1.0 / 60);
    service.LogEvent("LoadInter_1");
    service.LogEvent("LoadInter_1");

    ASSERT_EQ(service.events().size(), 3u);
    EXPECT_EQ(service.events()[0].name, "MainMenu_Started");
    EXPECT_DOUBLE_EQ(service.events()[0].t, 0.0);
    EXPECT_NEAR(service.events()[1].t, 1.5, 1e-9);
    EXPECT_EQ(service.count("LoadInter_1"), 2);
    EXPECT_EQ(service.count("LoadInter_2"), 0);
    EXPECT_EQ(service.total(), 3u);
    EXPECT_TRUE(service.filePath().empty()) << "in memory only";

    Log::clear();
    service.LogEvent("");
    EXPECT_EQ(service.total(), 3u);
    EXPECT_TRUE(Log::contains("an event without a name was ignored"));

    service.clear();
    EXPECT_TRUE(service.events().empty());
    EXPECT_EQ(service.count("LoadInter_1"), 0);
}

TEST(AnalyticsServiceTest, EachEventIsOneJsonLineInTheDataFolder) {
    TestTempDir dir;
    {
        // The inner scope destroys this service before the next one attaches to the same folder,
        // like two runs one after the other.
        AnalyticsService earlier("0000000000000001");
        earlier.setClock([] { return 0.25; });
        ASSERT_TRUE(earlier.attachDataDir(dir.path()));
        earlier.LogEvent("Success_Level_City_Level_3");
    }
    AnalyticsService service;
    // Written with three decimals, 12.3456 becomes 12.346. The clock reads this variable by
    // reference.
    double now = 12.3456;
    service.setClock([&] { return now; });
    ASSERT_TRUE(service.attachDataDir(dir.path()));
    service.LogEvent("Pasue_Level_City_Level_3");
    service.LogEvent("name with \"quotes\"");

    // The service is still alive here, so its lines must reach the file without waiting for its
    // destructor.
    const auto lines = readLines(dir.path() / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 3u) << "appended to what an earlier run wrote";
    // Compared as raw text, which also fixes the order of the keys; the later lines are parsed
    // instead.
    EXPECT_EQ(lines[0], R"({"t":0.25,"session":"0000000000000001","name":"Success_Level_City_Level_3"})");
    const auto second = nlohmann::json::parse(lines[1]);
    EXPECT_DOUBLE_EQ(second["t"].get<double>(), 12.346) << "milliseconds are enough";
    EXPECT_EQ(second["session"], service.sessionId());
    EXPECT_EQ(second["name"], "Pasue_Level_City_Level_3");
    EXPECT_EQ(nlohmann::json::parse(lines[2])["name"], "name with \"quotes\"");
    EXPECT_EQ(service.count("Pasue_Level_City_Level_3"), 1) << "and in memory as well";
}

TEST(AnalyticsServiceTest, SessionIdsAreRandomHex) {
    AnalyticsService a, b;
    const std::regex hex("[0-9a-f]{16}");
    EXPECT_TRUE(std::regex_match(a.sessionId(), hex)) << a.sessionId();
    EXPECT_NE(a.sessionId(), b.sessionId());
}

TEST(AnalyticsServiceTest, AFolderThatCannotBeWrittenIsReportedOnceAndTheGameGoesOn) {
    TestTempDir dir;
    const auto notAFolder = dir.path() / "plain-file";
    std::ofstream(notAFolder) << "x";
    Log::clear();
    AnalyticsService service;
    EXPECT_FALSE(service.attachDataDir(notAFolder));
    for (int i = 0; i < 5; ++i) service.LogEvent("ShowInter_" + std::to_string(i + 1));
    EXPECT_EQ(service.total(), 5u);
    int reports = 0;
    for (const auto& line : Log::lines()) reports += line.find("Analytics: cannot write") != std::string::npos;
    // Attaching and five events give six occasions to complain, but only one line may appear.
    EXPECT_EQ(reports, 1);
}

TEST(AnalyticsServiceTest, APipeInTheFilesPlaceIsRefusedNotWaitedOn) {
    TestTempDir dir;
    // Opening a pipe for writing normally blocks until a reader opens it, so a plain open would
    // hang this test instead of failing it.
    ASSERT_EQ(::mkfifo((dir.path() / "analytics.jsonl").c_str(), 0600), 0);
    Log::clear();
    AnalyticsService service;
    EXPECT_FALSE(service.attachDataDir(dir.path()));
    service.LogEvent("Level_Start");  // tries the file again: still refused, still not waiting
    EXPECT_EQ(service.total(), 1u);
    EXPECT_EQ(Log::count("it is a named pipe, not a regular file"), 1);
}

TEST(AnalyticsServiceTest, CurrentIsTheProcessServiceUnlessOneIsSet) {
    AnalyticsService mine("m");
    AnalyticsService::setCurrent(&mine);
    AnalyticsService::current().LogEvent("OpenShop");
    // Must come before `mine` goes out of scope, since current() would otherwise refer to a
    // destroyed service.
    AnalyticsService::setCurrent(nullptr);
    EXPECT_EQ(mine.count("OpenShop"), 1);
    EXPECT_NE(&AnalyticsService::current(), &mine);
}
