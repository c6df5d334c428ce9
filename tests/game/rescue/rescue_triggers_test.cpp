// The robot's and the ambulances' trigger zones and the small behaviours
// that keep the arrows, the minimap and the touch controls in line.
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "game/rescue/AssignMapTarget.h"
#include "game/rescue/HitAnimal.h"
#include "game/rescue/Hitcar.h"
#include "game/scenes/CutScene4.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "game/rescue/JoystickBindingOnOff.h"
#include "game/rescue/LookAtPatient.h"
#include "game/rescue/MapCheck.h"
#include "game/rescue/MapIconCheck.h"
#include "game/rescue/Movement.h"
#include "game/rescue/SetRoboPos.h"
#include "game/rescue/VehicleCamPos.h"
#include "game/stunt/StuntGameManager.h"
#include "packages/character/ThirdPersonController.h"
#include "packages/minimap/MapMarker.h"
#include "packages/vehicle/VehicleController.h"
#include "rescue_triggers_fixture.h"

#include <glm/gtc/epsilon.hpp>

using namespace engine;
using namespace packages;
using namespace game;

namespace {

// Compares each axis on its own with a tolerance of 1e-4, so a pose that passed through parent
// transforms still matches, while a miss on a single axis fails.
bool near(const glm::vec3& a, const glm::vec3& b) { return glm::all(glm::epsilonEqual(a, b, 1e-4f)); }
// A quaternion and its negation describe the same turn, hence the absolute value. For unit
// quaternions the dot product is the cosine of half the angle between them, so the limit of 1 -
// 1e-5 lets through about half a degree.
bool sameTurn(const glm::quat& a, const glm::quat& b) { return std::abs(glm::dot(a, b)) > 1.0f - 1e-5f; }

// Ads are detected by counting these texts in the log. They must match the logged wording exactly,
// or the checks that expect zero ads would pass without proving anything.
constexpr const char* kInterstitialShow = "GG >> Admob:iad:ShowCall";
constexpr const char* kMediumBannerShow = "GG >> Admob:MediumBanner:ShowCall";

using RescueTriggers = RescueFixture;

}  // namespace

// ------------------------------------------------------------ working zones

TEST_F(RescueTriggers, WorkingZoneFirstEntryHandsTheStepOverAndAUsedZoneDoesNothing) {
    setLevel(0, 1);
    auto* walker = robot->gameObject().AddComponent<ThirdPersonController>();
    // Switched on beforehand so that the false expected below can only come from entering the
    // zone.
    walker->setFlyMode(true);
    BoxCollider& z = zone("WorkingCollider", {5.0f, 0.0f, 7.0f});

    robot->OnTriggerEnter(z);
    // The used mark sits on the zone's own component, so a different zone still gets its first
    // entry.
    EXPECT_TRUE(z.gameObject().GetComponent<WorkingCheck>()->once);
    EXPECT_FALSE(marker(z)->activeSelf()) << "the zone's marker goes";
    EXPECT_FALSE(walker->flyMode) << "fly mode is switched off";
    EXPECT_FALSE(game->PlayerCanvas->activeSelf());
    EXPECT_FALSE(joystick->inputEnabled());
    EXPECT_EQ(instructionText->text, "Pull the door") << "the step's zone entry ran";

    // Back in the zone after the step: nothing happens a second time.
    game->PlayerCanvas->SetActive(true);
    // Everything the first entry changed is put back to a value it would change again, so a
    // repeated run would show in at least one of the four checks below.
    joystick->setInputEnabled(true);
    walker->setFlyMode(true);
    instructionText->text = "unchanged";
    robot->OnTriggerEnter(z);
    EXPECT_TRUE(game->PlayerCanvas->activeSelf());
    EXPECT_TRUE(joystick->inputEnabled());
    EXPECT_TRUE(walker->flyMode);
    EXPECT_EQ(instructionText->text, "unchanged");
}

// The trigger callbacks are called directly, with no physics step between them, so whether the
// robot is held depends only on the state of the stick and of PlayerCanvas at each call.
TEST_F(RescueTriggers, AWorkingZoneHoldsTheRobotWhileItWorksAndLetsItWalkOutAfter) {
    BoxCollider& z = zone("WorkingCollider", {5.0f, 1.0f, 7.0f});
    // A turn well away from the default makes the rotation check meaningful: a robot that was only
    // moved and not turned would fail it.
    z.gameObject().transform().setEulerAngles({0.0f, 135.0f, 0.0f});
    robot->transform().setPosition({4.0f, 0.0f, 6.0f});

    robot->OnTriggerEnter(z);  // the controls go off while the step's action plays
    robot->OnTriggerStay(z);
    EXPECT_TRUE(near(robot->transform().position(), {5.0f, 1.0f, 7.0f}));
    EXPECT_TRUE(sameTurn(robot->transform().rotation(), z.gameObject().transform().rotation()));

    // The next step hands the stick back: the used zone no longer holds the robot.
    game->PlayerCanvas->SetActive(true);
    joystick->setInputEnabled(true);
    // One unit past the zone's centre on x and z, so a pull back to (5, 1, 7) could not go
    // unnoticed.
    robot->transform().setPosition({6.0f, 0.0f, 8.0f});
    robot->OnTriggerStay(z);
    EXPECT_TRUE(near(robot->transform().position(), {6.0f, 0.0f, 8.0f}));

    // Hidden controls (a panel or an action under way) hold it again.
    game->PlayerCanvas->SetActive(false);
    // The stick is still enabled at this point, so this shows that a hidden PlayerCanvas is enough
    // on its own to hold the robot.
    robot->OnTriggerStay(z);
    EXPECT_TRUE(near(robot->transform().position(), {5.0f, 1.0f, 7.0f}));
}

TEST_F(RescueTriggers, WorkingZoneWithoutItsCheckIsIgnoredWithOneLine) {
    // Made under another tag because the fixture's working zones come with a WorkingCheck, which
    // this case has to do without.
    BoxCollider& z = zone("Untagged");
    z.gameObject().setTag("WorkingCollider");  // tagged by hand, without a WorkingCheck
    robot->OnTriggerEnter(z);
    EXPECT_TRUE(game->PlayerCanvas->activeSelf());
    EXPECT_TRUE(joystick->inputEnabled());
    EXPECT_EQ(Log::count("has no WorkingCheck"), 1);
}

TEST_F(RescueTriggers, NewWorkingZoneRemovesThePreviousAtOnceAndTakesBothArrows) {
    BoxCollider& first = zone("WorkingCollider", {1.0f, 0.0f, 0.0f});
    game->newWorkingCollider = &first.gameObject();
    // A handle turns false when its object is destroyed, which a plain reference can't show. Once
    // the second zone exists, `first` refers to a removed object and must not be used.
    Handle<GameObject> firstZone = &first.gameObject();

    // No trigger callback is called here: bringing up the new zone is by itself enough to remove
    // the recorded one and turn the arrows.
    BoxCollider& second = zone("WorkingCollider", {9.0f, 0.0f, 0.0f});
    EXPECT_FALSE(firstZone) << "removed at once, not at the end of the frame";
    EXPECT_EQ(arrowTarget(robot->Arrow.get()), &second.gameObject().transform());
    EXPECT_EQ(arrowTarget(ambulance->Arrow.get()), &second.gameObject().transform());

    // The current zone switched off and on again is not its own predecessor.
    game->newWorkingCollider = &second.gameObject();
    // Switching the zone on again repeats its start-up work while it is itself recorded as the
    // current zone. Without a comparison against itself it would remove itself as the previous
    // one.
    second.gameObject().SetActive(false);
    second.gameObject().SetActive(true);
    EXPECT_FALSE(second.destroyed());

    // Without an ambulance only the robot's arrow turns.
    game->Ambulance = nullptr;
    Handle<GameObject> secondZone = &second.gameObject();
    BoxCollider& third = zone("WorkingCollider");
    EXPECT_FALSE(secondZone);
    EXPECT_EQ(arrowTarget(robot->Arrow.get()), &third.gameObject().transform());
    // Only the game's link to the ambulance was cleared. The fixture still reaches the ambulance,
    // so its arrow can be read to show that it was left alone.
    EXPECT_NE(arrowTarget(ambulance->Arrow.get()), &third.gameObject().transform());
}

// --------------------------------------------------------- hospital arrival

TEST_F(RescueTriggers, RobotAtTheHospitalCompletesAtOnceOrAfterTheEndPropOnLevels15And17) {
    struct Case {
        int level;
        bool carriedIn;
    };
    // On levels 15 and 17 the result waits for the end prop, while 4 and 11 stand for levels that
    // complete at once. The one flag therefore flips each immediate expectation: panel, stick,
    // touch button and patient.
    for (const Case c : {Case{15, true}, Case{17, true}, Case{4, false}, Case{11, false}}) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        setLevel(c.level, 3);
        // The cases share one world, so the panel, stick and button are reset here. Otherwise the
        // open panel left by level 15 would spoil the start of level 17.
        completePanel->SetActive(false);
        joystick->setInputEnabled(true);
        touchButton->setPressBindingEnabled(true);
        robot->patient[static_cast<size_t>(c.level)]->SetActive(true);
        BoxCollider& z = zone("DropCollider");
        Handle<GameObject> hospital = &z.gameObject();

        robot->OnTriggerEnter(z);
        EXPECT_EQ(completePanel->activeSelf(), !c.carriedIn);
        EXPECT_EQ(joystick->inputEnabled(), !c.carriedIn);
        EXPECT_EQ(touchButton->pressBindingEnabled(), !c.carriedIn);
        EXPECT_EQ(robot->patient[static_cast<size_t>(c.level)]->activeSelf(), !c.carriedIn);
        // Unlike a replaced working zone, the hospital zone is checked only after a frame has
        // passed, which leaves room for a removal that waits for the frame's end.
        frames(1);
        EXPECT_FALSE(hospital) << "the zone is removed";
        if (!c.carriedIn) continue;
        EXPECT_EQ(instructionText->text, "Cut the door") << "the step's end prop runs at once";
        // The delay is bracketed: one frame plus 3.4 s is still short of 3.5 s, and the further
        // 0.15 s below takes the clock past it.
        seconds(3.4);
        EXPECT_FALSE(completePanel->activeSelf()) << "not before 3.5 s";
        EXPECT_FALSE(joystick->inputEnabled());
        EXPECT_FALSE(touchButton->pressBindingEnabled());
        seconds(0.15);
        EXPECT_TRUE(completePanel->activeSelf());
    }
}

TEST_F(RescueTriggers, AmbulanceAtTheHospitalCompletesTheLevelAndRemovesTheZone) {
    setLevel(5, 7);
    BoxCollider& z = zone("DropCollider");
    Handle<GameObject> hospital = &z.gameObject();
    ambulance->OnTriggerEnter(z);
    EXPECT_TRUE(completePanel->activeSelf());
    frames(1);
    EXPECT_FALSE(hospital);
}

TEST_F(RescueTriggers, AnAmbulanceOfSeveralCollidersCompletesTheLevelOnce) {
    setLevel(5, 7);
    auto* rb = ambulance->gameObject().GetComponent<Rigidbody>();
    // A kinematic body isn't moved by gravity or contacts, so the ambulance stays exactly where
    // the test puts it.
    rb->setIsKinematic(true);
    // Two colliders on children of one rigidbody each report their own entry, so a single arrival
    // can call the ambulance's trigger code twice.
    for (const float z : {-1.0f, 1.0f}) {
        GameObject& part = obj("BodyPart", &ambulance->gameObject());
        part.transform().setLocalPosition({0.0f, 0.5f, z});
        part.AddComponent<BoxCollider>();
    }
    // It starts well away from the zone, so the later move counts as an entry. The zero count
    // after two frames proves that nothing had completed before it.
    ambulance->transform().setPosition({0.0f, 0.0f, 40.0f});
    zone("DropCollider").gameObject().transform().setLocalScale({6.0f, 4.0f, 8.0f});
    frames(2);
    EXPECT_EQ(Log::count("Success_Level_"), 0);
    // Moved in one jump rather than driven in, so that both parts cross into the zone in the same
    // physics step, before a removal at the frame's end could stop the second one.
    ambulance->transform().setPosition({0.0f, 0.0f, 0.0f});
    frames(3);
    EXPECT_TRUE(completePanel->activeSelf());
    EXPECT_EQ(Log::count("Success_Level_"), 1) << "both body parts enter in the same step";
}

TEST_F(RescueTriggers, HospitalWithoutAResultControllerSaysSoAndGoesOn) {
    // With no instance to open the result panel, the robot's entry has to get by with a single log
    // line instead of using the null pointer.
    Ui_Handler::instance = nullptr;
    BoxCollider& z = zone("DropCollider");
    robot->OnTriggerEnter(z);
    EXPECT_EQ(Log::count("no result controller"), 1);
}

// --------------------------------------------------------------- checkpoints

TEST_F(RescueTriggers, CheckpointsFireOnceAndTheirEffectGoesAfterTwoSeconds) {
    struct Case {
        const char* who;
        bool byRobot;
    };
    for (const Case c : {Case{"robot", true}, Case{"ambulance", false}}) {
        SCOPED_TRACE(c.who);
        // Robot and ambulance each have their own effect object. The other one is checked too, so
        // mixing up the two would fail in both cases.
        GameObject* particles = c.byRobot ? game->checkpointforrobotParticles.get() : game->checkpointParticles.get();
        GameObject* other = c.byRobot ? game->checkpointParticles.get() : game->checkpointforrobotParticles.get();
        BoxCollider& z = zone("CheckPoint");
        if (c.byRobot)
            robot->OnTriggerEnter(z);
        else
            ambulance->OnTriggerEnter(z);
        // With its collider off the checkpoint can't be entered again, and this is what makes it
        // fire once.
        EXPECT_FALSE(z.enabled()) << "the checkpoint's collider is off";
        EXPECT_FALSE(marker(z)->activeSelf());
        EXPECT_TRUE(z.gameObject().transform().GetChild(1)->gameObject().activeSelf());
        EXPECT_TRUE(particles->activeSelf());
        EXPECT_FALSE(other->activeSelf());
        // 1.9 s is just before the two seconds are up, and 0.2 s more makes 2.1 s, just after.
        seconds(1.9);
        EXPECT_TRUE(particles->activeSelf());
        seconds(0.2);
        EXPECT_FALSE(particles->activeSelf());
    }
}

TEST_F(RescueTriggers, StayingByTheCutterTakesItAlongAndThePlacingZoneShowsItsButton) {
    robot->transform().setPosition({10.0f, 0.0f, 0.0f});
    BoxCollider& cutter = zone("Cutter", {11.0f, 0.5f, 0.0f});
    robot->OnTriggerStay(cutter);
    // Taking a new parent must keep the world position. If the local values were kept instead, an
    // unturned robot at x = 10 would carry the cutter off to x = 21.
    EXPECT_EQ(cutter.gameObject().transform().parent(), &robot->transform());
    EXPECT_TRUE(near(cutter.gameObject().transform().position(), {11.0f, 0.5f, 0.0f})) << "where it lay";

    BoxCollider& placing = zone("VlcCollider");
    robot->OnTriggerEnter(placing);
    EXPECT_FALSE(game->VlcButton->activeSelf()) << "entering alone shows nothing";
    robot->OnTriggerStay(placing);
    EXPECT_TRUE(game->VlcButton->activeSelf());
}

// ----------------------------------------------------------- accident arrival

TEST_F(RescueTriggers, GroundAmbulanceAtTheAccidentLetsTheRobotOutBesideIt) {
    setLevel(4, 0);
    auto* car = ambulance->gameObject().AddComponent<VehicleController>();
    // The parking flag and the objects below start in the opposite state to the one expected, so
    // each check shows a change made by the arrival.
    ambulance->PickParking = true;
    game->Player->SetActive(false);
    game->PlayerCamera->SetActive(false);
    game->TouchPad->SetActive(false);
    BoxCollider& z = zone("PickCollider");
    Handle<GameObject> accident = &z.gameObject();

    ambulance->OnTriggerEnter(z);
    const Transform& pick = *game->level()->vehiclePickPoint;
    EXPECT_TRUE(near(ambulance->transform().position(), pick.position()));
    EXPECT_TRUE(sameTurn(ambulance->transform().rotation(), pick.rotation()));
    EXPECT_TRUE(ambulance->gameObject().GetComponent<Rigidbody>()->isKinematic());
    EXPECT_FALSE(car->canControl) << "the player no longer drives it";
    EXPECT_FALSE(game->VehicleCamera->activeSelf());
    EXPECT_FALSE(game->VehicleCanvas->activeSelf());
    EXPECT_TRUE(game->Player->activeSelf());
    // PlayerPoint is read after the call, so the robot has to stand where that point ends up once
    // the ambulance is parked, not where it was on entry.
    EXPECT_TRUE(near(game->Player->transform().position(), ambulance->PlayerPoint->transform().position()));
    EXPECT_TRUE(sameTurn(game->PlayerCamera->transform().rotation(), game->Player->transform().rotation()));
    EXPECT_TRUE(game->PlayerCamera->activeSelf());
    EXPECT_TRUE(game->TouchPad->activeSelf());
    EXPECT_TRUE(game->Workingpannel->activeSelf());
    EXPECT_EQ(instructionText->text, "Drive to the accident");
    EXPECT_FALSE(ambulance->PickParking);
    EXPECT_FALSE(game->VehicleMinimap->activeSelf());
    EXPECT_FALSE(game->level()->WayToPick->activeSelf());
    EXPECT_FALSE(ambulance->Arrow->activeSelf());
    // The tag and the collider are cleared within the call itself, because the object may last
    // until the end of the frame and another collider could reach it before then.
    EXPECT_EQ(z.gameObject().tag(), "Untagged");
    EXPECT_FALSE(z.enabled());
    frames(1);
    EXPECT_FALSE(accident) << "the zone is removed";
}

TEST_F(RescueTriggers, AccidentAdsFollowTheLevelAndTheNextInterstitialLoadsFiveSecondsLater) {
    readyManager();
    struct Case {
        int level;
        bool interstitial;
        bool banner;
    };
    // Levels 0, 7 and 19 show both ads, level 2 the interstitial alone, and levels 1 and 6
    // neither. Level 2 is also the one that skips the working panel.
    for (const Case c : {Case{0, true, true}, Case{2, true, false}, Case{1, false, false}, Case{6, false, false},
                         Case{7, true, true}, Case{19, true, true}}) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        Log::clear();
        setLevel(c.level, 0);
        game->Workingpannel->SetActive(false);
        // The stored count carries on from case to case, so each case compares with its own
        // starting value rather than with a fixed number.
        const int loadsBefore = PlayerPrefs::GetInt("LoadInter");
        BoxCollider& z = zone("PickCollider");
        ambulance->OnTriggerEnter(z);
        EXPECT_EQ(Log::count(kInterstitialShow), c.interstitial ? 1 : 0);
        EXPECT_EQ(Log::count(kMediumBannerShow), c.banner ? 1 : 0);
        if (c.level == 2) {
            EXPECT_FALSE(game->Workingpannel->activeSelf()) << "level 2 goes on without the working panel";
            EXPECT_EQ(game->WorkingCount, 1) << "straight to step 1";
        } else {
            EXPECT_TRUE(game->Workingpannel->activeSelf());
        }
        // 4.9 s and then 5.1 s enclose the five-second delay. Levels without an interstitial run
        // through the same wait, to show that they don't load one either.
        seconds(4.9);
        EXPECT_EQ(PlayerPrefs::GetInt("LoadInter"), loadsBefore);
        seconds(0.2);
        EXPECT_EQ(PlayerPrefs::GetInt("LoadInter"), loadsBefore + (c.interstitial ? 1 : 0));
    }
}

TEST_F(RescueTriggers, FlyingAmbulanceAtTheAccidentLandsFirstAndShowsNoAds) {
    readyManager();
    Log::clear();
    setLevel(8, 0);
    AmbulanceController& flying = makeAmbulance("FlyingAmbulance");
    flying.gameObject().AddComponent<HelicopterController>();
    flying.gameObject().transform().setPosition({30.0f, 15.0f, 30.0f});
    auto* fly = obj("FlyController").AddComponent<FlyingCarController>();
    // The controller links the two vehicles. The flight starts with the flying one active and the
    // ground one hidden, and landing must swap them before anything is parked.
    fly->MianGroundAmbulance = game->Ambulance;
    fly->MianFlyingAmbulance = &flying.gameObject();
    fly->isFly = true;
    game->flyController = fly;
    game->Ambulance->SetActive(false);
    BoxCollider& z = zone("PickCollider");

    // The flying ambulance gets the trigger, yet the checks on parking and on the robot's exit
    // read the ground ambulance, which takes over on landing.
    flying.OnTriggerEnter(z);
    EXPECT_EQ(Log::count("Trigger1"), 1);
    EXPECT_FALSE(fly->isFly) << "landed";
    EXPECT_TRUE(game->Ambulance->activeSelf());
    EXPECT_FALSE(flying.gameObject().activeSelf());
    EXPECT_TRUE(near(ambulance->transform().position(), game->level()->vehiclePickPoint->position()))
        << "then parked at the accident";
    EXPECT_TRUE(near(game->Player->transform().position(), ambulance->PlayerPoint->transform().position()))
        << "the robot gets out beside the parked ambulance";
    EXPECT_TRUE(game->Workingpannel->activeSelf());
    EXPECT_EQ(z.gameObject().tag(), "Untagged");
    EXPECT_EQ(Log::count(kInterstitialShow), 0);
    EXPECT_EQ(Log::count(kMediumBannerShow), 0);
    const int loads = PlayerPrefs::GetInt("LoadInter");
    // Longer than the five seconds after which a shown interstitial would load the next one, so a
    // load scheduled by mistake would have been counted by now.
    seconds(5.5);
    EXPECT_EQ(PlayerPrefs::GetInt("LoadInter"), loads);
}

TEST_F(RescueTriggers, AccidentWithMissingLevelContentParksWhatItCanAndSaysWhatIsMissing) {
    setLevel(0, 42);  // a step line the level doesn't have
    game->level()->vehiclePickPoint = nullptr;
    // The two gaps are handled separately: without a pick point the ambulance stays where it
    // stopped, and without a step line the text stays as it was. Each one is logged once.
    const glm::vec3 stoppedAt = ambulance->transform().position();
    instructionText->text = "before";
    BoxCollider& z = zone("PickCollider");
    ambulance->OnTriggerEnter(z);
    EXPECT_TRUE(near(ambulance->transform().position(), stoppedAt));
    EXPECT_EQ(instructionText->text, "before");
    EXPECT_EQ(Log::count("has no vehiclePickPoint"), 1);
    EXPECT_EQ(Log::count("has no step line 42"), 1);
    EXPECT_TRUE(game->Player->activeSelf()) << "the robot still gets out";
}

TEST_F(RescueTriggers, DoorsOpenAndCloseTogether) {
    for (int i = 0; i < 2; ++i) ambulance->doors.emplace_back(obj("Door" + std::to_string(i)).AddComponent<Animator>());
    // An empty entry in the list must be passed over by both calls without keeping the other doors
    // from moving.
    ambulance->doors.emplace_back(nullptr);
    ambulance->OpenDoors();
    for (int i = 0; i < 2; ++i) EXPECT_TRUE(ambulance->doors[static_cast<size_t>(i)]->GetBool("Open"));
    ambulance->CloseDoors();
    for (int i = 0; i < 2; ++i) EXPECT_FALSE(ambulance->doors[static_cast<size_t>(i)]->GetBool("Open"));
}

// ------------------------------------------------------------ parked vehicles

TEST_F(RescueTriggers, ParkedVehiclesOpenTheirPanelAndOnlyTheRewardableOnesSetTheIndex) {
    struct Case {
        VehicleType type;
        int index;
    };
    BoxCollider& ambulanceBody = *ambulance->gameObject().AddComponent<BoxCollider>();
    VehilcePlacedInCityScript::VehicleIndex = 2;
    // The index is static and carries over from row to row, so their order matters. Starting at 2,
    // FlyingAmbulance gives 1, TruckTrailer 3 and SportsCar 2, while the TukTuk and BurgerCar rows
    // expect the value already there.
    for (const Case c : {Case{VehicleType::TukTuk, 2}, Case{VehicleType::FlyingAmbulance, 1},
                         Case{VehicleType::BurgerCar, 1}, Case{VehicleType::TruckTrailer, 3},
                         Case{VehicleType::SportsCar, 2}, Case{VehicleType::TukTuk, 2}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        GameObject& parked = obj("Parked");
        auto* script = parked.AddComponent<VehilcePlacedInCityScript>();
        script->vehicleType = c.type;
        script->WatchVideoPanel = &obj("WatchVideoPanel", nullptr, false);
        BoxCollider& notTheAmbulance = zone("DrivingCar");
        script->OnTriggerEnter(notTheAmbulance);
        EXPECT_FALSE(script->WatchVideoPanel->activeSelf()) << "only the player's ambulance counts";

        script->OnTriggerEnter(ambulanceBody);
        EXPECT_TRUE(script->WatchVideoPanel->activeSelf());
        EXPECT_EQ(VehilcePlacedInCityScript::VehicleIndex, c.index);
        script->OnTriggerExit(ambulanceBody);
        EXPECT_FALSE(script->WatchVideoPanel->activeSelf());
    }
    GameObject& odd = obj("Odd");
    auto* script = odd.AddComponent<VehilcePlacedInCityScript>();
    // A value that none of the listed types has, to show that the panel doesn't open by default.
    script->vehicleType = static_cast<VehicleType>(7);
    script->WatchVideoPanel = &obj("OddPanel", nullptr, false);
    script->OnTriggerEnter(ambulanceBody);
    EXPECT_FALSE(script->WatchVideoPanel->activeSelf()) << "a type outside the list does nothing";
}

// ------------------------------------------------------------- stunt triggers

TEST_F(RescueTriggers, StuntStartAndCarsDoNothingWithoutAStuntLevel) {
    auto* animator = robot->gameObject().AddComponent<Animator>();
    BoxCollider& start = zone("start_stunt");
    robot->OnTriggerEnter(start);
    EXPECT_TRUE(animator->IsInState("StuntJump", 0)) << "the jump still plays";

    BoxCollider& car = zone("DrivingCar2");
    robot->OnTriggerEnter(car);
    EXPECT_TRUE(car.gameObject().activeSelf()) << "an opening scene's car isn't taken";
    EXPECT_FALSE(game->fadingPanel->activeSelf());
    // One line comes from the stunt start and one from the car. Both triggers look for the
    // controller on their own, and neither stops the test when it is absent.
    EXPECT_EQ(Log::count("no stunt level controller"), 2);
}

TEST_F(RescueTriggers, TouchingACarOfAStuntLevelPicksItBeforeTheTransformation) {
    auto* stunt = obj("StuntGameManager").AddComponent<StuntGameManager>();
    StuntGameManager::instance = stunt;
    GameObject& first = obj("Car1");
    stunt->mainCar = &first;
    stunt->drivingCar2 = &obj("Car2");
    stunt->drivingCar3 = &obj("Car3");
    struct Case {
        const char* tag;
        GameObject* becomes;
    };
    // The car pointers are read when the table is built, so they stay fixed while mainCar changes.
    // The first row keeps Car1, and the next two replace it with Car3 and then Car2.
    for (const Case c : {Case{"DrivingCar", &first}, Case{"DrivingCar3", stunt->drivingCar3.get()},
                         Case{"DrivingCar2", stunt->drivingCar2.get()}}) {
        SCOPED_TRACE(c.tag);
        game->fadingPanel->SetActive(false);
        BoxCollider& car = zone(c.tag);
        robot->OnTriggerEnter(car);
        EXPECT_EQ(stunt->mainCar.get(), c.becomes);
        EXPECT_TRUE(game->fadingPanel->activeSelf());
        EXPECT_FALSE(car.gameObject().activeSelf()) << "the touched car is taken away";
        EXPECT_TRUE(stunt->IsInvoking("TransformIntoCar")) << "the transformation follows 0.4 s later";
        // IsInvoking is true only while the delayed call is pending, so its turning false after
        // 0.45 s shows that the 0.4 s delay has run out.
        seconds(0.45);
        EXPECT_FALSE(stunt->IsInvoking("TransformIntoCar"));
    }

    auto* animator = robot->gameObject().AddComponent<Animator>();
    robot->OnTriggerEnter(zone("start_stunt"));
    EXPECT_TRUE(animator->IsInState("StuntJump", 0));
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(0), 1.0f);
    // Here the delay is 1.8 s: the call is still pending at 1.75 s and gone at 1.85 s.
    seconds(1.75);
    EXPECT_TRUE(stunt->IsInvoking("TransformIntoCar"));
    seconds(0.1);
    EXPECT_FALSE(stunt->IsInvoking("TransformIntoCar")) << "1.8 s after the stunt start";
}

// --------------------------------------------------------------- scene props

TEST_F(RescueTriggers, CarsHittingThePropsOfTheOpeningScenes) {
    GameObject& crash = obj("Crash");
    auto* hit = crash.AddComponent<Hitcar>();
    BoxCollider& car = zone("DrivingCar");
    auto* carAnimator = car.gameObject().AddComponent<Animator>();
    BoxCollider& other = zone("DrivingCar3");
    // A car with another tag must leave no trace. The log counts from here on build up through the
    // whole test and are never cleared.
    hit->OnTriggerEnter(other);
    EXPECT_EQ(Log::count("hit In"), 0);
    hit->OnTriggerEnter(car);
    EXPECT_EQ(Log::count("hit In"), 1);
    EXPECT_EQ(carAnimator->GetInteger("Count"), 2);

    // After City cut scene 4 has run, the crash also sounds, blows up, shows
    // the second driver and breaks the car's body.
    GameObject& scene = obj("CutScene4");
    auto* cut = scene.AddComponent<CutScene4>();
    auto* effects = scene.AddComponent<AudioSource>();
    effects->playOnAwake = false;
    cut->soundsEffectsSource = effects;
    // 800 samples at 8000 a second last 0.1 s, so the sound is still running when it is checked
    // right after the hit.
    cut->otherCrashSound = std::make_shared<AudioClip>(AudioClip{"Crash", 8000, 1, std::vector<float>(800, 0.1f)});
    cut->explosionObject = &obj("Explosion", nullptr, false);
    cut->Drivers = {&obj("Driver0", nullptr, false), &obj("Driver1", nullptr, false)};
    cut->carMat = std::make_shared<Material>("CarBody");
    cut->normalTexture = std::make_shared<Texture>("Normal", 1, 1, std::vector<std::uint8_t>{255, 255, 255, 255});
    cut->breakTexture = std::make_shared<Texture>("Broken", 1, 1, std::vector<std::uint8_t>{40, 40, 40, 255});
    seconds(0.05);  // its first frame publishes it and puts the normal body back
    EXPECT_EQ(cut->carMat->mainTexture(), cut->normalTexture);
    hit->OnTriggerEnter(car);
    EXPECT_TRUE(effects->isPlaying());
    EXPECT_TRUE(cut->explosionObject->activeSelf());
    EXPECT_FALSE(cut->Drivers[0]->activeSelf());
    EXPECT_TRUE(cut->Drivers[1]->activeSelf());
    EXPECT_EQ(cut->carMat->mainTexture(), cut->breakTexture);
    // The static pointer would outlive this test's scene, and clearing it also lets the deer be
    // hit without the cut scene's effects.
    CutScene4::instance = nullptr;

    GameObject& deer = obj("Deer");
    auto* animal = deer.AddComponent<HitAnimal>();
    // The Animation sits on a child of the car, not on the deer, so the "Death" clip is looked for
    // on the side of whatever hits the animal.
    auto* clips = marker(car)->AddComponent<Animation>();
    animal->OnTriggerEnter(car);
    EXPECT_EQ(clips->currentClip(), "Death");
    // Two hits on the crash object and this one on the deer make three, since both behaviours log
    // the same text.
    EXPECT_EQ(Log::count("hit In"), 3);
}

// ----------------------------------------------------------- small behaviours

TEST_F(RescueTriggers, PosePlacersMoversAndThePatientWatcher) {
    GameObject& spot = obj("Spot");
    spot.transform().setPosition({1.0f, 2.0f, 3.0f});
    spot.transform().setEulerAngles({0.0f, 45.0f, 0.0f});

    // Built inactive so that the target is set before the component first wakes. The pose is then
    // checked with no frame in between, so activation itself must place the object.
    GameObject& placed = obj("Placed", nullptr, false);
    placed.AddComponent<SetRoboPos>()->roboPos = &spot.transform();
    placed.SetActive(true);
    EXPECT_TRUE(near(placed.transform().position(), {1.0f, 2.0f, 3.0f}));
    EXPECT_TRUE(sameTurn(placed.transform().rotation(), spot.transform().rotation()));

    GameObject& camera = obj("Camera");
    GameObject& holder = obj("CamHolder", nullptr, false);
    auto* camPos = holder.AddComponent<VehicleCamPos>();
    camPos->cam = &camera.transform();
    camPos->camPos = &spot.transform();
    holder.SetActive(true);
    EXPECT_TRUE(near(camera.transform().position(), {1.0f, 2.0f, 3.0f}));

    GameObject& mover = obj("Mover");
    mover.AddComponent<Movement>()->movementVector = {0.0f, 0.0f, 6.0f};
    seconds(0.5);
    // 6 units a second for 0.5 s gives 3. The margin of 0.11 allows for one extra or missing frame
    // of 1/60 s, which is worth 0.1 units.
    EXPECT_NEAR(mover.transform().position().z, 3.0f, 0.11f) << "6 units a second";
    world->time().timeScale = 0.0f;
    const float stopped = mover.transform().position().z;
    frames(10);
    EXPECT_FLOAT_EQ(mover.transform().position().z, stopped) << "game time, not real time";
    world->time().timeScale = 1.0f;

    setLevel(3);
    GameObject& look = obj("LookTarget", game->level()->Patient.get());
    // Straight behind a watcher standing at the origin, so facing it means a forward vector of (0,
    // 0, -1), which a watcher that never turned would not have.
    look.transform().setPosition({0.0f, 0.0f, -20.0f});
    GameObject& watcher = obj("Watcher");
    watcher.AddComponent<LookAtPatient>();
    frames(1);
    EXPECT_TRUE(near(watcher.transform().forward(), {0.0f, 0.0f, -1.0f}));
    setLevel(30);  // no such entry: the watcher keeps its heading and says so once
    // Several frames with a single log line show that the missing level is reported once and not
    // on each update.
    frames(3);
    EXPECT_EQ(Log::count("LookAtPatient: level 30"), 1);
}

TEST_F(RescueTriggers, MinimapFollowersMarkersAndIcons) {
    Minimap* map = game->VehicleMinimap->GetComponent<Minimap>();
    GameObject& follower = obj("Follower", nullptr, false);
    follower.AddComponent<AssignMapTarget>();
    follower.SetActive(true);
    EXPECT_EQ(map->target.get(), &follower.transform());

    // The mode is changed before the second follower wakes, since the target is claimed on
    // activation. The map must then still point at the first one.
    Progress::setMode(GameMode::MegaRamp);
    GameObject& stunt = obj("StuntFollower", nullptr, false);
    stunt.AddComponent<AssignMapTarget>();
    stunt.SetActive(true);
    EXPECT_EQ(map->target.get(), &follower.transform()) << "not in Mega Ramp mode";

    for (bool mapShown : {true, false}) {
        SCOPED_TRACE(mapShown ? "map shown" : "map hidden");
        game->VehicleMinimap->SetActive(mapShown);
        GameObject& checked = obj("Checked", nullptr, false);
        auto* marker = checked.AddComponent<MapMarker>();
        marker->setEnabled(false);
        checked.AddComponent<MapCheck>();
        checked.SetActive(true);
        // The marker is decided about half a second after activation: still off at 0.45 s, and at
        // 0.55 s on only if the minimap is showing.
        seconds(0.45);
        EXPECT_FALSE(marker->enabled());
        seconds(0.1);
        EXPECT_EQ(marker->enabled(), mapShown);
    }

    GameObject& icon = obj("Icon");
    auto* iconMarker = icon.AddComponent<MapMarker>();
    icon.AddComponent<MapIconCheck>();
    // Set away from 1 so that the reset on switching the icon off can be seen.
    iconMarker->size = 3.0f;
    icon.SetActive(false);
    EXPECT_FLOAT_EQ(iconMarker->size, 1.0f);
}

TEST_F(RescueTriggers, JoystickBindingFollowsItsObject) {
    GameObject& stickObject = obj("Stick", nullptr, false);
    auto* stick = stickObject.AddComponent<VirtualJoystick>();
    // The stick starts with its input off, so the true expected after activation must come from
    // the binding component and not from a default.
    stick->setInputEnabled(false);
    stickObject.AddComponent<JoystickBindingOnOff>();
    stickObject.SetActive(true);
    EXPECT_TRUE(stick->inputEnabled());
    stickObject.SetActive(false);
    EXPECT_FALSE(stick->inputEnabled());
}
