// The settings file: defaults when it is missing or damaged, typed reads,
// command-line overrides, and secrets kept out of the log.
#include "engine/platform/Log.h"
#include "packages/settings/Settings.h"

#include "../../support/test_temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>

using namespace engine;
using namespace packages;

namespace {

// Checks Settings from loading to reading, with the log as a second result beside the values.
// Tests that need a file write settings.json into the fixture's temporary directory and load it
// from there; the others parse literal text or fill a Settings in memory. The log is shared by the
// whole process, so the fixture empties it before each test, and a test that must tell new
// messages from old ones empties it again on the way.
void writeFile(const std::filesystem::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary) << text;
}

bool logMentions(std::string_view text) { return Log::contains(text); }

struct SettingsTest : ::testing::Test {
    TestTempDir dir;
    void SetUp() override { Log::clear(); }
};

}  // namespace

TEST_F(SettingsTest, MissingFileMeansDefaults) {
    Settings s = Settings::loadFromDataDir(dir.path());
    EXPECT_FALSE(s.damaged());
    EXPECT_TRUE(s.keys().empty());
    EXPECT_EQ(s.getString("ads.unit.banner", "test-banner"), "test-banner");
    EXPECT_EQ(s.getNumber("ads.load_latency", 1.5), 1.5);
    EXPECT_TRUE(s.getBool("ads.adapter.main.ready", true));
}

TEST_F(SettingsTest, DamagedFilesAreReportedAndEveryDefaultIsUsed) {
    struct Case {
        const char* text;
        const char* reported;
    };
    // Well-formed JSON that is only too deep: 100000 lists inside one another. The string must
    // outlive the table below, which keeps just its c_str() pointer.
    const std::string deep = "{\"s3cr3t\": " + std::string(100000, '[') + std::string(100000, ']') + "}";
    // Three of the texts carry s3cr3t, so the check that it stays out of the log has something to
    // catch. 1e400 obeys the JSON grammar but is beyond a double, whose largest value is about
    // 1.8e308.
    const Case cases[] = {
        {"{\"ads.fill\": \"never\", \"api_key\": \"s3cr3t-value", "not valid JSON (line 1, column"},
        {"[1, 2, 3]", "expected one JSON object of settings, got a list"},
        {"", "not valid JSON"},
        {"{\"ads.fill\": 1e400, \"s3cr3t\": 1}", "a number out of range (line 1, column"},
        {deep.c_str(), "nested deeper than"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Without this a message from an earlier round could satisfy a later one: "not valid JSON"
        // from the first case also matches what the empty text expects.
        Log::clear();
        writeFile(dir.path() / "settings.json", c.text);
        Settings s = Settings::loadFromDataDir(dir.path());
        EXPECT_TRUE(s.damaged());
        // The first text holds a complete "never" for this key before it breaks off, so getting
        // "always" shows that even the readable part is dropped.
        EXPECT_EQ(s.getString("ads.fill", "always"), "always") << "nothing of a damaged file is used";
        EXPECT_TRUE(logMentions(c.reported));
        EXPECT_TRUE(logMentions((dir.path() / "settings.json").string())) << "the message names the file";
        EXPECT_FALSE(logMentions("s3cr3t")) << "the parser's quote of the text must not reach the log";
    }
}

TEST_F(SettingsTest, SomethingElseThanAFileIsRefusedAtOnce) {
    ASSERT_EQ(::mkfifo((dir.path() / "settings.json").c_str(), 0600), 0);  // would block a plain open
    Settings s = Settings::loadFromDataDir(dir.path());
    EXPECT_TRUE(s.damaged());
    EXPECT_TRUE(logMentions("settings.json: it is a named pipe, not a regular file; using defaults"));
}

TEST_F(SettingsTest, TypedReadsConvertWhereClearAndWarnOnceOtherwise) {
    Settings s = Settings::parse(R"({
        "name": "Hero", "ratio": "0.25", "count": 3, "half": 2.5, "flag": "yes", "on": true,
        "nested": {"a": 1}, "list": [1], "nothing": null
    })", "test.json");
    EXPECT_FALSE(s.damaged());
    EXPECT_EQ(s.getString("name"), "Hero");
    EXPECT_EQ(s.getString("count"), "3") << "a whole number reads as text without decimals";
    EXPECT_EQ(s.getNumber("ratio", 0), 0.25) << "a number given as text";
    EXPECT_EQ(s.getInt("count", 0), 3);
    EXPECT_TRUE(s.getBool("flag", false));
    EXPECT_TRUE(s.getBool("on", false));

    // These keys hold no plain value, so they count as absent and each gets a message naming it,
    // while the rest of the text stays usable and damaged() stays false.
    for (const char* skipped : {"nested", "list", "nothing"}) {
        EXPECT_FALSE(s.has(skipped)) << skipped;
        EXPECT_TRUE(logMentions(std::string("\"") + skipped + "\": expected a text, a number or true/false"));
    }

    Log::clear();
    EXPECT_EQ(s.getInt("half", 7), 7) << "2.5 is no whole number";
    EXPECT_EQ(s.getNumber("name", 1.0), 1.0);
    EXPECT_EQ(s.getNumber("name", 1.0), 1.0);
    EXPECT_TRUE(logMentions("\"half\" is 2.5, expected a whole number"));
    // Both getNumber calls on "name" fell back to 1.0. Each log line adds 0 or 1 here, so a
    // warning per read would give 2.
    int warnings = 0;
    for (const auto& line : Log::lines()) warnings += line.find("\"name\" is") != std::string::npos;
    EXPECT_EQ(warnings, 1) << "one warning per key, not one per read";
}

TEST_F(SettingsTest, OverridesWinOverTheFileAndReadTheirKindFromTheText) {
    writeFile(dir.path() / "settings.json", R"({"ads.fill": "always", "ads.load_latency": 1})");
    Settings s = Settings::loadFromDataDir(dir.path());
    s.override("ads.fill", "never");
    s.override("ads.load_latency", "0.25");
    s.override("ads.show_fails", "true");
    s.override("ads.currency", "EUR");
    EXPECT_EQ(s.getString("ads.fill"), "never");
    // std::get throws when the variant holds another type, so these three lines check the stored
    // kind too. getNumber would not do: it also accepts a number given as text.
    EXPECT_EQ(std::get<double>(*s.value("ads.load_latency")), 0.25);
    EXPECT_EQ(std::get<bool>(*s.value("ads.show_fails")), true);
    EXPECT_EQ(std::get<std::string>(*s.value("ads.currency")), "EUR");
    EXPECT_TRUE(logMentions("Settings: ads.fill = \"never\" (command line)"));

    std::string error;
    EXPECT_TRUE(s.overrideArgument("consent.geography=eea", error));
    EXPECT_EQ(s.getString("consent.geography"), "eea");
    EXPECT_TRUE(s.overrideArgument("url=https://example.org/?a=b", error)) << "only the first '=' splits";
    EXPECT_EQ(s.getString("url"), "https://example.org/?a=b");
    // Both refusals return false and explain themselves through error, with different texts for a
    // missing '=' and for an empty key before it.
    EXPECT_FALSE(s.overrideArgument("no-equals", error));
    EXPECT_NE(error.find("\"no-equals\" has no '='"), std::string::npos);
    EXPECT_FALSE(s.overrideArgument("=value", error));
    EXPECT_NE(error.find("no key"), std::string::npos);
}

TEST_F(SettingsTest, SecretValuesNeverReachTheLog) {
    writeFile(dir.path() / "settings.json",
              R"({"analytics.api_key": "file-secret-1", "Auth.Token": "file-secret-2", "ads.unit.banner": "unit-7"})");
    Settings s = Settings::loadFromDataDir(dir.path());
    // Two secrets come from the file and two from overrides because the two paths log in different
    // forms, key=<hidden> and key = <hidden>.
    s.override("store.password", "cli-secret-3");
    s.override("client_secret", "cli-secret-4");
    EXPECT_EQ(s.getString("analytics.api_key"), "file-secret-1") << "the game still reads them";
    // A failed conversion normally quotes the value, as in "half" is 2.5, which makes it a third
    // way for a secret to reach the log.
    EXPECT_EQ(s.getNumber("Auth.Token", 0), 0) << "a bad read warns about the key";

    for (const char* secret : {"file-secret-1", "file-secret-2", "cli-secret-3", "cli-secret-4"})
        EXPECT_FALSE(logMentions(secret)) << secret;
    EXPECT_TRUE(logMentions("analytics.api_key=<hidden>"));
    EXPECT_TRUE(logMentions("store.password = <hidden>"));
    EXPECT_TRUE(logMentions("\"Auth.Token\" is <hidden>"));
    EXPECT_TRUE(logMentions("ads.unit.banner=\"unit-7\"")) << "other values are shown";
    EXPECT_FALSE(Settings::isSecretKey("ads.unit.banner"));
    EXPECT_TRUE(Settings::isSecretKey("API_KEY"));
}

TEST_F(SettingsTest, CurrentIsTheProcessInstanceUnlessOneIsSet) {
    // The process instance outlives a single test, so the key is removed first in case something
    // set it earlier.
    Settings::current().erase("test.only");
    Settings mine;
    mine.set("test.only", std::string("mine"));
    {
        ScopedCurrentSettings scope(mine);
        EXPECT_EQ(Settings::current().getString("test.only"), "mine");
    }
    EXPECT_FALSE(Settings::current().has("test.only"));
    // Only the address is handed over, so the local object must stop being current before it is
    // destroyed; the nullptr below does that and brings the process instance back.
    Settings::setCurrent(&mine);
    EXPECT_EQ(&Settings::current(), &mine);
    Settings::setCurrent(nullptr);
    EXPECT_NE(&Settings::current(), &mine);
}
