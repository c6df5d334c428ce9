/*
 * Tests the preferences store from its in-memory rules down to the bytes on disk. A changed value
 * goes into memory and, outside a batch, straight into a rewritten prefs.json, while the version
 * before it becomes prefs.json.bak. Opening a folder reads these files back and reports through
 * openResult which of them supplied the values. Many tests therefore save with one store, alter
 * the files behind its back, open a second store and compare values, folder contents and log
 * lines. Each fixture has its own temporary folder, but the log is shared by the process and has
 * to be cleared before its lines mean anything.
 */
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsFile.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/AtomicFile.h"
#include "../../support/test_temp_dir.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <limits>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Binary mode keeps the bytes exact for comparisons. A file that cannot be opened reads as an
// empty string, without an error here.
std::string readText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream closes on return, so the text is on disk before the next store opens the file.
void writeText(const fs::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << text;
}

// Uses EXPECT because ASSERT cannot be used in a function that returns a value. After a failure
// the caller gets empty data, and a following at() throws for the missing key.
PrefsData decodeFile(const fs::path& p) {
    std::string problem;
    auto data = decodePrefs(readText(p), problem);
    EXPECT_TRUE(data) << p << ": " << problem;
    return data ? *data : PrefsData{};
}

// A set, because directory iteration has no defined order. Folders and links are listed as well as
// plain files.
std::set<std::string> filesIn(const fs::path& dir) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
    return names;
}

// Files named "<base>.damaged-..." in dir.
std::vector<fs::path> damagedCopies(const fs::path& dir, const std::string& base) {
    // The marker must follow the base name directly, so for "prefs.json" a file called
    // "prefs.json.bak.damaged-1" is not counted.
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().starts_with(base + ".damaged-")) out.push_back(e.path());
    return out;
}

// Comparing with == would call 0.0f and -0.0f equal, although their bits differ (0x00000000 and
// 0x80000000).
bool sameBits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }

// A new fixture object is built for each test, so each starts with an empty folder and a cleared
// log.
class PrefsFileTest : public ::testing::Test {
protected:
    void SetUp() override { Log::clear(); }
    fs::path file(const char* name = "prefs.json") const { return tmp.path() / name; }

    TestTempDir tmp;
};

}  // namespace

TEST(PrefsStore, KindsAreSeparateAndAbsentKeysGiveTheDefault) {
    PrefsStore s;
    EXPECT_EQ(s.GetInt("Coins"), 0);
    EXPECT_EQ(s.GetFloat("Coins"), 0.0f);
    EXPECT_EQ(s.GetString("Coins"), "");
    EXPECT_EQ(s.GetInt("Coins", 7), 7);

    // Only an int exists under this name now. HasKey answers for a key of whatever kind, while the
    // float and string getters still give their defaults.
    s.SetInt("Coins", 100);
    EXPECT_TRUE(s.HasKey("Coins"));
    EXPECT_EQ(s.GetFloat("Coins", 2.5f), 2.5f);
    EXPECT_EQ(s.GetString("Coins", "none"), "none");

    s.SetFloat("Coins", 1.5f);
    s.SetString("Coins", "many");
    EXPECT_EQ(s.GetInt("Coins"), 100);
    EXPECT_EQ(s.GetFloat("Coins"), 1.5f);
    EXPECT_EQ(s.GetString("Coins"), "many");

    s.DeleteKey("Coins");  // every kind goes
    EXPECT_FALSE(s.HasKey("Coins"));
    EXPECT_EQ(s.GetInt("Coins", -1), -1);

    s.SetInt("a", 1);
    s.SetString("b", "x");
    s.DeleteAll();
    EXPECT_FALSE(s.HasKey("a"));
    EXPECT_FALSE(s.HasKey("b"));
}

TEST(PrefsStore, RefusesWhatTheFileCannotHoldAndKeepsTheOldValue) {
    Log::clear();
    PrefsStore s;
    s.SetFloat("speed", 2.0f);
    // JSON has no notation for NaN or infinity, so a store that accepted them could not write them
    // to its file.
    s.SetFloat("speed", std::numeric_limits<float>::quiet_NaN());
    s.SetFloat("speed", std::numeric_limits<float>::infinity());
    EXPECT_EQ(s.GetFloat("speed"), 2.0f);
    EXPECT_TRUE(Log::contains("refused float"));

    s.SetString("name", "Robo");
    // The byte 0xff never occurs in UTF-8. The lone 0xc3 in the next key is a lead byte with
    // nothing after it, which shows that keys are checked as well as values.
    s.SetString("name", "bad \xff byte");
    s.SetInt("key \xc3", 1);
    EXPECT_EQ(s.GetString("name"), "Robo");
    EXPECT_FALSE(s.HasKey("key \xc3"));
    EXPECT_TRUE(Log::contains("not valid UTF-8"));
}

TEST_F(PrefsFileTest, EverythingSurvivesAReopen) {
    // Quotes, a line break and non-ASCII letters make the writer escape the key and the reader
    // undo it. The same key serves for an int and a text, so the kinds must stay apart in the file
    // too.
    const std::string unicodeKey = "Héros \"quoted\"\nkey";
    // The smallest and largest positive finite floats, the ends where a conversion through text is
    // most likely to lose bits.
    const float tiny = std::numeric_limits<float>::denorm_min();
    const float big = std::numeric_limits<float>::max();
    {
        // This store is gone before the folder is opened again, so its memory cannot answer the
        // checks below.
        auto s = PrefsStore::open(tmp.path());
        EXPECT_EQ(s->openResult(), PrefsOpenResult::FirstRun);
        EXPECT_TRUE(Log::lines().empty()) << "a first run says nothing";
        s->SetInt("min", std::numeric_limits<int>::min());
        s->SetInt("max", std::numeric_limits<int>::max());
        s->SetInt(unicodeKey, 5);
        s->SetFloat("tenth", 0.1f);
        s->SetFloat("negZero", -0.0f);
        s->SetFloat("tiny", tiny);
        s->SetFloat("big", big);
        s->SetFloat("third", 1.0f / 3.0f);
        s->SetString("empty", "");
        s->SetString(unicodeKey, "line one\nline \"two\" – ünïcode");
        // Stored in two kinds, so the later HasKey check fails if deletion leaves either one in
        // the file.
        s->SetInt("gone", 1);
        s->SetFloat("gone", 1.0f);
        s->DeleteKey("gone");
    }
    auto s = PrefsStore::open(tmp.path());
    EXPECT_EQ(s->openResult(), PrefsOpenResult::Loaded);
    EXPECT_EQ(s->GetInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(s->GetInt("max"), std::numeric_limits<int>::max());
    EXPECT_EQ(s->GetInt(unicodeKey), 5);
    EXPECT_TRUE(sameBits(s->GetFloat("tenth"), 0.1f));
    EXPECT_TRUE(sameBits(s->GetFloat("negZero"), -0.0f));
    EXPECT_TRUE(sameBits(s->GetFloat("tiny"), tiny));
    EXPECT_TRUE(sameBits(s->GetFloat("big"), big));
    EXPECT_TRUE(sameBits(s->GetFloat("third"), 1.0f / 3.0f));
    EXPECT_TRUE(s->HasKey("empty"));
    EXPECT_EQ(s->GetString(unicodeKey), "line one\nline \"two\" – ünïcode");
    EXPECT_FALSE(s->HasKey("gone"));
    // The nearest float to 0.1 is about 0.100000001, yet the file has the short form that reads
    // back to the same bits.
    EXPECT_NE(readText(file()).find("\"tenth\": 0.1"), std::string::npos) << "floats are written readably";

    s->DeleteAll();
    // The first store is still open here, so the deletion must have reached the disk at once and
    // not on closing.
    EXPECT_TRUE(PrefsStore::open(tmp.path())->data().empty());
}

TEST_F(PrefsFileTest, EachChangeKeepsThePreviousVersionAsBackupAndUnchangedValuesWriteNothing) {
    auto s = PrefsStore::open(tmp.path());
    s->SetInt("Coins", 100);
    s->SetInt("Coins", 1900);
    // Both files are read while the store is open: 1900 went to the main file and the 100 it
    // replaced went to the backup.
    EXPECT_EQ(decodeFile(file()).ints.at("Coins"), 1900);
    EXPECT_EQ(decodeFile(file("prefs.json.bak")).ints.at("Coins"), 100);
    EXPECT_EQ(filesIn(tmp.path()), (std::set<std::string>{"prefs.json", "prefs.json.bak"}));

    // A write would bring the backup back; none of these changes anything.
    fs::remove(file("prefs.json.bak"));
    s->SetInt("Coins", 1900);
    s->DeleteKey("never-set");
    // Writes even though 0.0f is also the default for an absent key, because the key itself is
    // new. That write brings back the backup, so it is removed once more before the real check.
    s->SetFloat("f", 0.0f);
    fs::remove(file("prefs.json.bak"));
    s->SetFloat("f", 0.0f);
    EXPECT_FALSE(fs::exists(file("prefs.json.bak")));
    s->SetFloat("f", -0.0f);  // a different value, bit for bit
    EXPECT_TRUE(fs::exists(file("prefs.json.bak")));
}

TEST_F(PrefsFileTest, ABatchWritesItsChangesOnceWhenTheOutermostOneEnds) {
    auto s = PrefsStore::open(tmp.path());
    s->SetInt("Coins", 100);
    // Batches nest, and each begin needs its own end. The inner endBatch leaves the outer batch
    // open, so Width and Height wait for the last one.
    s->beginBatch();
    s->SetInt("Width", 1280);
    s->beginBatch();
    s->SetInt("Height", 720);
    s->endBatch();
    EXPECT_FALSE(decodeFile(file()).ints.contains("Width")) << "an inner batch's end writes nothing";
    s->SetString("Name", "hero");
    s->endBatch();
    const auto saved = decodeFile(file());
    EXPECT_EQ(saved.ints.at("Width"), 1280);
    EXPECT_EQ(saved.ints.at("Height"), 720);
    EXPECT_EQ(saved.texts.at("Name"), "hero");
    // The backup has just Coins. Had Width been saved by a write of its own, the final write would
    // have moved that version into the backup and the size would be above 1.
    EXPECT_EQ(decodeFile(file("prefs.json.bak")).ints.size(), 1u) << "one write: the backup is the state before it";
    // A batch that changes nothing writes nothing; a stray end is ignored.
    fs::remove(file("prefs.json.bak"));
    s->beginBatch();
    s->SetInt("Coins", 100);
    s->endBatch();
    // The extra end must not upset the nesting, or later changes might no longer be saved.
    s->endBatch();
    EXPECT_FALSE(fs::exists(file("prefs.json.bak")));
    EXPECT_EQ(s->GetInt("Width"), 1280);
}

TEST_F(PrefsFileTest, LeftoverTemporaryFileIsIgnoredAndRemoved) {
    PrefsStore::open(tmp.path())->SetInt("Coins", 100);
    // Imitates a save cut off before the temporary file replaced the real one. Its value of 99
    // differs from the saved 100, so reading the wrong file would show.
    writeText(file("prefs.json.tmp"), "{\"version\": 1, \"ints\": {\"Coins\": 99");
    Log::clear();

    auto s = PrefsStore::open(tmp.path());
    EXPECT_EQ(s->openResult(), PrefsOpenResult::Loaded);
    EXPECT_EQ(s->GetInt("Coins"), 100);
    EXPECT_FALSE(fs::exists(file("prefs.json.tmp")));
    EXPECT_TRUE(Log::contains("prefs.json.tmp"));
}

TEST_F(PrefsFileTest, DamagedMainFileIsReportedKeptAsideAndTheBackupUsed) {
    struct Case {
        const char* what;
        std::string text;      // written over prefs.json
        const char* logNames;  // part of the log line saying what is wrong
    };
    // The valid remainder of a file, appended so that a case has the one fault under test and is
    // not refused for missing sections.
    const std::string tail = R"("floats": {}, "texts": {})";
    // The numbers sit just past their limits: 2147483648 is one above the largest 32-bit int and
    // -2147483649 one below the smallest. 1e39 fits a double but not a float, whose maximum is
    // about 3.4e38, while 1e400 overflows a double too and gets a different message. The two
    // nested lists also differ: 100000 levels hit the depth limit, while 200 levels are parsed and
    // then refused as a version.
    const std::vector<Case> cases = {
        {"truncated", R"({"version": 1, "ints": {"Coins": 19)", "not valid JSON"},
        {"empty", "", "empty"},
        {"not an object", "[1, 2]", "top level is an array"},
        {"version 2", R"({"version": 2, "ints": {}, )" + tail + "}", "\"version\" is 2"},
        {"no version", R"({"ints": {}, )" + tail + "}", "\"version\" is missing"},
        {"int too big", R"({"version": 1, "ints": {"Coins": 2147483648}, )" + tail + "}", "\"Coins\" is 2147483648"},
        {"int too small", R"({"version": 1, "ints": {"Coins": -2147483649}, )" + tail + "}", "-2147483649, outside"},
        {"int with fraction", R"({"version": 1, "ints": {"Coins": 1.5}, )" + tail + "}", "not a whole number"},
        {"int as text", R"({"version": 1, "ints": {"Coins": "5"}, )" + tail + "}", "\"Coins\" is a string"},
        {"float as text", R"({"version": 1, "ints": {}, "floats": {"f": "x"}, "texts": {}})", "not a number"},
        {"float too big", R"({"version": 1, "ints": {}, "floats": {"f": 1e39}, "texts": {}})", "outside the float"},
        {"text as number", R"({"version": 1, "ints": {}, "floats": {}, "texts": {"t": 3}})", "not a text"},
        {"section missing", R"({"version": 1, "ints": {}, "floats": {}})", "\"texts\" is missing"},
        {"section wrong", R"({"version": 1, "ints": [], )" + tail + "}", "\"ints\" is an array"},
        {"unknown entry", R"({"version": 1, "extra": 0, "ints": {}, )" + tail + "}", "unknown entry \"extra\""},
        {"number overflow", R"({"version": 1, "ints": {}, "floats": {"a": 1e400}, "texts": {}})", "number overflow"},
        {"too deep", R"({"version": )" + std::string(100000, '[') + std::string(100000, ']') + ", " + tail + "}",
         "nested deeper than"},
        {"version a deep list", R"({"version": )" + std::string(200, '[') + std::string(200, ']') + ", " + tail + "}",
         "\"version\" is [[[["},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case has its own folder, so backups and kept copies from one cannot be counted in
        // another.
        const fs::path dir = tmp.path() / c.what;
        {
            auto s = PrefsStore::open(dir);
            s->SetInt("Coins", 100);
            s->SetInt("Coins", 1900);  // the backup now holds 100
        }
        // Replaces the newest save, the one with 1900, so recovery can give back only the 100 from
        // the backup.
        writeText(dir / "prefs.json", c.text);
        Log::clear();

        auto s = PrefsStore::open(dir);
        EXPECT_EQ(s->openResult(), PrefsOpenResult::RecoveredFromBackup);
        EXPECT_EQ(s->GetInt("Coins"), 100);
        EXPECT_TRUE(Log::contains((dir / "prefs.json").string() + " is damaged")) << Log::lines().front();
        EXPECT_TRUE(Log::contains(c.logNames)) << Log::lines().front();
        // In the 200-level list the brackets alone come to 400 characters, so a log line quoting
        // the value in full would break this limit.
        for (const auto& line : Log::lines()) EXPECT_LT(line.size(), 400u) << "a bad value is described, not dumped";

        const auto aside = damagedCopies(dir, "prefs.json");
        // Must stop the test on failure, since the next line reads the first element.
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(readText(aside[0]), c.text);
        EXPECT_EQ(decodeFile(dir / "prefs.json").ints.at("Coins"), 100) << "main file rewritten from the backup";
    }
}

TEST_F(PrefsFileTest, MissingMainFileWithABackupIsNotAFirstRun) {
    PrefsStore::open(tmp.path())->SetInt("Coins", 100);
    // Leaves only the backup in the folder. Treating that as a first run would silently drop the
    // player's 100 coins.
    fs::rename(file(), file("prefs.json.bak"));

    auto s = PrefsStore::open(tmp.path());
    EXPECT_EQ(s->openResult(), PrefsOpenResult::RecoveredFromBackup);
    EXPECT_EQ(s->GetInt("Coins"), 100);
    EXPECT_EQ(decodeFile(file()).ints.at("Coins"), 100);
}

TEST_F(PrefsFileTest, BothFilesDamagedStartsFreshAndKeepsBothAside) {
    writeText(file(), "{\"version\": 1, \"ints\": {\"Coins\":");
    // With the backup unusable too, no version is left to load, and both texts must survive for a
    // later look.
    writeText(file("prefs.json.bak"), "garbage");

    auto s = PrefsStore::open(tmp.path());
    EXPECT_EQ(s->openResult(), PrefsOpenResult::StartedFresh);
    EXPECT_TRUE(s->data().empty());
    EXPECT_TRUE(Log::contains("starting with empty preferences"));

    const auto mainAside = damagedCopies(tmp.path(), "prefs.json");
    const auto backupAside = damagedCopies(tmp.path(), "prefs.json.bak");
    ASSERT_EQ(mainAside.size(), 1u);
    ASSERT_EQ(backupAside.size(), 1u);
    EXPECT_EQ(readText(mainAside[0]), "{\"version\": 1, \"ints\": {\"Coins\":");
    EXPECT_EQ(readText(backupAside[0]), "garbage");

    // The fresh store saves normally and never touches the kept files.
    s->SetInt("Coins", 5);
    // A second change is needed, because the first only creates the main file and this one makes a
    // new backup next to the kept copy of the old one.
    s->SetInt("Coins", 6);
    EXPECT_EQ(PrefsStore::open(tmp.path())->GetInt("Coins"), 6);
    EXPECT_EQ(readText(backupAside[0]), "garbage");
    // The main file, its backup and the two copies set aside.
    EXPECT_EQ(filesIn(tmp.path()).size(), 4u);
}

TEST_F(PrefsFileTest, FailedWriteKeepsTheValueInMemoryAndTheNextChangeSavesIt) {
    auto s = PrefsStore::open(tmp.path());
    s->SetInt("Coins", 100);
    // A folder occupying the temporary name makes the save fail before prefs.json is touched, and
    // it does so for root as well.
    fs::create_directory(file("prefs.json.tmp"));  // the temporary file cannot be created

    s->SetInt("Coins", 1900);
    EXPECT_EQ(s->GetInt("Coins"), 1900);
    EXPECT_TRUE(s->lastWriteFailed());
    EXPECT_TRUE(Log::contains("cannot save " + file().string()));
    EXPECT_EQ(decodeFile(file()).ints.at("Coins"), 100) << "the file on disk is untouched";

    fs::remove(file("prefs.json.tmp"));
    // Changes another key on purpose: a save writes the whole store, so the 1900 that failed
    // earlier reaches the disk together with Mode.
    s->SetInt("Mode", 1);
    EXPECT_FALSE(s->lastWriteFailed());
    auto reopened = PrefsStore::open(tmp.path());
    EXPECT_EQ(reopened->GetInt("Coins"), 1900);
    EXPECT_EQ(reopened->GetInt("Mode"), 1);
}

TEST_F(PrefsFileTest, UnusableDataFolderLeavesAWorkingStoreInMemory) {
    writeText(file("not-a-folder"), "x");
    // The path leads through a plain file, so the folder cannot be created whatever the
    // permissions. Opening still returns a store, and the failure shows in lastWriteFailed and the
    // log.
    auto s = PrefsStore::open(tmp.path() / "not-a-folder" / "data");
    s->SetInt("Coins", 3);
    EXPECT_EQ(s->GetInt("Coins"), 3);
    EXPECT_TRUE(s->lastWriteFailed());
    EXPECT_TRUE(Log::contains("cannot create data folder"));
}

TEST(PlayerPrefs, UsesTheCurrentStoreElseTheProcessWideOne) {
    // A null pointer selects the process-wide store, whose values must be unaffected by what is
    // done to another store in between.
    PlayerPrefs::use(nullptr);
    PlayerPrefs::SetInt("Mode", 2);
    EXPECT_EQ(PlayerPrefs::GetInt("Mode"), 2);

    PrefsStore level;
    PlayerPrefs::use(&level);
    EXPECT_FALSE(PlayerPrefs::HasKey("Mode"));
    PlayerPrefs::SetString("Mode_Name", "City");
    PlayerPrefs::Save();
    EXPECT_EQ(level.GetString("Mode_Name"), "City");

    // Has to happen before level goes out of scope, since PlayerPrefs was given its address.
    PlayerPrefs::use(nullptr);
    EXPECT_EQ(PlayerPrefs::GetInt("Mode"), 2);
    EXPECT_FALSE(PlayerPrefs::HasKey("Mode_Name"));
    // The process-wide store outlives this test, so Mode is cleared for the tests that follow.
    PlayerPrefs::DeleteAll();
}

TEST_F(PrefsFileTest, DamagedBackupWithNoMainFileIsKeptAsideNotLoaded) {
    writeText(file("prefs.json.bak"), R"({"version": 1, "ints": {}, "floats": {"a": 1e400}, "texts": {}})");
    auto s = PrefsStore::open(tmp.path());
    EXPECT_EQ(s->openResult(), PrefsOpenResult::StartedFresh);
    EXPECT_TRUE(Log::contains("number overflow"));
    EXPECT_EQ(damagedCopies(tmp.path(), "prefs.json.bak").size(), 1u);
}

// A save that is there but can't be read is not damaged: it stays as it is,
// its older backup is not loaded over it, and nothing is saved this session.
TEST_F(PrefsFileTest, SaveThatCannotBeOpenedIsLeftAloneAndNothingIsSavedOverIt) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas below capture nothing; the folder
        // comes in as the argument.
        void (*makeUnreadable)(const fs::path& dir);
    };
    std::vector<Case> cases = {
        {"link loop", [](const fs::path& dir) {
             // The real save moves to kept.json and a link that points to itself takes its name.
             // Opening such a link fails for every user, and kept.json later proves that the data
             // was not altered.
             fs::rename(dir / "prefs.json", dir / "kept.json");
             fs::create_symlink("prefs.json", dir / "prefs.json");
         }},
    };
    // Permissions stop no one running as root (CI): there the link loop alone shows it.
    if (::geteuid() != 0)
        cases.push_back({"mode 000", [](const fs::path& dir) { ::chmod((dir / "prefs.json").c_str(), 0); }});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path dir = tmp.path() / c.what;
        {
            auto s = PrefsStore::open(dir);
            s->SetInt("Coins", 4000);
            s->SetInt("Coins", 4242);  // the backup holds 4000
        }
        c.makeUnreadable(dir);
        // Taken after the file was made unreadable, so the comparison below covers just what
        // opening and setting do.
        const auto before = filesIn(dir);
        Log::clear();

        auto s = PrefsStore::open(dir);
        EXPECT_EQ(s->openResult(), PrefsOpenResult::Unreadable);
        EXPECT_FALSE(s->savesEnabled());
        EXPECT_FALSE(s->HasKey("Coins")) << "the older backup is not loaded in the newest save's place";
        EXPECT_TRUE(Log::contains("cannot be read")) << Log::lines().front();
        EXPECT_TRUE(Log::contains("saves nothing this session"));
        // The setter still works in memory while saving is off, so the game can go on with its
        // values for this session.
        s->SetInt("Coins", 5);
        EXPECT_EQ(s->GetInt("Coins"), 5);
        EXPECT_EQ(filesIn(dir), before) << "nothing moved aside, nothing written";
        EXPECT_EQ(decodeFile(dir / "prefs.json.bak").ints.at("Coins"), 4000);
    }
    ::chmod((tmp.path() / "mode 000" / "prefs.json").c_str(), 0644);
    // The newest save still has 4242 under its other name, so nothing was written over it.
    EXPECT_EQ(decodeFile(tmp.path() / "link loop" / "kept.json").ints.at("Coins"), 4242);
}

TEST_F(PrefsFileTest, LinkedFileIsSavedThroughToItsTarget) {
    const fs::path real = tmp.path() / "elsewhere" / "real-prefs.json";
    fs::create_directories(real.parent_path());
    // The first braces fill ints; floats and texts stay empty.
    writeText(real, encodePrefs(PrefsData{{{"Coins", 10}}, {}, {}}));
    fs::create_symlink(real, file());

    auto s = PrefsStore::open(tmp.path());
    EXPECT_EQ(s->GetInt("Coins"), 10);
    s->SetInt("Coins", 20);
    // symlink_status looks at the link itself. A save that simply renamed a new file over
    // prefs.json would replace the link and leave the target with the old 10.
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(file()))) << "the link is kept";
    EXPECT_EQ(decodeFile(real).ints.at("Coins"), 20);
    EXPECT_EQ(decodeFile(file("prefs.json.bak")).ints.at("Coins"), 10);
    EXPECT_FALSE(fs::is_symlink(fs::symlink_status(file("prefs.json.bak")))) << "the backup is a copy, not the link";
    EXPECT_EQ(PrefsStore::open(tmp.path())->GetInt("Coins"), 20);
}

TEST_F(PrefsFileTest, PipeInThePlaceOfTheSaveIsRefusedAndTheBackupUsed) {
    PrefsStore::open(tmp.path())->SetInt("Coins", 100);
    fs::rename(file(), file("prefs.json.bak"));
    // Opening a pipe for reading normally blocks until a writer appears, so a store that opened it
    // carelessly would hang the test here.
    ASSERT_EQ(::mkfifo(file().c_str(), 0600), 0);

    auto s = PrefsStore::open(tmp.path());  // must not wait for a writer
    EXPECT_EQ(s->openResult(), PrefsOpenResult::RecoveredFromBackup);
    EXPECT_EQ(s->GetInt("Coins"), 100);
    EXPECT_TRUE(Log::contains("a named pipe, not a regular file"));
    // The recovered values were saved to a regular file, which now stands where the pipe was.
    EXPECT_TRUE(fs::is_regular_file(file()));
}

// Far more keys than the game writes: saved in time linear in the keys (see
// bench/prefs_bench.cpp), said once on the log, and read back whole.
TEST_F(PrefsFileTest, LargeStoreIsLoadedReportedOnceAndSavedWhole) {
    PrefsData big;
    for (int i = 0; i < 100000; ++i) big.ints["key" + std::to_string(i)] = i;
    std::string error;
    // Writes the file in one go. Building it through SetInt would rewrite the growing file for
    // each of the 100000 keys.
    ASSERT_TRUE(replaceFileAtomically(file(), encodePrefs(big), {}, error)) << error;
    // Guards the test itself: below this size there would be no large-file message to count.
    ASSERT_GT(fs::file_size(file()), kLargePrefsBytes);

    auto s = PrefsStore::open(tmp.path());
    EXPECT_EQ(s->openResult(), PrefsOpenResult::Loaded);
    EXPECT_EQ(Log::count("far more than the game writes"), 1);
    s->SetInt("key5", -5);
    s->SetInt("key6", -6);
    EXPECT_EQ(Log::count("far more than the game writes"), 1) << "said at opening, not with every save";
    const PrefsData back = decodeFile(file());
    // Both changed keys already existed, so the count stays at 100000. The checks on key5 and
    // key99999 cover a changed and an untouched entry.
    EXPECT_EQ(back.ints.size(), 100000u);
    EXPECT_EQ(back.ints.at("key5"), -5);
    EXPECT_EQ(back.ints.at("key99999"), 99999);
}

TEST(PrefsEncoding, FileLayoutAndTinyFloatsRoundTrip) {
    PrefsData d;
    // Inserted before "a" on purpose: the expected text lists "a" first, so the output follows key
    // order and not insertion order.
    d.ints["b"] = 2;
    d.ints["a"] = -1;
    d.floats["tiny"] = 1e-45f;  // subnormal: the short form reads back with a range error
    d.texts["t"] = "x\"y";
    // Pins the exact layout, down to the empty sections and the final line break. Decoding
    // requires the sections to be present, so they are written even with nothing in them.
    EXPECT_EQ(encodePrefs(PrefsData{}), "{\n  \"version\": 1,\n  \"ints\": {},\n  \"floats\": {},\n  \"texts\": {}\n}\n");
    const std::string text = encodePrefs(d);
    EXPECT_TRUE(text.starts_with("{\n  \"version\": 1,\n  \"ints\": {\n    \"a\": -1,\n    \"b\": 2\n  },\n")) << text;
    std::string problem;
    const auto back = decodePrefs(text, problem);
    ASSERT_TRUE(back) << problem;
    EXPECT_EQ(back->ints, d.ints);
    // Compared by bits, since a tiny value that was rounded to zero on the way would be a silent
    // loss.
    EXPECT_TRUE(sameBits(back->floats.at("tiny"), 1e-45f));
    EXPECT_EQ(back->texts, d.texts);
}
