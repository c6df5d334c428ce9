// PlayerPrefManager: adding setters, one instance at a time, its first-frame
// line, and the bare stand-in when no scene holds one.
#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/progress/PlayerPrefManager.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace engine;
using namespace packages;
using namespace game;

namespace {

struct PrefManagerTest : ::testing::Test {
    PrefsStore store;
    World world;
    void SetUp() override {
        PlayerPrefs::use(&store);
        Log::clear();
    }
    void TearDown() override { PlayerPrefs::use(nullptr); }

    int linesWith(const std::string& text) { return Log::count(text); }
};

}  // namespace

TEST_F(PrefManagerTest, SettersAddToTheStoredBalances) {
    PlayerPrefManager* m = world.createObject("Prefs").AddComponent<PlayerPrefManager>();
    PlayerPrefs::SetInt("Coins", 250);
    m->SetGameCoins(100);
    m->SetGameCoins(-30);
    m->SetGameDiamonds(5);
    m->SetGameReward(10, 2, 7);
    m->SetGameGems(1);
    EXPECT_EQ(m->GetGameCoins(), 330);
    EXPECT_EQ(m->GetGameDiamonds(), 7);
    EXPECT_EQ(m->GetGameGems(), 8);
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 330);
}

TEST_F(PrefManagerTest, FirstInstanceStaysALaterOneDestroysItsObject) {
    GameObject& first = world.createObject("Prefs");
    PlayerPrefManager* a = first.AddComponent<PlayerPrefManager>();
    Handle<GameObject> second = &world.createObject("Prefs copy");
    PlayerPrefManager* b = second->AddComponent<PlayerPrefManager>();
    EXPECT_TRUE(b->destroyedItself());
    world.step(1.0 / 60);
    world.step(1.0 / 60);
    EXPECT_FALSE(second);
    EXPECT_EQ(PlayerPrefManager::Instance(), a);
    EXPECT_EQ(linesWith("initialized PlayerPrefManager"), 1);
}

TEST_F(PrefManagerTest, InstanceFindsTheScenesManagerOrFallsBackToABareOne) {
    // No manager anywhere: a bare one with one error line, still adding.
    PlayerPrefManager* bare = PlayerPrefManager::Instance();
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(Log::lines().size(), 1u);
    bare->SetGameCoins(40);
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 40);
    EXPECT_EQ(PlayerPrefManager::Instance(), bare);

    // A manager in a scene takes over from the bare one.
    PlayerPrefManager* real = world.createObject("Prefs").AddComponent<PlayerPrefManager>();
    EXPECT_FALSE(real->destroyedItself());
    EXPECT_EQ(PlayerPrefManager::Instance(), real);

    // Once its object is gone, the next look-up finds nothing of it.
    Destroy(real->gameObject());
    world.step(1.0 / 60);
    EXPECT_NE(PlayerPrefManager::Instance(), real);
}
