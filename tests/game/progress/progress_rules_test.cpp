// The progress rules on a fresh in-memory store: picking, completing, next
// level, rewarded unlocks, first levels and mode access, plus the City flags
// that must not share keys with the Jungle and Mega Ramp counters.
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/progress/Progress.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace packages;
using namespace game;

namespace {

// Progress keeps its state in PlayerPrefs, so these tests drive it through its static calls and
// then read either its answers or the raw keys. Per mode there are three kinds of key: the current
// level, an unlock counter and one open flag per level. Picking a level sets the current level and
// the counter, completing one raises the counter and opens a flag, and a rewarded unlock sets a
// flag alone. Many tests pick first because completion is judged against the counter.
struct ProgressTest : ::testing::Test {
    PrefsStore store;
    void SetUp() override {
        PlayerPrefs::use(&store);
        Log::clear();
    }
    void TearDown() override { PlayerPrefs::use(nullptr); }
};

constexpr GameMode kModes[] = {GameMode::City, GameMode::Jungle, GameMode::MegaRamp};

// Counts the open flags over every level index of the mode, so a test can notice a flag that was
// opened by mistake and not only the one it expects.
int openCount(GameMode mode) {
    int n = 0;
    for (int i = 0; i < Progress::kLevelsPerMode; ++i) n += Progress::isLevelOpen(mode, i);
    return n;
}

}  // namespace

TEST_F(ProgressTest, FreshInstallHasNoModeNoCoinsAndOnlyFirstLevelsOnceTheLevelScreenStarts) {
    EXPECT_EQ(Progress::mode(), GameMode::None);
    EXPECT_EQ(Progress::coins(), 0);
    for (GameMode m : kModes) EXPECT_EQ(openCount(m), 0);
    Progress::openFirstLevels();
    // The first-level keys are numbered 0, 20 and 30 for City, Jungle and Mega Ramp. Level i of a
    // mode adds i to that start, apart from City levels 2 and 3.
    EXPECT_EQ(PlayerPrefs::GetInt("LevelLock0"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("LevelLock20"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("LevelLock30"), 1);
    for (GameMode m : kModes) {
        EXPECT_TRUE(Progress::isLevelOpen(m, 0));
        EXPECT_EQ(openCount(m), 1);
    }
    EXPECT_FALSE(Progress::isJunglePlayable());
    EXPECT_FALSE(Progress::isMegaRampPlayable());
}

TEST_F(ProgressTest, CompletionAfterPickingFollowsTheCounter) {
    struct Case {
        const char* what;
        // With -1 the counter is written straight to its key, which allows states that a pick of
        // the completed level can't produce.
        int picked;     // level picked before the run (-1: counter set directly)
        int counter;    // counter when the level completes
        int completed;  // level index completed
        bool unlocks;
    };
    // In these cases a completion counts when the counter is at least the completed level and
    // still below 9. The level that opens follows the counter, not the completed level: finishing
    // level 3 with the counter at 4 raises it to 5 and opens level 5.
    const Case cases[] = {
        {"right after picking level 0", 0, 0, 0, true},
        {"right after picking level 8", 8, 8, 8, true},
        {"level 9 pays nothing", 9, 9, 9, false},
        {"replay finds the counter already raised", -1, 4, 3, true},
        {"counter at 9 from an earlier level", -1, 9, 5, false},
        {"counter below the completed level", -1, 2, 5, false},
    };
    for (GameMode m : kModes) {
        for (const Case& c : cases) {
            store.DeleteAll();
            if (c.picked >= 0) ASSERT_TRUE(Progress::pickLevel(m, c.picked));
            else PlayerPrefs::SetInt(Progress::counterKey(m), c.counter);
            PlayerPrefs::SetInt("Coins", 50);
            // Taken after the pick, so only what completeLevel does to the flags is measured.
            const int flagsBefore = openCount(m);

            EXPECT_EQ(Progress::completeLevel(m, c.completed), c.unlocks) << c.what;
            if (c.unlocks) {
                EXPECT_EQ(PlayerPrefs::GetInt(Progress::counterKey(m)), c.counter + 1) << c.what;
                EXPECT_TRUE(Progress::isLevelOpen(m, c.counter + 1)) << c.what;
                EXPECT_EQ(openCount(m), flagsBefore + 1) << c.what;
                EXPECT_EQ(Progress::coins(), 50 + 1800) << c.what;
            } else {
                EXPECT_EQ(PlayerPrefs::GetInt(Progress::counterKey(m)), c.counter) << c.what;
                EXPECT_EQ(openCount(m), flagsBefore) << c.what;
                EXPECT_EQ(Progress::coins(), 50) << c.what;
            }
        }
    }
}

TEST_F(ProgressTest, ReplayingAfterACompletionOpensTheLevelAfterNextAndPaysAgain) {
    Progress::pickLevel(GameMode::City, 3);
    ASSERT_TRUE(Progress::completeLevel(GameMode::City, 3));
    // The first completion moved the counter from 3 to 4, which is still not below level 3, so the
    // second one counts too: the counter becomes 5 and the coins 2 × 1800 = 3600.
    ASSERT_TRUE(Progress::completeLevel(GameMode::City, 3));  // restarted and completed again
    EXPECT_EQ(Progress::unlockCounter(GameMode::City), 5);
    EXPECT_TRUE(Progress::isLevelOpen(GameMode::City, 5));
    EXPECT_EQ(Progress::coins(), 3600);
}

TEST_F(ProgressTest, PickingAnEarlierLevelLowersTheCounterAndKeepsLaterFlags) {
    Progress::pickLevel(GameMode::Jungle, 0);
    // Starting from counter 0, the five completions of levels 0 to 4 raise it to 5 and open levels
    // 1 to 5, the flags checked after the lower pick.
    for (int i = 0; i < 5; ++i) Progress::completeLevel(GameMode::Jungle, i);
    ASSERT_EQ(Progress::unlockCounter(GameMode::Jungle), 5);
    ASSERT_TRUE(Progress::pickLevel(GameMode::Jungle, 2));
    EXPECT_EQ(Progress::unlockCounter(GameMode::Jungle), 2);
    EXPECT_EQ(Progress::currentLevel(GameMode::Jungle), 2);
    for (int i = 1; i <= 5; ++i) EXPECT_TRUE(Progress::isLevelOpen(GameMode::Jungle, i)) << i;

    // Indexes run from 0 to 9, so 10 and -1 are just outside. A refused pick must leave the
    // current level as it was.
    EXPECT_FALSE(Progress::pickLevel(GameMode::Jungle, 10));
    EXPECT_FALSE(Progress::pickLevel(GameMode::Jungle, -1));
    EXPECT_EQ(Progress::currentLevel(GameMode::Jungle), 2);
}

TEST_F(ProgressTest, NextLevelRaisesTheKeyUntilTheLastLevel) {
    Progress::pickLevel(GameMode::MegaRamp, 7);
    // From level 7 the two calls go to 8 and 9. The third finds the last index and leaves the key
    // at 9.
    EXPECT_EQ(Progress::nextLevel(GameMode::MegaRamp), NextLevelResult::PlayNext);
    EXPECT_EQ(Progress::nextLevel(GameMode::MegaRamp), NextLevelResult::PlayNext);
    EXPECT_EQ(Progress::currentLevel(GameMode::MegaRamp), 9);
    EXPECT_EQ(Progress::nextLevel(GameMode::MegaRamp), NextLevelResult::ModeFinished);
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentLevel3"), 9);
    EXPECT_EQ(PlayerPrefs::GetInt("LevelLock3"), 7);  // the counter is not touched
}

TEST_F(ProgressTest, RewardedUnlockNeedsThePreviousLevelAndSetsOnlyItsFlag) {
    Progress::openFirstLevels();
    Progress::pickLevel(GameMode::City, 0);
    // The order of the calls is the point: level 2 is refused here and granted below, once level 1
    // has been opened.
    EXPECT_FALSE(Progress::unlockByReward(GameMode::City, 2));  // level 1 still locked
    EXPECT_FALSE(Progress::isLevelOpen(GameMode::City, 2));
    EXPECT_TRUE(Progress::unlockByReward(GameMode::City, 1));
    EXPECT_TRUE(Progress::unlockByReward(GameMode::City, 2));
    EXPECT_EQ(openCount(GameMode::City), 3);
    EXPECT_EQ(Progress::unlockCounter(GameMode::City), 0);
    // "LevelLock2" is the Jungle counter, and a City flag for level 2 built by the plain numbering
    // would overwrite it.
    EXPECT_EQ(PlayerPrefs::GetInt("LevelLock2"), 0);  // the Jungle counter stays
    EXPECT_FALSE(Progress::unlockByReward(GameMode::City, 10));
}

TEST_F(ProgressTest, ModeAccessByRewardValueOrProgressInTheOtherMode) {
    struct Case {
        int junglePlayable, rampPlayable, cityLevel, rampLevel;
        bool jungle, ramp;
    };
    // A stored 1 isn't enough to open a mode, but 2 is. Otherwise level 4 in the other mode opens
    // it: City level 4 opens Mega Ramp, and Mega Ramp level 4 opens Jungle. In the last case City
    // level 3 falls one short, so Mega Ramp stays closed.
    const Case cases[] = {
        {0, 0, 0, 0, false, false}, {1, 1, 0, 0, false, false}, {2, 2, 0, 0, true, true},
        {0, 0, 4, 0, false, true},  {0, 0, 3, 4, true, false},
    };
    for (const Case& c : cases) {
        store.DeleteAll();
        PlayerPrefs::SetInt("JunglePlayable", c.junglePlayable);
        PlayerPrefs::SetInt("RampPlayable", c.rampPlayable);
        PlayerPrefs::SetInt("CurrentLevel", c.cityLevel);
        PlayerPrefs::SetInt("CurrentLevel3", c.rampLevel);
        EXPECT_EQ(Progress::isJunglePlayable(), c.jungle);
        EXPECT_EQ(Progress::isMegaRampPlayable(), c.ramp);
    }
    // The last case left 0 under this key, so reading 2 shows that the call wrote it.
    Progress::setModeUnlock(GameMode::Jungle, 2);
    EXPECT_EQ(PlayerPrefs::GetInt("JunglePlayable"), 2);
}

TEST_F(ProgressTest, CityFlagsOfLevelsTwoAndThreeLiveApartFromTheCounters) {
    // Without their own names these two flags would be "LevelLock2" and "LevelLock3", the Jungle
    // and Mega Ramp counters. City level 4 keeps the plain form, while Jungle 2 is 20 + 2 and Mega
    // Ramp 3 is 30 + 3.
    EXPECT_EQ(Progress::flagKey(GameMode::City, 2), "LevelLockCity2");
    EXPECT_EQ(Progress::flagKey(GameMode::City, 3), "LevelLockCity3");
    EXPECT_EQ(Progress::flagKey(GameMode::City, 4), "LevelLock4");
    EXPECT_EQ(Progress::flagKey(GameMode::Jungle, 2), "LevelLock22");
    EXPECT_EQ(Progress::flagKey(GameMode::MegaRamp, 3), "LevelLock33");

    // City completions that open levels 2 and 3 leave the Jungle and Mega Ramp counters alone.
    Progress::pickLevel(GameMode::Jungle, 6);
    Progress::pickLevel(GameMode::MegaRamp, 5);
    Progress::pickLevel(GameMode::City, 1);
    // The City counter goes from 1 to 2 and then to 3, opening levels 2 and 3, the two whose flags
    // could collide with the other modes' counters.
    ASSERT_TRUE(Progress::completeLevel(GameMode::City, 1));
    ASSERT_TRUE(Progress::completeLevel(GameMode::City, 2));
    EXPECT_EQ(PlayerPrefs::GetInt("LevelLock2"), 6);
    EXPECT_EQ(PlayerPrefs::GetInt("LevelLock3"), 5);

    // Picking Jungle and Mega Ramp levels (the counters go to 0) keeps City levels 2 and 3 open.
    Progress::pickLevel(GameMode::Jungle, 0);
    // If the keys were shared, these zeros would lock City levels 2 and 3 again.
    Progress::pickLevel(GameMode::MegaRamp, 0);
    EXPECT_TRUE(Progress::isLevelOpen(GameMode::City, 2));
    EXPECT_TRUE(Progress::isLevelOpen(GameMode::City, 3));
    EXPECT_EQ(Progress::unlockCounter(GameMode::City), 3);
}

TEST_F(ProgressTest, JungleLevelsFollowTheCityLevelsInTheControllersList) {
    EXPECT_EQ(Progress::levelCount(GameMode::City, 4), 4);
    // Jungle adds the ten City levels in front, 10 + 4 = 14. City and Mega Ramp return the index
    // unchanged.
    EXPECT_EQ(Progress::levelCount(GameMode::Jungle, 4), 14);
    EXPECT_EQ(Progress::levelCount(GameMode::MegaRamp, 9), 9);
}

TEST_F(ProgressTest, VehiclesOwnedByTheirKeysAndVehicleZeroAlways) {
    // The store is empty here, so vehicle 0 is owned without a key, while vehicle 2 needs "Car2"
    // to be set.
    EXPECT_TRUE(Progress::ownsAmbulance(0));
    EXPECT_FALSE(Progress::ownsAmbulance(2));
    PlayerPrefs::SetInt("Car2", 1);
    EXPECT_TRUE(Progress::ownsAmbulance(2));
    Progress::setStuntCarOwned(11);
    EXPECT_EQ(PlayerPrefs::GetInt("StuntCar11"), 1);
    EXPECT_TRUE(Progress::ownsStuntCar(11));
    EXPECT_TRUE(Progress::ownsStuntCar(0));
    EXPECT_FALSE(Progress::ownsAmbulance(4));
    EXPECT_FALSE(Progress::ownsStuntCar(12));
}

TEST_F(ProgressTest, CoinsDoubleAndStayWithinAStoredInteger) {
    PlayerPrefs::SetInt("Coins", 300);
    Progress::doubleCoins();
    EXPECT_EQ(Progress::coins(), 600);
    // A balance may go below zero: 600 - 1000 is kept as -400, not cut off at 0.
    Progress::addCoins(-1000);
    EXPECT_EQ(Progress::coins(), -400);
    PlayerPrefs::SetInt("Coins", 2'000'000'000);
    Progress::doubleCoins();
    // Doubling 2,000,000,000 gives 4,000,000,000, more than a 32-bit int holds, so the result
    // stops at the largest value instead of wrapping to a negative one.
    EXPECT_EQ(Progress::coins(), 2'147'483'647);
}
