// What --autoplay accepts: all rescue levels in order, one level by the
// number the player sees, and a clear refusal of anything else.
#include "app/CommandLine.h"
#include "app/autoplay/AutoplayTarget.h"

#include <gtest/gtest.h>

using namespace app;
using game::GameMode;

// The list is flat, with ten entries per mode. The index starts at zero again in each mode, while
// label() counts from one, so entry 19 has index 9 and reads "Jungle 10".
TEST(AutoplayTarget, RescueIsTheTenCityLevelsThenTheTenJungleLevels) {
    std::vector<LevelPick> levels;
    std::string error;
    ASSERT_TRUE(parseAutoplayTarget("rescue", levels, error));
    ASSERT_EQ(levels.size(), 20u);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(levels[static_cast<std::size_t>(i)].mode, i < 10 ? GameMode::City : GameMode::Jungle);
        EXPECT_EQ(levels[static_cast<std::size_t>(i)].index, i % 10);
    }
    EXPECT_EQ(levels.front().label(), "City 1");
    EXPECT_EQ(levels.back().label(), "Jungle 10");
}

TEST(AutoplayTarget, StuntIsTheTenMegaRampLevelsAndAllIsTheThirty) {
    std::vector<LevelPick> levels;
    std::string error;
    ASSERT_TRUE(parseAutoplayTarget("stunt", levels, error));
    ASSERT_EQ(levels.size(), 10u);
    EXPECT_EQ(levels.front().mode, GameMode::MegaRamp);
    EXPECT_EQ(levels.back().label(), "Mega Ramp 10");
    // The vector still holds the ten stunt levels from the call above. The parser has to replace
    // them: appending would leave 40 entries instead of 30.
    ASSERT_TRUE(parseAutoplayTarget("all", levels, error));
    ASSERT_EQ(levels.size(), 30u);
    // The modes follow each other in blocks of ten, so the jungle begins at entry 10 and the mega
    // ramp at entry 20.
    EXPECT_EQ(levels[10].label(), "Jungle 1");
    EXPECT_EQ(levels[20].label(), "Mega Ramp 1");
}

TEST(AutoplayTarget, OneLevelByThePlayersNumber) {
    struct Case {
        const char* text;
        GameMode mode;
        int index;
    };
    // The number in the text is one above the index it gives: "city:3" becomes index 2 and
    // "jungle:10" index 9. Both ends of the range, 1 and 10, are tried.
    for (const Case& c : {Case{"city:1", GameMode::City, 0}, Case{"city:3", GameMode::City, 2},
                          Case{"jungle:7", GameMode::Jungle, 6}, Case{"jungle:10", GameMode::Jungle, 9},
                          Case{"stunt:1", GameMode::MegaRamp, 0}, Case{"stunt:10", GameMode::MegaRamp, 9}}) {
        std::vector<LevelPick> levels;
        std::string error;
        ASSERT_TRUE(parseAutoplayTarget(c.text, levels, error)) << c.text;
        ASSERT_EQ(levels.size(), 1u);
        EXPECT_EQ(levels[0].mode, c.mode) << c.text;
        EXPECT_EQ(levels[0].index, c.index) << c.text;
    }
}

TEST(AutoplayTarget, BadValuesAreRefusedNamingTheValue) {
    // Numbers outside 1 to 10, signs, trailing characters, a second colon, a missing number, a
    // number after a group word and a capital letter are all refused. "city:3x" must not pass as
    // level 3.
    for (const char* bad : {"", "city", "city:", "city:0", "city:11", "city:3x", "city:-1", "jungle:+2", "ramp:1",
                            "City:1", "rescue:1", "city:1:2", "stunt:0", "stunt:11", "all:1"}) {
        std::vector<LevelPick> levels;
        std::string error;
        EXPECT_FALSE(parseAutoplayTarget(bad, levels, error)) << bad;
        EXPECT_NE(error.find(std::string("got \"") + bad + "\""), std::string::npos) << error;
        EXPECT_NE(error.find("rescue, stunt, all, city:N, jungle:N or stunt:N"), std::string::npos) << error;
    }
}

TEST(AutoplayTarget, TheCommandLineRefusesABadValueWithExitTwo) {
    // The words are taken by value because argv needs writable char pointers. They stay valid
    // until the lambda returns, and so through the whole parse.
    auto parse = [](std::vector<std::string> words) {
        std::vector<char*> argv;
        static std::string program = "herorescue";
        argv.push_back(program.data());
        for (auto& w : words) argv.push_back(w.data());
        return parseCommandLine(static_cast<int>(argv.size()), argv.data());
    };
    const ParseResult good = parse({"--headless", "--autoplay", "jungle:7"});
    // An exit code of -1 means that the program should run on, while 2 marks a refused command
    // line.
    EXPECT_EQ(good.exitCode, -1);
    EXPECT_EQ(good.options.autoplay, "jungle:7");
    EXPECT_EQ(parse({"--autoplay", "city:11"}).exitCode, 2);
    // "rescue" is a good value by itself, so it is the pairing with --script that is refused.
    EXPECT_EQ(parse({"--autoplay", "rescue", "--script", "x.script"}).exitCode, 2);
    // Pictures of the moments: in the window only, and only for the autoplay.
    const ParseResult shots = parse({"--autoplay", "stunt:2", "--autoplay-shots", "pictures"});
    EXPECT_EQ(shots.exitCode, -1);
    EXPECT_EQ(shots.options.autoplayShots, "pictures");
    // Each refused line differs from the accepted one above in one respect: here --headless is
    // added, and below --autoplay is left out.
    EXPECT_EQ(parse({"--headless", "--autoplay", "stunt:2", "--autoplay-shots", "pictures"}).exitCode, 2);
    EXPECT_EQ(parse({"--autoplay-shots", "pictures"}).exitCode, 2);
}
