// The autoplay's pilot presses the action buttons as a player would: a tap
// once per showing of a button, a held button kept down until the step hides
// it, nothing while the working panel is open, and a covered button not
// pressed at all: the level fails naming what covers it.
#include "app/autoplay/RescuePilot.h"
#include "engine/core/Engine.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/ui_test_scene.h"
#include "game/rescue/GameManager.h"
#include "packages/adsdk/AdNetwork.h"
#include "packages/adsdk/BannerView.h"
#include "packages/settings/Settings.h"
#include "packages/touch/TouchButton.h"
#include "packages/touch/VirtualJoystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/platform/Keyboard.h"
#include "engine/platform/Network.h"

#include <gtest/gtest.h>

using namespace app;
using namespace engine;
using namespace packages;
using namespace game;

namespace {

// What the buttons call: counts, and hides the held button once it has been
// held for two seconds, as a full gauge does.
class AutoplayProbe : public Behaviour {
public:
    int taps = 0, downs = 0, ups = 0;
    double downAt = -1, upAt = -1;
    Handle<GameObject> hideWhenFull;
    void Tap() { ++taps; }
    void Down() {
        ++downs;
        downAt = world().time().time;
    }
    void Up() {
        ++ups;
        upAt = world().time().time;
    }
    void Update() override {
        if (downs > ups && world().time().time - downAt >= 2.0 && hideWhenFull) hideWhenFull->SetActive(false);
    }
};
HR_REGISTER_TYPE(AutoplayProbe, [](auto& t) {
    t.op("Tap", &AutoplayProbe::Tap);
    t.op("Down", &AutoplayProbe::Down);
    t.op("Up", &AutoplayProbe::Up);
});

struct AutoplayPilot : ::testing::Test {
    uitest::ScreenGuard screen;
    World world;
    AutoplayProbe* probe = nullptr;
    GameManager* gm = nullptr;
    GameObject* pull = nullptr;
    GameObject* pump = nullptr;
    GameObject* panel = nullptr;
    GameObject* hud = nullptr;

    void SetUp() override {
        GameObject& probeObject = world.createObject("Probe");
        probe = probeObject.AddComponent<AutoplayProbe>();
        hud = &uitest::canvas(world, "HUD");
        pull = &uitest::element(world, *hud, "Pull", {0.5f, 0.5f}, {-300, 0}, {200, 80});
        pull->AddComponent<Button>()->onClick.push_back({&probeObject, "AutoplayProbe", "Tap", ""});
        pump = &uitest::element(world, *hud, "Pump", {0.5f, 0.5f}, {300, 0}, {200, 80});
        auto* held = pump->AddComponent<TouchButton>();
        held->onPress.push_back({&probeObject, "AutoplayProbe", "Down", ""});
        held->onRelease.push_back({&probeObject, "AutoplayProbe", "Up", ""});
        probe->hideWhenFull = pump;
        panel = &uitest::element(world, *hud, "WorkingPanel", {0.5f, 1.0f}, {0, -100}, {400, 100});
        panel->SetActive(false);
        pull->SetActive(false);
        pump->SetActive(false);
        // The controller's object stays inactive: only its wiring is read.
        GameObject& controller = world.createObject("Controller");
        controller.SetActive(false);
        gm = controller.AddComponent<GameManager>();
        gm->Pullbutton = pull;
        gm->PumpHeartButton = pump;
        gm->Workingpannel = panel;
        GameManager::instance = gm;
    }
    void TearDown() override { GameManager::instance.reset(); }

    void play(RescuePilot& pilot, double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60.0) {
            pilot.beforeFrame();
            world.step(1.0 / 60.0);
        }
    }
};

}  // namespace

TEST_F(AutoplayPilot, ATapOncePerShowingAndAgainWhenTheFirstDidNotTake) {
    RescuePilot pilot(world, {});
    pull->SetActive(true);
    play(pilot, 3.0);
    EXPECT_EQ(probe->taps, 1) << "the button stays shown after its press; it is not pressed again at once";
    pull->SetActive(false);
    play(pilot, 0.5);
    pull->SetActive(true);
    play(pilot, 1.0);
    EXPECT_EQ(probe->taps, 2) << "shown again: pressed again";
    EXPECT_TRUE(pilot.notes().empty());
    // Shown on and on with nothing else happening: the press did not take.
    play(pilot, 16.0);
    EXPECT_EQ(probe->taps, 3);
    ASSERT_EQ(pilot.notes().size(), 1u);
    EXPECT_NE(pilot.notes()[0].find("Pullbutton stayed shown"), std::string::npos) << pilot.notes()[0];
}

TEST_F(AutoplayPilot, AButtonLeftShownIsNotPressedAgainWhileThereIsSomewhereToGo) {
    // The door button stays up while the ambulance drives to the hospital:
    // a second press would place a second hospital zone.
    GameObject& robot = world.createObject("Robot");
    gm->Player = &robot;
    GameObject& hospital = world.createObject("HospitalZone");
    hospital.setTag("DropCollider");
    hospital.transform().setPosition({400, 0, 400});
    RescuePilot pilot(world, {});
    pull->SetActive(true);
    play(pilot, 30.0);
    EXPECT_EQ(probe->taps, 1);
    EXPECT_NE(pilot.activity().find("the hospital zone"), std::string::npos) << pilot.activity();
}

TEST_F(AutoplayPilot, AHeldButtonIsKeptDownUntilTheStepHidesIt) {
    RescuePilot pilot(world, {});
    pump->SetActive(true);
    play(pilot, 4.0);
    EXPECT_EQ(probe->downs, 1);
    EXPECT_EQ(probe->ups, 1) << "one release, when the full gauge hides the button";
    EXPECT_NEAR(probe->upAt - probe->downAt, 2.0, 0.05);
    EXPECT_FALSE(pump->activeSelf());
    EXPECT_TRUE(pilot.notes().empty()) << pilot.notes()[0];
}

TEST_F(AutoplayPilot, NothingIsPressedWhileTheWorkingPanelIsOpen) {
    RescuePilot pilot(world, {});
    panel->SetActive(true);
    pull->SetActive(true);
    play(pilot, 6.0);
    EXPECT_EQ(probe->taps, 0);
    EXPECT_EQ(pilot.activity(), "waiting for the working panel to close");
    panel->SetActive(false);
    play(pilot, 1.0);
    EXPECT_EQ(probe->taps, 1);
}

TEST_F(AutoplayPilot, ACoveredButtonIsNeverPressedAndFailsTheLevelSayingWhatCoversIt) {
    // A full-screen image drawn over the buttons takes every finger press.
    uitest::element(world, *hud, "Blocker", {0.5f, 0.5f}, {0, 0}, {1280, 720});
    RescuePilot pilot(world, {});
    pull->SetActive(true);
    play(pilot, 3.0);
    EXPECT_EQ(probe->taps, 0);
    EXPECT_FALSE(pilot.failure()) << "a moment's cover is waited out";
    play(pilot, 3.0);
    EXPECT_EQ(probe->taps, 0);
    ASSERT_TRUE(pilot.failure());
    EXPECT_EQ(*pilot.failure(), "cannot press: Pullbutton: HUD/Pull is covered by HUD/Blocker (for 5 s)");
    EXPECT_EQ(pilot.counter().presses, 0);
}

TEST_F(AutoplayPilot, AButtonUnderABannerAdIsNotPressed) {
    // The medium banner shows in the bottom left corner, over the button.
    Settings settings;
    ScopedCurrentSettings useSettings(settings);
    settings.set("ads.load_latency", 0.1);
    auto& ads = world.system<AdNetwork>();
    engine::Network::setInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    ads.initialize([](const InitializationStatus&) {});
    world.runFrames(60, 1.0 / 60.0);
    BannerView banner("unit-medium", AdSize::MediumRectangle(), AdPosition::BottomLeft);
    banner.LoadAd(AdRequest{});
    world.runFrames(30, 1.0 / 60.0);
    ASSERT_EQ(ads.banners().size(), 1u);
    pull->GetComponent<RectTransform>()->anchorMin = pull->GetComponent<RectTransform>()->anchorMax = {0.0f, 0.0f};
    pull->GetComponent<RectTransform>()->anchoredPosition = {120, 100};
    RescuePilot pilot(world, {});
    pull->SetActive(true);
    play(pilot, 6.0);
    EXPECT_EQ(probe->taps, 0);
    ASSERT_TRUE(pilot.failure());
    EXPECT_EQ(*pilot.failure(), "cannot press: Pullbutton: HUD/Pull is covered by a banner ad (for 5 s)");
}

TEST_F(AutoplayPilot, PressesAreCounted) {
    RescuePilot pilot(world, {});
    pull->SetActive(true);
    play(pilot, 1.0);
    pump->SetActive(true);
    play(pilot, 3.0);
    EXPECT_EQ(probe->taps, 1);
    EXPECT_EQ(probe->downs, 1);
    EXPECT_EQ(pilot.counter().presses, 2) << "a tap and a hold";
}

TEST_F(AutoplayPilot, AZoneTheRobotCannotReachFailsTheLevelSayingWhereItStands) {
    // A robot with nothing to walk with: the keys move nobody, and nothing
    // puts it by its zone.
    GameObject& robot = world.createObject("Robot");
    robot.transform().setPosition({3, 0, 4});
    gm->Player = &robot;
    GameObject& zone = world.createObject("WorkZone");
    zone.setTag("WorkingCollider");
    zone.transform().setPosition({3, 0, 14});
    RescuePilot::Options options;
    options.walkStuckLimit = 4.0;
    RescuePilot pilot(world, options);
    play(pilot, 3.0);
    EXPECT_FALSE(pilot.failure());
    EXPECT_EQ(pilot.activity(), "walking to the working zone");
    play(pilot, 2.0);
    ASSERT_TRUE(pilot.failure());
    EXPECT_EQ(*pilot.failure(),
              "cannot reach the working zone: the robot came no nearer in 4 s; it is at (3.0, 0.0, 4.0), 10.0 m from it");
    EXPECT_EQ(robot.transform().position(), glm::vec3(3, 0, 4)) << "never put anywhere";
    EXPECT_FALSE(engine::Keyboard::isDown(engine::Key::W)) << "the keys are let go";
}

TEST_F(AutoplayPilot, TheRobotWalksWithAThumbOnTheStickOrTheKeysWhenTheStickIsCovered) {
    GameObject& onFoot = uitest::canvas(world, "OnFoot");
    GameObject& stickObject = uitest::element(world, onFoot, "Joystick", {0.0f, 0.0f}, {150, 150}, {200, 200});
    auto* stick = stickObject.AddComponent<VirtualJoystick>();
    gm->PlayerCanvas = &onFoot;
    GameObject& robot = world.createObject("Robot");
    gm->Player = &robot;
    GameObject& zone = world.createObject("WorkZone");
    zone.setTag("WorkingCollider");
    zone.transform().setPosition({0, 0, 30});  // straight ahead
    RescuePilot pilot(world, {});
    // Watches what the stick gives each frame.
    struct Watch : Behaviour {
        VirtualJoystick* stick = nullptr;
        int thumbFrames = 0, keyFrames = 0;
        void Update() override {
            if (stick->held() && stick->value().y > 0.9f) ++thumbFrames;
            if (!stick->held() && engine::Keyboard::isDown(engine::Key::W)) ++keyFrames;
        }
    };
    auto* watch = world.createObject("Watch").AddComponent<Watch>();
    watch->stick = stick;
    play(pilot, 1.0);
    EXPECT_GT(watch->thumbFrames, 50);
    EXPECT_EQ(watch->keyFrames, 0);
    EXPECT_TRUE(pilot.notes().empty());
    // The working panel opens (the thumb comes up) and something is drawn
    // over the stick meanwhile: the thumb cannot take it again.
    panel->SetActive(true);
    play(pilot, 0.5);
    GameObject& top = uitest::canvas(world, "Top", 5);
    uitest::element(world, top, "Cover", {0.5f, 0.5f}, {0, 0}, {1280, 720});
    panel->SetActive(false);
    watch->keyFrames = 0;
    play(pilot, 1.0);
    EXPECT_FALSE(stick->held());
    EXPECT_GT(watch->keyFrames, 50);
    ASSERT_EQ(pilot.notes().size(), 1u);
    EXPECT_EQ(pilot.notes()[0],
              "walked with the keys where a finger could not take the stick: OnFoot/Joystick is covered by Top/Cover");
    EXPECT_FALSE(pilot.failure());
}
