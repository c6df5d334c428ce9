// The rescue level controller from the stored keys to play: the level of all
// 20 entries on foot or in the ambulance, the opening state and its skip, the
// start event and banners, stored values out of range and short authored
// lists, the siren, the music, the hospital zone and the parked-vehicle reward.
#include "rescue_spine_fixture.h"

#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"
#include "game/ui/CheckForMode.h"
#include "game/ads/RewardTargets.h"
#include "packages/vehicle/VehiclePresets.h"

using namespace spinetest;

namespace {

// One row per playable level. stored is the number kept for the mode, 0 to 9; levelCount is the
// place in the shared list of 20 entries.
struct LevelCase {
    int mode;
    int stored;
    int levelCount;
    bool onFoot;
};

// City uses entries 0 to 9 and Jungle 10 to 19, so stored level 3 is entry 3 in mode 1 and entry
// 13 in mode 2. Only City has levels on foot: entries 1, 3 and 6.
std::vector<LevelCase> allLevels() {
    std::vector<LevelCase> out;
    for (int i = 0; i < 10; ++i) out.push_back({1, i, i, i == 1 || i == 3 || i == 6});
    for (int i = 0; i < 10; ++i) out.push_back({2, i, i + 10, false});
    return out;
}

struct EveryLevel : PlayWorld, ::testing::WithParamInterface<LevelCase> {};

// Gives null both when nothing carries the tag and when several objects do, so a result that is
// not null also proves that the zone was placed exactly once.
GameObject* onlyWithTag(World& w, const std::string& tag) {
    auto all = w.findGameObjectsWithTag(tag);
    return all.size() == 1 ? all.front() : nullptr;
}

}  // namespace

TEST_P(EveryLevel, StartsFromItsStoredKeysAndPlaysOnFootOrInTheChosenAmbulance) {
    const LevelCase c = GetParam();
    store(c.mode, c.stored);
    // Ambulance 2 is chosen, not 0, so that falling back to the first vehicle would be noticed in
    // the name check further down.
    PlayerPrefs::SetInt("CurrentVehicle", 2);
    buildPlayScene();
    startLevel();

    // Stops the test on a mismatch, because the checks below look up entries, texts and music by
    // this number.
    ASSERT_EQ(game->LevelCount, c.levelCount);
    EXPECT_EQ(GameManager::instance.get(), game);
    EXPECT_EQ(GameManager::isOnFootLevel(c.levelCount), c.onFoot);
    // The label counts from 1 within the mode: entry 13 is Jungle level 4 and shows "4".
    EXPECT_EQ(levelLabel->text, std::to_string(c.stored + 1));
    EXPECT_TRUE(entry(c.levelCount).CutScene->activeSelf()) << "the opening scene plays";
    EXPECT_EQ(game->InstructionText->text, instructionOf(c.levelCount));
    EXPECT_EQ(game->soundCounter, c.levelCount);
    EXPECT_FLOAT_EQ(Time::timeScale(), c.mode == 2 ? 2.0f : 1.0f);

    // Ends the opening: the double speed of Jungle returns to 1, the scene, the call button and
    // the skip button disappear, and the play objects of the entry come on.
    game->GamePlay();
    const AmbulanceLevels& e = entry(c.levelCount);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_TRUE(ads->TimeCount) << "the countdown runs";
    EXPECT_TRUE(music(c.levelCount).activeSelf());
    EXPECT_TRUE(game->VehicleMinimap->activeSelf());
    EXPECT_FALSE(game->InstructionPannel->activeSelf());
    EXPECT_FALSE(e.CallButton->activeSelf());
    EXPECT_FALSE(e.CutScene->activeSelf());
    EXPECT_FALSE(game->skipbutton->activeSelf());
    EXPECT_TRUE(e.GamePlayObject->activeSelf());
    EXPECT_TRUE(e.WayToPick->activeSelf());

    // On foot the level begins at work step 1, with the robot, its camera and a work zone. Driving
    // begins at step 0, with a newly placed ambulance and an accident zone. The two branches check
    // that nothing of the other kind is left showing.
    if (c.onFoot) {
        EXPECT_EQ(game->WorkingCount, 1);
        EXPECT_EQ(game->WorkingText->text, walkLineOf(c.levelCount));
        EXPECT_TRUE(robot->activeSelf());
        EXPECT_TRUE(near(robot->transform().position(), startOf(c.levelCount)));
        EXPECT_TRUE(sameRotation(robot->transform().rotation(), e.VehiclePoint->transform().rotation()));
        EXPECT_TRUE(game->PlayerCamera->activeSelf());
        EXPECT_TRUE(game->PlayerCanvas->activeSelf());
        EXPECT_TRUE(game->TouchPad->activeSelf());
        EXPECT_FALSE(game->VehicleCamera->activeSelf());
        GameObject* zone = onlyWithTag(*world, "WorkingCollider");
        ASSERT_TRUE(zone);
        EXPECT_TRUE(near(zone->transform().position(), firstWorkOf(c.levelCount)));
        EXPECT_EQ(robotArrow->target.get(), &zone->transform());
        // Entry 3 opens with the camera at -130 degrees, the other on-foot entries at -90.
        EXPECT_FLOAT_EQ(orbit->horizontalAngle, c.levelCount == 3 ? -130.0f : -90.0f);
        EXPECT_FLOAT_EQ(orbit->verticalAngle, -15.0f);
        EXPECT_EQ(game->Ambulance.get(), sceneAmbulance) << "on foot the scene's ambulance stays";
    } else {
        EXPECT_EQ(game->WorkingCount, 0);
        EXPECT_EQ(game->WorkingText->text, driveLineOf(c.levelCount));
        EXPECT_FALSE(robot->activeSelf());
        EXPECT_TRUE(game->VehicleCamera->activeSelf());
        EXPECT_TRUE(game->VehicleCanvas->activeSelf());
        EXPECT_FALSE(game->PlayerCamera->activeSelf());
        GameObject* ambulance = game->Ambulance.get();
        ASSERT_TRUE(ambulance);
        EXPECT_NE(ambulance, sceneAmbulance) << "the ambulance just placed, not the scene's";
        EXPECT_EQ(ambulance->name(), "Ambulance2(Clone)") << "the chosen ambulance";
        EXPECT_TRUE(near(ambulance->transform().position(), startOf(c.levelCount)));
        EXPECT_TRUE(sameRotation(ambulance->transform().rotation(), e.VehiclePoint->transform().rotation()));
        // The flying controller has to follow the new ambulance; if it kept the scene's one,
        // take-off would start from a vehicle the player is not driving.
        EXPECT_EQ(fly->MianGroundAmbulance.get(), ambulance);
        GameObject* accident = onlyWithTag(*world, "PickCollider");
        ASSERT_TRUE(accident);
        EXPECT_EQ(game->AfterIntPickCollider.get(), accident);
        EXPECT_TRUE(near(accident->transform().position(), accidentOf(c.levelCount)));
        auto* controller = ambulance->GetComponent<AmbulanceController>();
        ASSERT_TRUE(controller && controller->Arrow);
        auto* arrow = controller->Arrow->GetComponent<AmbulanceArrow>();
        ASSERT_TRUE(arrow);
        EXPECT_EQ(arrow->target.get(), &accident->transform());
        EXPECT_EQ(onlyWithTag(*world, "WorkingCollider"), nullptr);
    }
    // Checked for both kinds of level: the instrument picture belongs to entry 0 alone.
    EXPECT_EQ(game->instrumentBt->sprite == instrumentImg, c.levelCount == 0);
}

INSTANTIATE_TEST_SUITE_P(RescueLevelStart, EveryLevel, ::testing::ValuesIn(allLevels()),
                         [](const auto& p) {
                             // Names the cases City0 to City9 and Jungle0 to Jungle9. GoogleTest
                             // needs these suffixes to be unique and made of letters, digits or
                             // underscores.
                             return std::string(p.param.mode == 1 ? "City" : "Jungle") +
                                    std::to_string(p.param.stored);
                         });

using RescueLevelStart = PlayWorld;

TEST_F(RescueLevelStart, TheFirstFrameLogsTheStartEventHidesTheMediumBannerAndShowsTheSmallOne) {
    store(1, 0);
    PlayerPrefs::SetString("Mode_Name", "Rescue");
    buildPlayScene();
    ASSERT_TRUE(ads->IsSmallBannerReady());
    // The driving preset and the sleep setting are first put on values the level does not use, so
    // the checks after the start prove that it sets both itself.
    VehiclePresets::setGlobal(VehicleBehaviourType::Drift);
    Screen::setSleepTimeout(SleepTimeout::SystemSetting);
    // A frame passes with the scene built but the level not started: there may be no event and no
    // registered instance yet.
    frames(1);
    EXPECT_EQ(events("Current_Mode_Rescue_Level_0"), 0) << "nothing before the mode set-up enables it";
    EXPECT_FALSE(GameManager::instance);

    // The ad counters are read before and after, so calls made while the scene was being built do
    // not count.
    const AdCalls before = AdCalls::now();
    startLevel();
    EXPECT_EQ(events("Current_Mode_Rescue_Level_0"), 1);
    EXPECT_EQ(Log::count("Current_Mode_Rescue_Level_0"), 1) << "and on the debug log";
    const AdCalls ad = AdCalls::now().since(before);
    EXPECT_EQ(ad.mediumHides, 1);
    EXPECT_EQ(ad.smallShows, 1);
    EXPECT_EQ(VehiclePresets::global(), VehicleBehaviourType::SemiArcade);
    EXPECT_EQ(Screen::sleepTimeout(), SleepTimeout::NeverSleep);
    frames(1);
    // Finds the small banner by its unit id and not by its place in the list; if it is missing the
    // flag stays false and the check fails.
    bool smallAtTop = false;
    for (const auto& b : net().banners())
        if (b.unitId == ads->ADMOB_ID.ADMOB_BANNER_AD_ID) smallAtTop = b.position == AdPosition::Top;
    EXPECT_TRUE(smallAtTop);
}

TEST_F(RescueLevelStart, WithoutNetworkAtTheFirstFrameNoSmallBannerIsShownOrLoaded) {
    store(2, 0);
    buildPlayScene();
    // The connection is cut after the scene is built and before the level starts, so the level's
    // own check at its start has to notice it.
    Network::setInternetReachability(NetworkReachability::NotReachable);
    const AdCalls before = AdCalls::now();
    startLevel();
    const AdCalls ad = AdCalls::now().since(before);
    EXPECT_EQ(ad.smallShows, 0);
    EXPECT_EQ(ad.smallLoads, 0);
    // The event is logged without a network too. It carries the number within the mode, so this
    // Jungle level reports 0 although its entry is 10.
    EXPECT_EQ(events("Current_Mode__Level_0"), 1) << "an empty mode name leaves that part empty";
}

TEST_F(RescueLevelStart, JungleOpensAtDoubleSpeedAndSkipOpensTheInstructionPanelAfterATick) {
    store(2, 3);
    buildPlayScene();
    startLevel();
    ASSERT_EQ(game->LevelCount, 13);
    EXPECT_EQ(levelLabel->text, "4");
    EXPECT_FLOAT_EQ(Time::timeScale(), 2.0f);
    EXPECT_TRUE(music(13).activeSelf()) << "the Jungle level's music plays from the opening";
    EXPECT_EQ(orbit->target.get(), robot);
    frames(30);
    EXPECT_FLOAT_EQ(Time::timeScale(), 2.0f) << "until skip or play";

    game->skip();
    const AmbulanceLevels& e = entry(13);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_TRUE(game->VehicleCamera->activeSelf()) << "a driving level";
    EXPECT_FALSE(game->PlayerCamera->activeSelf());
    EXPECT_FALSE(e.CutScene->activeSelf());
    EXPECT_FALSE(e.CallButton->activeSelf());
    EXPECT_FALSE(game->skipbutton->activeSelf());
    // Emptied so that the text found later must have been written when the panel opens, not left
    // over from the level start.
    game->InstructionText->text.clear();

    // The two runs end at 0.1 and 0.15 seconds, on either side of the 0.12 second delay.
    world->runSeconds(0.1, kFrame);
    EXPECT_FALSE(game->InstructionPannel->activeSelf()) << "0.12 seconds later, not before";
    world->runSeconds(0.05, kFrame);
    EXPECT_TRUE(game->InstructionPannel->activeSelf());
    EXPECT_TRUE(e.levelinstructionsound->activeSelf());
    EXPECT_EQ(game->InstructionText->text, instructionOf(13));
}

TEST_F(RescueLevelStart, SkipOnAnOnFootLevelShowsTheRobotsCamera) {
    // Entry 3 is one of the on-foot levels, so skip has to choose the other camera than in the
    // Jungle test above.
    store(1, 3);
    buildPlayScene();
    startLevel();
    game->skip();
    EXPECT_TRUE(game->PlayerCamera->activeSelf());
    EXPECT_FALSE(game->VehicleCamera->activeSelf());
}

// Stored values no screen writes: the controller plays what Progress falls
// back to and never reads past a list.
TEST_F(RescueLevelStart, StoredValuesOutOfRangeFallBackWithoutReadingPastAList) {
    // Each row puts one key out of range and keeps the other two valid, which is why exactly one
    // "outside" line is expected per row. The expected entry and event show the value that
    // replaced it, for example 42 becoming 9.
    struct Case {
        const char* what;
        int mode, level, vehicle;
        int levelCount;
        const char* event;
    } cases[] = {
        {"Mode 7 reads as City", 7, 2, 0, 2, "Current_Mode__Level_2"},
        {"CurrentLevel 42 is the last level", 1, 42, 0, 9, "Current_Mode__Level_9"},
        {"CurrentVehicle 9 is ambulance 0", 1, 0, 9, 0, "Current_Mode__Level_0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every row starts from a restarted game, since a log line or static left by the row
        // before would spoil the counts of 1.
        restartGame();
        clearStatics();
        PlayerPrefs::SetInt("Mode", c.mode);
        PlayerPrefs::SetInt("CurrentLevel", c.level);
        PlayerPrefs::SetInt("CurrentVehicle", c.vehicle);
        buildPlayScene();
        startLevel();
        EXPECT_EQ(game->LevelCount, c.levelCount);
        EXPECT_EQ(events(c.event), 1);
        EXPECT_EQ(Log::count("outside"), 1) << "one line for the stored value";
        game->GamePlay();
        // Only driving levels place an ambulance. The rows play entries 2, 9 and 0, which are all
        // driving levels, so the name is checked each time.
        if (!GameManager::isOnFootLevel(c.levelCount)) {
            ASSERT_TRUE(game->Ambulance);
            EXPECT_EQ(game->Ambulance->name(), "Ambulance0(Clone)");
        }
        EXPECT_EQ(game->VehicleCount, 0);
        EXPECT_TRUE(Log::contains("VEHICLE COUNT0"));
        analytics.clear();
    }
}

TEST_F(RescueLevelStart, AShortAuthoredListIsReportedAndSkippedNeverIndexed) {
    // Level 5 and vehicle 3 are valid stored values, so Progress has nothing to correct; it is the
    // lists that are too short. Entry 5 and vehicle 3 both lie past lists of 2.
    store(1, 5);
    PlayerPrefs::SetInt("CurrentVehicle", 3);
    buildPlayScene(/*entries=*/2, /*vehicles=*/2);
    // Leaves indices 0 to 3, so the music of level 5 is missing as well.
    game->Audios.resize(4);
    startLevel();
    EXPECT_EQ(game->LevelCount, 5);
    EXPECT_EQ(levelLabel->text, "6");
    EXPECT_TRUE(Log::contains("no level entry for LevelCount 5 (the level list has 2)"));

    game->GamePlay();
    EXPECT_TRUE(Log::contains("Vehicles[3] does not exist (the list has 2)"));
    EXPECT_TRUE(Log::contains("Audios[5] does not exist (the list has 4)"));
    EXPECT_EQ(game->Ambulance.get(), sceneAmbulance) << "no ambulance placed, the old one kept";
    // Play starts all the same: a missing entry, vehicle or track costs its own part and leaves
    // the countdown and the normal speed in place.
    EXPECT_TRUE(ads->TimeCount);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    // The later steps also look up the missing entry. They must get through without it, and no
    // hospital zone may appear.
    game->skip();
    game->Hospital();
    EXPECT_FALSE(game->AfterIntDropCollider);
    frames(1);
}

TEST_F(RescueLevelStart, TheSirenAndItsLightsToggleAndASecondPressRestoresThem) {
    store(1, 1);
    buildPlayScene();
    startLevel();
    AudioSource* siren = game->ambulanceSoundClip.get();
    ASSERT_FALSE(siren->isPlaying());

    // One method does both: it turns sound, button picture and lights on together and, at the next
    // call, off together.
    game->AmbulanceSound();
    EXPECT_TRUE(siren->isPlaying());
    EXPECT_EQ(game->ambulanceBt->sprite, soundOn);
    EXPECT_TRUE(sceneLights->activeSelf());

    game->AmbulanceSound();
    EXPECT_FALSE(siren->isPlaying());
    EXPECT_EQ(game->ambulanceBt->sprite, soundOff);
    EXPECT_FALSE(sceneLights->activeSelf());
}

TEST_F(RescueLevelStart, NextMusicWrapsWithinTheModeAndTheFirstPressStopsThePlayMusic) {
    // The rows hold the track after the first press and the step past the last one. City stored 4
    // plays track 4, then 5, and goes from 9 to 0. Jungle stored 4 plays 14, then 15, and goes
    // from 19 back to 10, not to 0.
    struct Case {
        int mode, stored, firstNext, wrapFrom, wrapTo;
    } cases[] = {{1, 4, 5, 9, 0}, {2, 4, 15, 19, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        restartGame();
        clearStatics();
        store(c.mode, c.stored);
        buildPlayScene();
        startLevel();
        game->GamePlay();
        // Remembered before the press, because ShuffleSound moves soundCounter on and the old
        // track must still be checked for silence.
        const int playing = game->soundCounter;
        ASSERT_TRUE(music(playing).activeSelf());
        game->ShuffleSound();
        EXPECT_FALSE(music(playing).activeSelf());
        EXPECT_EQ(game->soundCounter, c.firstNext);
        EXPECT_TRUE(music(c.firstNext).activeSelf());

        // Jumps to the last track of the mode by hand. Both sides are changed together, so that
        // again a single track is active and soundCounter points at it, the state ShuffleSound
        // works from.
        music(c.firstNext).SetActive(false);
        game->soundCounter = c.wrapFrom;
        music(c.wrapFrom).SetActive(true);
        game->ShuffleSound();
        EXPECT_EQ(game->soundCounter, c.wrapTo);
        EXPECT_TRUE(music(c.wrapTo).activeSelf());
        EXPECT_FALSE(music(c.wrapFrom).activeSelf());
    }
}

TEST_F(RescueLevelStart, HospitalPlacesTheZoneAtTheEntrysPoint) {
    store(1, 4);
    buildPlayScene();
    startLevel();
    // Called straight after the start, without GamePlay: placing the zone needs just the current
    // entry.
    game->Hospital();
    GameObject* zone = game->AfterIntDropCollider.get();
    ASSERT_TRUE(zone);
    EXPECT_EQ(zone->tag(), "DropCollider");
    EXPECT_TRUE(near(zone->transform().position(), hospitalOf(4)));
    EXPECT_TRUE(sameRotation(zone->transform().rotation(), entry(4).HospitalPoint->transform().rotation()));
}

TEST_F(RescueLevelStart, TheParkedVehicleRewardReplacesTheAmbulanceInPlace) {
    store(1, 0);
    buildPlayScene();
    startLevel();
    game->GamePlay();
    GameObject* old = game->Ambulance.get();
    // An odd position and heading away from the level's start point, so the new ambulance must
    // take over the old one's present pose.
    old->transform().setPositionAndRotation({12.5f, 0.25f, -7.0f}, quatFromEuler({0.0f, 33.0f, 0.0f}));

    // Another reward target is already set. The targets are separate static flags, so choosing the
    // ambulance has to clear it, or one video could pay out for the wrong thing.
    AdmobAdsManager::rewardedforCitylevel = true;
    game->UnlockOnWatchVideo();
    EXPECT_TRUE(AdmobAdsManager::rewardedForAmbulanceUnlock);
    EXPECT_FALSE(AdmobAdsManager::rewardedforCitylevel) << "the other targets are cleared";
    EXPECT_TRUE(rewardPanel->activeSelf());

    VehilcePlacedInCityScript::VehicleIndex = 3;
    // A handle turns false once its object is gone, so it can be asked after the removal, when the
    // plain pointer may no longer be used.
    const Handle<GameObject> oldHandle(old);
    game->GiveAmbulance();
    GameObject* given = game->Ambulance.get();
    ASSERT_TRUE(given);
    EXPECT_EQ(given->name(), "Ambulance3(Clone)");
    EXPECT_TRUE(near(given->transform().position(), {12.5f, 0.25f, -7.0f}, 1e-5f));
    EXPECT_TRUE(sameRotation(given->transform().rotation(), quatFromEuler({0.0f, 33.0f, 0.0f})));
    EXPECT_TRUE(Log::contains("Ambulance Given On Runtime!"));
    EXPECT_TRUE(oldHandle) << "removed at the end of the frame";
    frames(1);
    EXPECT_FALSE(oldHandle);

    // The index is checked before the old ambulance is removed; in the other order a bad index
    // would leave the player without a vehicle. The extra frame below would reveal a removal that
    // was merely delayed.
    VehilcePlacedInCityScript::VehicleIndex = 7;
    game->GiveAmbulance();
    EXPECT_EQ(game->Ambulance.get(), given) << "an index past the list gives nothing and keeps the ambulance";
    EXPECT_TRUE(Log::contains("Vehicles[7] does not exist"));
    frames(1);
    EXPECT_TRUE(game->Ambulance);
}

TEST_F(RescueLevelStart, TheWorkingPanelAndTheInterstitialShorthandsAskTheAdManager) {
    store(1, 0);
    buildPlayScene();
    startLevel();
    AdCalls before = AdCalls::now();
    game->openWorkingPanel();
    EXPECT_TRUE(game->Workingpannel->activeSelf());
    EXPECT_EQ(AdCalls::now().since(before).mediumShows, 1);

    before = AdCalls::now();
    game->showInterstitialAndReload();
    EXPECT_EQ(AdCalls::now().since(before).interstitialShows, 1);
    // 4.9 and then 5.1 seconds after the call, on either side of the 5 second delay. Both counts
    // are taken from the same starting point, so the 1 is the total.
    world->runSeconds(4.9, kFrame);
    EXPECT_EQ(AdCalls::now().since(before).interstitialLoads, 0);
    world->runSeconds(0.2, kFrame);
    EXPECT_EQ(AdCalls::now().since(before).interstitialLoads, 1) << "\"LoadInter\" 5 seconds later";
}

TEST_F(RescueLevelStart, TheModeSetUpStartsTheRescueLevelOrSwitchesToTheStuntObjects) {
    // Mode 1 stands for the rescue modes and mode 3 is Mega Ramp. The stored level is 1 in both,
    // so a LevelCount of 1 shows that the rescue controller read it.
    for (int mode : {1, 3}) {
        SCOPED_TRACE(mode);
        restartGame();
        clearStatics();
        store(mode, 1);
        buildPlayScene();
        // Stays inactive while its references are filled in. Switching it on registers the
        // instance at once, so everything it uses has to be in place by then.
        GameObject& setup = hidden("ModeSetUp");
        auto* check = setup.AddComponent<CheckForMode>();
        check->managerScript = game;
        check->pauseBt = &hidden("PauseButton");
        check->timer = &hidden("Countdown");
        // The ramp starts shown and the rescue objects hidden, the reverse of what mode 1 needs,
        // so that mode has to switch both. For mode 3 the real changes are the city going off and
        // the pause button and timer coming on.
        GameObject& ramp = shown("MegaRampThings");
        GameObject& rescue = hidden("CityJungleThings");
        check->megaRampThings = {&ramp};
        check->cityJungle = {&rescue};
        check->city = &shown("City");
        check->stuntSky = std::make_shared<Material>("StuntSky");
        check->rescueSky = std::make_shared<Material>("RescueSky");
        setup.SetActive(true);
        EXPECT_EQ(CheckForMode::instance.get(), check);
        frames(2);

        const bool stunt = mode == 3;
        EXPECT_EQ(ramp.activeSelf(), stunt);
        EXPECT_EQ(rescue.activeSelf(), !stunt);
        EXPECT_EQ(check->city->activeSelf(), !stunt);
        EXPECT_EQ(check->pauseBt->activeSelf(), stunt);
        EXPECT_EQ(check->timer->activeSelf(), stunt);
        // Compares the material objects themselves, so each mode must install its own sky.
        EXPECT_EQ(world->system<RenderSystem>().settings().skybox, stunt ? check->stuntSky : check->rescueSky);
        EXPECT_EQ(game->enabled(), !stunt);
        EXPECT_EQ(GameManager::instance.get(), stunt ? nullptr : game) << "the rescue level starts only off Mega Ramp";
        // In Mega Ramp the rescue controller is disabled and never reads the stored level, so the
        // count stays at 0.
        EXPECT_EQ(game->LevelCount, stunt ? 0 : 1);
    }
}
