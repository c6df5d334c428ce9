// The autoplay's walk through the menus, on a first launch: from the splash
// to Jungle level 3, where Jungle is locked, levels 2 and 3 are locked and
// the ambulance is not owned. It gets there only by taps a player could
// make: the mode's and the levels' rewarded unlocks, the ambulance's.
#include "app/autoplay/MenuPilot.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scenes/SceneManager.h"
#include "game/ads/AdmobAdsManager.h"
#include "game/progress/Progress.h"

#include <gtest/gtest.h>

using namespace app;
using game::GameMode;
using game::Progress;

TEST(AutoplayMenus, AFirstLaunchReachesALockedLevelOnlyThroughItsRewardedUnlocks) {
    auto prefs = engine::PrefsStore::inMemory();
    engine::PlayerPrefs::use(prefs.get());
    game::AdmobAdsManager::resetStatics();
    engine::Log::clear();
    {
        engine::World world;
        ASSERT_TRUE(engine::SceneManager::loadNow(0).ok);
        MenuPilot pilot(world, LevelPick{GameMode::Jungle, 2}, 1, 300.0);
        for (int frame = 0; frame < 60 * 300 && pilot.beforeFrame() == MenuPilot::State::Walking; ++frame)
            world.step(1.0 / 60.0);
        ASSERT_EQ(pilot.state(), MenuPilot::State::Arrived) << pilot.activity();
        EXPECT_EQ(engine::SceneManager::activeScene().buildIndex, 4);
        EXPECT_EQ(engine::PlayerPrefs::GetInt("Mode"), 2);
        EXPECT_EQ(Progress::currentLevel(GameMode::Jungle), 2);
        EXPECT_EQ(engine::PlayerPrefs::GetInt("JunglePlayable"), 2) << "opened for good by its rewarded ad";
        EXPECT_TRUE(Progress::isLevelOpen(GameMode::Jungle, 1));
        EXPECT_TRUE(Progress::isLevelOpen(GameMode::Jungle, 2));
        EXPECT_FALSE(Progress::isLevelOpen(GameMode::Jungle, 3));
        EXPECT_TRUE(Progress::ownsAmbulance(1));
        EXPECT_EQ(Progress::chosenAmbulance(), 1);
        EXPECT_EQ(engine::Log::count("autoplay: menus: tapped OPEN on level"), 2);
        EXPECT_EQ(engine::Log::count("cannot tap"), 0) << "nothing covered or locked was tapped";
    }
    game::AdmobAdsManager::resetStatics();
    engine::PlayerPrefs::use(nullptr);
}
