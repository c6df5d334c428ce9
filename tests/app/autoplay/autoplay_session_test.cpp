// The autoplay's run of levels: the pay and unlock each completion must
// bring, the player's own preferences left alone, and a level that runs out
// of time reported with where it stopped.
#include "app/autoplay/AutoplaySession.h"
#include "app/autoplay/RewardCheck.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"

#include <gtest/gtest.h>

using namespace app;
using game::GameMode;

namespace {

// Builds one side of a before/after comparison. Levels are zero-based: openLevels {0, 3} opens the
// first and fourth of ten flags and leaves the rest locked. Indices must stay within 0 to 9, as
// the vector is indexed without a bounds check.
ModeProgress progress(int coins, int counter, std::vector<int> openLevels) {
    ModeProgress p;
    p.coins = coins;
    p.counter = counter;
    p.open.assign(10, false);
    for (int i : openLevels) p.open[static_cast<std::size_t>(i)] = true;
    return p;
}

}  // namespace

TEST(AutoplayReward, TheCompletionPaysAndOpensByTheProgressRules) {
    struct Case {
        const char* what;
        GameMode mode;
        int level;
        // Snapshots either side of the completion; checkReward judges the difference between them,
        // so coins already held do not matter.
        ModeProgress before, after;
        bool right;
        const char* text;
    };
    // Level indices count from zero but the texts count from one: finishing index 3 is City 4, so
    // coins go from 100 to 1900, the counter from 3 to 4, and index 4 opens as "City 5". Index 9
    // is the last level: nothing is paid, the counter stays at 9 and no lock may change.
    const Case cases[] = {
        {"paid and opened", GameMode::City, 3, progress(100, 3, {0, 1, 2, 3}), progress(1900, 4, {0, 1, 2, 3, 4}),
         true, "+1800, City 5 open"},
        {"nothing paid", GameMode::City, 3, progress(100, 3, {0, 3}), progress(100, 4, {0, 3, 4}), false,
         "paid +0 (expected +1800)"},
        {"paid twice", GameMode::Jungle, 0, progress(0, 0, {0}), progress(3600, 1, {0, 1}), false,
         "paid +3600 (expected +1800)"},
        {"next not open", GameMode::Jungle, 5, progress(0, 5, {0}), progress(1800, 6, {0}), false,
         "Jungle 7 not open"},
        {"last level pays nothing", GameMode::Jungle, 9, progress(500, 9, {0, 9}), progress(500, 9, {0, 9}), true,
         "none (last level)"},
        {"last level paid", GameMode::City, 9, progress(500, 9, {0}), progress(2300, 9, {0}), false,
         "paid +1800 (expected nothing)"},
        {"last level opened one", GameMode::City, 9, progress(0, 9, {0}), progress(0, 9, {0, 2}), false,
         "City 3 lock changed"},
    };
    for (const Case& c : cases) {
        const RewardVerdict v = checkReward(c.mode, c.level, c.before, c.after);
        EXPECT_EQ(v.right, c.right) << c.what;
        EXPECT_EQ(v.text, c.text) << c.what;
    }
}

TEST(AutoplaySession, PlaysInAScratchStoreAndLeavesThePlayersAlone) {
    engine::PrefsStore players;
    // These values differ from what the session should end with (1900 coins, mode 1), so a write
    // to the wrong store would show. CurrentLevel is left unset for the same reason.
    players.SetInt("Coins", 77);
    players.SetInt("Mode", 2);
    engine::PlayerPrefs::use(&players);
    engine::World world;
    // A fixed seed gives each run the same random sequence.
    engine::Random::seed(1);
    {
        // The inner block ends the session's life before the player's store is checked, since the
        // session hands the store back when it is destroyed.
        AutoplaySession::Config config;
        config.levels = {{GameMode::City, 1}};  // City 2, on foot
        AutoplaySession session(world, config);
        EXPECT_EQ(&engine::PlayerPrefs::store(), &session.prefs());
        // The session acts before each world step. The cap of 18000 frames is 300 simulated
        // seconds, so a stuck run ends in a failed expectation instead of hanging.
        for (int frame = 0; frame < 60 * 300 && session.beforeFrame() == AutoplaySession::State::Running; ++frame)
            world.step(1.0 / 60.0);
        ASSERT_EQ(session.results().size(), 1u);
        const LevelResult& r = session.results()[0];
        EXPECT_TRUE(r.passed()) << session.report();
        EXPECT_EQ(r.steps, 5);
        EXPECT_EQ(r.reward, "+1800, City 3 open");
        EXPECT_EQ(session.prefs().GetInt("Mode"), 1);
        // Zero-based, so 1 is City 2, the level just played.
        EXPECT_EQ(session.prefs().GetInt("CurrentLevel"), 1);
        EXPECT_EQ(session.prefs().GetInt("Coins"), 100 + 1800) << "the menu's starting coins and the level's pay";
        EXPECT_TRUE(session.allPassed());
    }
    EXPECT_EQ(&engine::PlayerPrefs::store(), &players);
    EXPECT_EQ(players.GetInt("Coins"), 77);
    EXPECT_EQ(players.GetInt("Mode"), 2);
    EXPECT_FALSE(players.HasKey("CurrentLevel"));
    // The store is a local of this test, so the global pointer must let go of it before it goes
    // out of scope.
    engine::PlayerPrefs::use(nullptr);
}

TEST(AutoplaySession, ALevelOutOfTimeIsReportedWithWhereItStopped) {
    engine::World world;
    engine::Random::seed(1);
    AutoplaySession::Config config;
    config.levels = {{GameMode::City, 0}, {GameMode::City, 3}};
    // The limit applies to each level separately, so both run out well inside the loop's 300
    // seconds.
    config.levelLimit = 8.0;  // neither can be done in that
    AutoplaySession session(world, config);
    for (int frame = 0; frame < 60 * 300 && session.beforeFrame() == AutoplaySession::State::Running; ++frame)
        world.step(1.0 / 60.0);
    ASSERT_EQ(session.results().size(), 2u) << "a level that stops does not stop the run";
    for (const LevelResult& r : session.results()) {
        EXPECT_FALSE(r.completed);
        // Finding the text at position 0 makes this a prefix check; the step number after it is
        // left open.
        EXPECT_EQ(r.outcome.rfind("stopped at step ", 0), 0u) << r.outcome;
        EXPECT_NE(r.outcome.find(" after 8 s: "), std::string::npos) << r.outcome;
        EXPECT_EQ(r.reward, "");
    }
    EXPECT_FALSE(session.allPassed());
    const std::string table = session.report();
    EXPECT_NE(table.find("0 of 2 levels completed"), std::string::npos) << table;
    // Index 3 appears as "City 4": a level that stopped still gets its row.
    EXPECT_NE(table.find("City 4 "), std::string::npos) << table;
}
