// The stand-in front end's picking and scene changes: a pick stores the mode
// and the level by the pick-a-level rule, a level that doesn't exist stores
// nothing, and Go reaches scenes by name and by build index.
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scenes/SceneManager.h"
#include "game/progress/Progress.h"
#include "game/ui/QuickStart.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace packages;
using namespace game;

namespace {

constexpr double kDt = 1.0 / 60.0;

struct QuickStartTest : ::testing::Test {
    // PlayerPrefs is given a pointer to this store. TearDown detaches it before the fixture's
    // members are destroyed, so no dangling pointer is left for the next test.
    PrefsStore store;
    World world;
    QuickStart* quick = nullptr;
    void SetUp() override {
        // Done before the component exists, so anything it reads or stores goes to this test's own
        // store.
        PlayerPrefs::use(&store);
        Log::clear();
        quick = world.createObject("QuickStart").AddComponent<QuickStart>();
    }
    void TearDown() override { PlayerPrefs::use(nullptr); }
};

}  // namespace

TEST_F(QuickStartTest, PickingStoresTheModeTheLevelAndTheCounterOfThatModeOnly) {
    // Progress from earlier play that a pick must not touch.
    PlayerPrefs::SetInt("CurrentLevel2", 5);
    PlayerPrefs::SetInt("LevelLock2", 5);

    quick->PickCity(6);
    EXPECT_EQ(PlayerPrefs::GetInt("Mode"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentLevel"), 6);
    EXPECT_EQ(Progress::unlockCounter(GameMode::City), 6);
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentLevel2"), 5);
    EXPECT_EQ(Progress::unlockCounter(GameMode::Jungle), 5);

    // A pick sets the counter rather than raising it, so Jungle's 5 drops to 0.
    quick->PickJungle(0);
    EXPECT_EQ(PlayerPrefs::GetInt("Mode"), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentLevel2"), 0);
    EXPECT_EQ(Progress::unlockCounter(GameMode::Jungle), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentLevel"), 6) << "the City pick stays";
}

TEST_F(QuickStartTest, ALevelOutsideTheModeStoresNothingAndSaysSo) {
    quick->PickCity(2);
    // Valid levels run from 0 to 9, so -1 and 10 lie just outside each end and 42 lies well
    // beyond.
    for (int bad : {-1, 10, 42}) {
        Log::clear();
        quick->PickJungle(bad);
        // The log is cleared before each pick, so exactly one message must name this level.
        EXPECT_EQ(Log::count("QuickStart: Jungle level " + std::to_string(bad)), 1) << bad;
    }
    EXPECT_EQ(PlayerPrefs::GetInt("Mode"), 1) << "the mode of the last good pick";
    // A rejected pick leaves the key absent and doesn't store a 0, which would read as level 0.
    EXPECT_FALSE(PlayerPrefs::HasKey("CurrentLevel2"));
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentLevel"), 2);
}

TEST_F(QuickStartTest, GoLoadsByNameOrIndexAtTheEndOfTheFrameAndIgnoresUnknownScenes) {
    ASSERT_TRUE(SceneManager::loadNow(0).ok);
    auto goFromScene = [&](const std::string& scene) {
        // Looked up anew each time, because a scene load replaces the objects and an earlier
        // pointer could be stale.
        auto* q = world.findObjectOfType<QuickStart>();
        ASSERT_TRUE(q) << "every stand-in screen has its QuickStart";
        q->Go(scene);
        // Go only requests the scene. The step reaches the end of the frame, where the load takes
        // place.
        world.step(kDt);
    };
    goFromScene("Level_Selection");
    EXPECT_EQ(SceneManager::activeScene().buildIndex, 2);
    // A string holding a number is taken as a build index, so "3" reaches Cars_Selection.
    goFromScene("3");
    EXPECT_EQ(SceneManager::activeScene().name, "Cars_Selection");
    Log::clear();
    goFromScene("No Such Scene");
    EXPECT_EQ(SceneManager::activeScene().buildIndex, 3);
    EXPECT_GE(Log::count("No Such Scene"), 1);
}
