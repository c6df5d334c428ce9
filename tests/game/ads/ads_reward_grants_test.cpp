// Every reward target flag reaches its screen's grant through a rewarded
// test ad: the screen asks (its request sets the flag and opens the ad
// manager's rewarded loading panel, or the stunt screen's own), the bar
// fills, the ad shows and is watched to the end, and the grant runs on the
// screen's instance.
#include "engine/ui/EventSystem.h"
#include "game/ads/RewardTargets.h"
#include "game/progress/Progress.h"
#include "game/rescue/GameManager.h"
#include "game/rescue/VehilcePlacedInCityScript.h"
#include "game/ui/Cars_Selection.h"
#include "game/ui/LevelSelection.h"
#include "game/ui/MainMenuHandler.h"
#include "game/ui/ModeSelection.h"
#include "game/ui/Stunts_CarSelection.h"
#include "game/ui/frontend_fixture.h"

#include <functional>

using namespace engine;
using namespace game;

namespace {

// Holds every screen that can receive a reward in one world, because a grant runs on the screen's
// instance and needs it to exist.
struct RewardGrantTest : FrontEndFixture {
    LevelSelection* levels = nullptr;
    ModeSelection* modes = nullptr;
    MainMenuHandler* menu = nullptr;
    Cars_Selection* cars = nullptr;
    Stunts_CarSelection* stunts = nullptr;
    GameManager* game = nullptr;
    GameObject* unlockButton = nullptr;  // a level list's rewarded button, named "3"

    void SetUp() override {
        FrontEndFixture::SetUp();
        managerWithPanel();
        PlayerPrefs::SetInt("FirstTime", 1);  // not the menu's first visit
        levels = make("LevelSelection").AddComponent<LevelSelection>();
        // The name matters: it stands for the level, and the level rows below expect level 3 to
        // open after this button has been selected.
        unlockButton = &make("3");
        modes = make("ModeSelection").AddComponent<ModeSelection>();
        menu = make("MainMenuHandler").AddComponent<MainMenuHandler>();
        cars = make("Cars_Selection").AddComponent<Cars_Selection>();
        stunts = make("Stunts_CarSelection").AddComponent<Stunts_CarSelection>();
        // Four ambulances and twelve cars make the indices used below valid: ambulance 2, car 7,
        // and a step from ambulance 1 to 2.
        for (int i = 0; i < 4; ++i) cars->Cars_Model.push_back(&make("Amb" + std::to_string(i)));
        for (int i = 0; i < 12; ++i) stunts->Cars_Model.push_back(&make("Car" + std::to_string(i)));
        // The stunt screen opens this panel of its own instead of the manager's, so it needs the
        // rewarded flag as well.
        GameObject& own = make("StuntLoading", nullptr, false);
        loadingPanel(own).IsRewardVideo = true;
        stunts->loadingrewarded = &own;
        GameObject& gm = make("GameManager");
        game = gm.AddComponent<GameManager>();
        game->setEnabled(false);  // its level start is not wanted here
        // The component is disabled and will not publish itself, so the instance is assigned by
        // hand.
        GameManager::instance = game;  // published by its first frame in a level
        game->Ambulance = &make("OldAmbulance");
        // With a single entry in the list, index 0 set on the next line is the only valid choice.
        game->Vehicles = {&world->createTemplate("ParkedVehicle")};
        VehilcePlacedInCityScript::VehicleIndex = 0;
        // Lets the screens go through their first frames before a test changes their state.
        frames(2);
    }
};

// One row of the grant table. Both functions receive the fixture, so a row can set up a screen,
// make the request and later check the result without a test of its own.
struct Grant {
    const char* flag;
    std::function<void(RewardGrantTest&)> before;   // the state and the request
    std::function<bool(RewardGrantTest&)> granted;  // what the grant did
};

}  // namespace

// Runs all the targets one after another in one world, so preferences and coins carry over from
// row to row. Rows that check a balance therefore set their own starting amount.
TEST_F(RewardGrantTest, EveryFlagReachesItsGrantThroughARewardedTestAd) {
    using T = RewardGrantTest;
    // Opens level 2 so that 3 is the next one, then selects the button as a press would. The Mode
    // preference must be set before this is called, because Progress::mode() decides whose level
    // is opened.
    auto pressLevelButton = [](T& t) {
        Progress::openLevel(Progress::mode(), 2);
        EventSystem::current().SetSelectedGameObject(t.unlockButton);
        t.unlockButton->SetActive(true);
    };
    // The row order must match rewardTargets(), as both are read with the same index. The doubling
    // rows go from 70 to 140, 80 to 160 and 21 to 42, while forGetCoins adds 100 and turns 5 into
    // 105. The ambulance unlock is asked for directly and recognised by its log line.
    const Grant grants[] = {
        {"rewardedforCitylevel",
         [&](T& t) { PlayerPrefs::SetInt("Mode", 1); pressLevelButton(t); t.levels->rewardedforCitylevel(); },
         [](T&) { return Progress::isLevelOpen(GameMode::City, 3); }},
        {"rewardedforJunglelevel",
         [&](T& t) { PlayerPrefs::SetInt("Mode", 2); pressLevelButton(t); t.levels->rewardedforJunglelevel(); },
         [](T&) { return Progress::isLevelOpen(GameMode::Jungle, 3); }},
        {"rewardedforMegaRamplevel",
         [&](T& t) { PlayerPrefs::SetInt("Mode", 3); pressLevelButton(t); t.levels->rewardedforMegaRamplevel(); },
         [](T&) { return Progress::isLevelOpen(GameMode::MegaRamp, 3); }},
        {"rewardedforambulanceSelection", [](T& t) { t.cars->c_no = 2; t.cars->rewardedforAmbulance(); },
         [](T&) { return Progress::ownsAmbulance(2); }},
        {"forGet2XCoinsAmbulance", [](T& t) { PlayerPrefs::SetInt("Coins", 70); t.cars->rewardedfor2xCoinsAmb(); },
         [](T&) { return Progress::coins() == 140; }},
        {"forGet2XCoinsCars", [](T& t) { PlayerPrefs::SetInt("Coins", 80); t.stunts->rewardedfor2xCoinsCars(); },
         [](T&) { return Progress::coins() == 160; }},
        {"rewardedforCarSelection", [](T& t) { t.stunts->c_no = 7; t.stunts->rewardedforCars(); },
         [](T&) { return Progress::ownsStuntCar(7); }},
        {"forGetCoins", [](T& t) { PlayerPrefs::SetInt("Coins", 5); t.menu->rewardedforCoins(); },
         [](T&) { return Progress::coins() == 105; }},
        {"rewardedforMegaRampMode", [](T& t) { t.modes->ShowRewardedLockOneRamp(); },
         [](T&) { return PlayerPrefs::GetInt("RampPlayable") == 1; }},
        {"rewardedforMegaRampMode1", [](T& t) { t.modes->ShowRewardedLockTwoRamp(); },
         [](T&) { return PlayerPrefs::GetInt("RampPlayable") == 2; }},
        {"rewardedforJungleMode", [](T& t) { t.modes->ShowRewardedLockOneJungle(); },
         [](T&) { return PlayerPrefs::GetInt("JunglePlayable") == 1; }},
        {"rewardedforJungleMode1", [](T& t) { t.modes->ShowRewardedLockTwoJungle(); },
         [](T&) { return PlayerPrefs::GetInt("JunglePlayable") == 2; }},
        {"rewardedForAmbulanceUnlock", [](T&) { askForReward(RewardTarget::AmbulanceUnlock); },
         [](T&) { return Log::count("Ambulance Given On Runtime!") == 1; }},
        {"forGet2XCoins", [](T& t) { PlayerPrefs::SetInt("Coins", 21); t.modes->rewardedfor2xCoins(); },
         [](T&) { return Progress::coins() == 42; }},
    };
    // Stops the test before the loop if a target has no row or a row has no target, since the
    // index would otherwise run past one of the lists.
    ASSERT_EQ(std::size(grants), static_cast<std::size_t>(kRewardTargetCount));
    for (std::size_t i = 0; i < std::size(grants); ++i) {
        const Grant& g = grants[i];
        SCOPED_TRACE(g.flag);
        EXPECT_EQ(rewardTargetFlagName(rewardTargets()[i]), g.flag) << "in the flags' grant order";
        // With an ad already loaded the bar fills at its quick speed, in about 3.3 s; if one had
        // to be requested it would need over 16 s. Clearing the log afterwards makes the ambulance
        // row's count of 1 cover its own grant alone.
        rewardedReady();
        Log::clear();
        g.before(*this);
        // Checked before the ad runs, so a failure here points to the request and one further down
        // to the grant.
        EXPECT_TRUE(rewardTargetFlag(rewardTargets()[i]));
        ASSERT_TRUE(watchRewardedAd(6.0)) << "the loading panel showed the rewarded ad";
        EXPECT_TRUE(g.granted(*this));
    }
}

// The grant uses the model selected when the ad ends, not the one selected at the request: asked
// for at 1 and stepped to 2, it unlocks 2 and leaves 1 locked.
TEST_F(RewardGrantTest, AGrantAfterSteppingToAnotherModelUnlocksTheModelShownThen) {
    rewardedReady();
    cars->c_no = 1;
    cars->rewardedforAmbulance();
    cars->NextModleBtn();  // on to ambulance 2 while the panel fills
    ASSERT_TRUE(watchRewardedAd(6.0));
    EXPECT_TRUE(Progress::ownsAmbulance(2));
    EXPECT_FALSE(Progress::ownsAmbulance(1));
    EXPECT_EQ(Progress::coins(), 0) << "the balance is untouched";
}

TEST_F(RewardGrantTest, OfflineARequestDoesNothing) {
    // The manager and its panel were set up while online, so only the requests below meet the
    // missing connection.
    Network::setInternetReachability(NetworkReachability::NotReachable);
    menu->rewardedforCoins();
    modes->ShowRewardedLockOneJungle();
    EXPECT_FALSE(AdmobAdsManager::Instance->LoadingForRewardPanal->activeSelf());
    // Longer than the slowest full bar of 20 s, so a panel that had started after all would have
    // finished and shown its ad by now.
    world->runSeconds(25.0, kFrame);
    EXPECT_FALSE(net().showing());
    EXPECT_EQ(PlayerPrefs::GetInt("JunglePlayable"), 0);
}
