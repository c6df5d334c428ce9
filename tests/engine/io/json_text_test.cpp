/*
 * Feeds malformed, oversized and oddly placed input to the JSON parser, the value describer and
 * the text file reader. Failure travels back as a result that tests false, or a status, plus one
 * short problem text, and the tests pin both. The first three tests work on strings in memory. The
 * last one builds real files, links and a named pipe in a temporary folder, then asks about them
 * by path. Sizes such as 100000 levels are there to show that neither parsing nor describing
 * recurses with the input.
 */
#include "engine/io/JsonText.h"
#include "engine/io/TextFile.h"
#include "../../support/test_temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>

using namespace engine;
using nlohmann::json;
namespace fs = std::filesystem;

namespace {

// Wraps the number 1 in `depth` levels, so nested('[', ']', 2) gives [[1]]. An object level needs
// a key before its value, which is why '{' expands to {"a": while a list level stays one
// character.
std::string nested(char open, char close, int depth) {
    std::string inner = open == '{' ? "{\"a\":" : std::string(1, open);
    std::string text;
    for (int i = 0; i < depth; ++i) text += inner;
    text += "1";
    for (int i = 0; i < depth; ++i) text += close;
    return text;
}

}  // namespace

TEST(JsonText, EveryFaultIsOneLineWithItsPlaceAndNothingThrows) {
    struct Case {
        const char* what;
        std::string text;
        const char* says;
    };
    const std::vector<Case> cases = {
        {"syntax", "{\n  \"a\": 1,,\n}", "line 2, column 10: syntax error"},
        {"number overflow", R"({"a": 1e400})", "number overflow parsing '1e400'"},
        {"negative overflow", R"([-1e999])", "number overflow"},
        {"deep lists", nested('[', ']', 100000), "nested deeper than 256 levels"},
        {"deep objects", nested('{', '}', 100000), "nested deeper than 256 levels"},
        {"bad UTF-8", "[\"\xff\"]", "invalid string"},
        {"empty", "", "line 1, column 1"},
        {"two values", "1 2", "line 1, column 3"},
    };
    // One problem string per case, so a message can't be left over from the case before. The
    // length bound matters for the deep inputs, whose text is far longer than any message may be.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string problem;
        EXPECT_FALSE(parseJsonText(c.text, problem));
        EXPECT_NE(problem.find(c.says), std::string::npos) << problem;
        EXPECT_LT(problem.size(), 200u) << problem;
        EXPECT_EQ(problem.find('\n'), std::string::npos) << problem;
    }
}

TEST(JsonText, ParsesUpToTheLimitWithCommentsAndHidesInputWhenAsked) {
    std::string problem;
    // The comment line counts for nothing, and 256 levels is the last depth accepted; 257 below is
    // the first refused.
    const auto ok = parseJsonText("// a comment\n" + nested('[', ']', 256), problem);
    ASSERT_TRUE(ok) << problem;
    EXPECT_FALSE(parseJsonText(nested('[', ']', 257), problem));

    JsonParseOptions strict;
    strict.comments = false;
    EXPECT_FALSE(parseJsonText("// a comment\n1", problem, strict));

    // Settings may hold secrets: the message says where, never what.
    JsonParseOptions quiet;
    quiet.quoteInput = false;
    EXPECT_FALSE(parseJsonText(R"({"key": "s3cret)", problem, quiet));
    // The text is 15 characters long and ends inside a string, so the place given is the last
    // character read.
    EXPECT_EQ(problem, "not valid JSON (line 1, column 15)");
    EXPECT_FALSE(parseJsonText(R"({"s3cret": 1e400})", problem, quiet));
    EXPECT_EQ(problem.find("s3cret"), std::string::npos) << problem;
    EXPECT_NE(problem.find("a number out of range"), std::string::npos) << problem;
}

TEST(JsonText, DescriptionsAreShortPrefixesWhateverTheValue) {
    EXPECT_EQ(describeJson(json(7)), "7");
    EXPECT_EQ(describeJson(json::parse(R"({"a":[1,"x"]})")), R"({"a":[1,"x"]})");
    // The cut text is 60 characters in all: the opening quote, 56 letters and three dots. The
    // closing quote is lost to the cut.
    EXPECT_EQ(describeJson(json(std::string(100, 'x'))), "\"" + std::string(56, 'x') + "...");
    EXPECT_EQ(describeJson(json(std::string("\xff"))), "\"\xEF\xBF\xBD\"") << "bytes that aren't UTF-8 are replaced";

    // Built without the parser, so deeper than it allows.
    json deep = 1;
    // Each pass moves the value built so far into a new list. Copying it instead would walk the
    // whole depth again on each pass, and recurse while doing so.
    for (int i = 0; i < 100000; ++i) {
        json outer = json::array();
        outer.push_back(std::move(deep));
        deep = std::move(outer);
    }
    // 57 brackets and three dots make the same 60 characters, reached without walking the other
    // levels.
    EXPECT_EQ(describeJson(deep), std::string(57, '[') + "...");
    json wide = json::array();
    for (int i = 0; i < 100000; ++i) wide.push_back(i);
    EXPECT_EQ(describeJson(wide).size(), 60u);
    EXPECT_EQ(quoteShort(std::string(10000, 'k')).size(), 60u);
}

TEST(TextFile, OnlyRegularFilesAreReadAndNothingWaits) {
    TestTempDir tmp;
    const fs::path dir = tmp.path();
    std::ofstream(dir / "good.json") << "{}";
    // Opening a pipe for reading normally blocks until something writes to it, so a reader that
    // just opened this one would hang the test.
    ASSERT_EQ(::mkfifo((dir / "pipe.json").c_str(), 0600), 0);
    fs::create_directory(dir / "folder.json");
    fs::create_symlink(dir / "good.json", dir / "link.json");
    fs::create_symlink(dir / "nowhere.json", dir / "dangling.json");
    // A link to itself can't be resolved, so opening it fails, unlike the dangling link, whose
    // target is merely absent.
    fs::create_symlink(dir / "loop.json", dir / "loop.json");

    struct Case {
        const char* name;
        FileReadStatus status;
        const char* says;
    };
    const std::vector<Case> cases = {
        {"good.json", FileReadStatus::Ok, ""},
        {"link.json", FileReadStatus::Ok, ""},
        {"missing.json", FileReadStatus::Missing, "does not exist"},
        {"pipe.json", FileReadStatus::NotRegular, "a named pipe, not a regular file"},
        {"folder.json", FileReadStatus::NotRegular, "a folder, not a regular file"},
        {"dangling.json", FileReadStatus::Unreadable, "a link to a file that does not exist"},
        {"loop.json", FileReadStatus::Unreadable, "cannot be opened"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const FileRead r = readTextFile(dir / c.name);
        EXPECT_EQ(r.status, c.status) << r.problem;
        // An empty `says` is found in any text, so for the two readable files only the status and
        // the content are really checked.
        EXPECT_NE(r.problem.find(c.says), std::string::npos) << r.problem;
        if (c.status == FileReadStatus::Ok) {
            EXPECT_EQ(r.text, "{}");
        }
    }
    // The second argument is a size limit: the file holds two bytes, one more than allowed.
    EXPECT_EQ(readTextFile(dir / "good.json", 1).status, FileReadStatus::TooLarge);

    std::string problem;
    EXPECT_TRUE(writableFilePlace(dir / "good.json", problem));
    // A file that doesn't exist yet is a fine place to write, though reading it would report
    // Missing.
    EXPECT_TRUE(writableFilePlace(dir / "new.json", problem));
    EXPECT_FALSE(writableFilePlace(dir / "pipe.json", problem));
    EXPECT_EQ(problem, "it is a named pipe, not a regular file");
    EXPECT_FALSE(writableFilePlace(dir / "folder.json", problem));
}
