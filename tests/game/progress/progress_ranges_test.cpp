// Stored values outside their ranges never reach a table: each reads as a
// value in range, with one warning naming the key, and the store keeps what
// it holds.
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/progress/Progress.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace engine;
using namespace packages;
using namespace game;

namespace {

// Each test writes raw integers through PlayerPrefs into an in-memory store and reads them back
// through Progress, which corrects a value on the way out and logs the correction. The store and
// the log are what the checks look at, so both must be fresh before a read is judged.
struct ProgressRangeTest : ::testing::Test {
    PrefsStore store;
    void SetUp() override {
        PlayerPrefs::use(&store);
        Log::clear();
    }
    void TearDown() override { PlayerPrefs::use(nullptr); }
};

int linesWith(const std::string& text) { return Log::count(text); }

}  // namespace

TEST_F(ProgressRangeTest, OutOfRangeValuesFallBackWithOneLine) {
    struct Case {
        const char* key;
        int stored;
        std::function<int()> read;
        int expected;
    };
    // Level and counter keys go to the nearer end of 0..9, so 42 reads as 9 and -3 as 0. The mode
    // and vehicle keys instead drop to one fixed value: mode 7 and mode -1 both read as 1, and
    // stunt car 12 reads as 0, not as 11.
    const Case cases[] = {
        {"Mode", 7, [] { return static_cast<int>(Progress::mode()); }, 1},
        {"Mode", -1, [] { return static_cast<int>(Progress::mode()); }, 1},
        {"CurrentLevel", 42, [] { return Progress::currentLevel(GameMode::City); }, 9},
        {"CurrentLevel2", -3, [] { return Progress::currentLevel(GameMode::Jungle); }, 0},
        {"LevelLock3", 12, [] { return Progress::unlockCounter(GameMode::MegaRamp); }, 9},
        {"CurrentVehicle", 9, [] { return Progress::chosenAmbulance(); }, 0},
        {"CurrentStuntCar", 12, [] { return Progress::chosenStuntCar(); }, 0},
    };
    for (const Case& c : cases) {
        store.DeleteAll();
        Log::clear();
        PlayerPrefs::SetInt(c.key, c.stored);
        EXPECT_EQ(c.read(), c.expected) << c.key << " " << c.stored;
        // The total is checked as well as the matching line below, so an extra warning about
        // another key fails too.
        EXPECT_EQ(Log::lines().size(), 1u) << c.key;
        EXPECT_EQ(linesWith(std::string("\"") + c.key + "\" is " + std::to_string(c.stored)), 1) << c.key;
        EXPECT_EQ(PlayerPrefs::GetInt(c.key), c.stored) << "the read leaves the store alone";
    }
}

TEST_F(ProgressRangeTest, InRangeValuesReadSilently) {
    PlayerPrefs::SetInt("Mode", 0);
    PlayerPrefs::SetInt("CurrentLevel", 9);
    PlayerPrefs::SetInt("CurrentVehicle", 3);
    PlayerPrefs::SetInt("CurrentStuntCar", 11);
    EXPECT_EQ(Progress::mode(), GameMode::None);
    EXPECT_EQ(Progress::currentLevel(GameMode::City), 9);
    EXPECT_EQ(Progress::chosenAmbulance(), 3);
    EXPECT_EQ(Progress::chosenStuntCar(), 11);
    EXPECT_TRUE(Log::lines().empty());
}

TEST_F(ProgressRangeTest, AStrayLevelKeyEndsTheModeInsteadOfRunningPastIt) {
    PlayerPrefs::SetInt("CurrentLevel", 42);
    // The stray 42 reads as 9, the last level index, so there is no next level to play.
    EXPECT_EQ(Progress::nextLevel(GameMode::City), NextLevelResult::ModeFinished);
    // A stray counter unlocks nothing and pays nothing.
    PlayerPrefs::SetInt("LevelLock", 42);
    // The counter also reads as 9, and a completion at 9 has no further level to open.
    EXPECT_FALSE(Progress::completeLevel(GameMode::City, 9));
    EXPECT_EQ(Progress::coins(), 0);
}
