// The play screen's touch controls joined to what they move: the held
// driving buttons drive whichever car is the player's (and let go of one the
// player leaves), the flying buttons fly the flying ambulance that is out,
// and the on-foot stick, buttons and look area move the robot and turn its
// camera, with the robot standing still while the stick is hidden or off.
#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Keyboard.h"
#include "engine/platform/Log.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILayout.h"
#include "game/ui/DrivingButtons.h"
#include "game/ui/FlyingButtons.h"
#include "game/ui/OnFootControls.h"
#include "packages/character/OrbitCamera.h"
#include "packages/character/ThirdPersonController.h"
#include "packages/heli/HelicopterController.h"
#include "packages/touch/LookArea.h"
#include "packages/touch/TouchButton.h"
#include "packages/touch/VirtualJoystick.h"
#include "packages/vehicle/VehicleController.h"
#include "packages/vehicle/VehicleRegistry.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace packages;
using namespace game;

namespace {

// One frame at 60 per second, the step that seconds() passes on. It differs from the fixed step of
// 0.02 set in SetUp, so 0.1 seconds is 6 frames but only about 5 physics steps.
constexpr double kDt = 1.0 / 60.0;

// A world with flat ground and a HUD canvas, plus builders for the buttons, cars and helicopters.
// The tests act through pointers, keys or pad calls, let time run with seconds(), then read what
// reached the vehicle or robot, because input takes effect as frames run.
struct TouchControls : ::testing::Test {
    World world;
    GameObject* hud = nullptr;

    void SetUp() override {
        // Log, keyboard and screen state are static and outlive the world, so a key left down by
        // one test would still be held in the next. TearDown clears the keyboard and screen again
        // for the tests that follow.
        Log::clear();
        Keyboard::releaseAll();
        Screen::reset();
        // centreOf() works out positions for this same 1280 by 720. Change the two together, or
        // the pointers will miss the buttons.
        Screen::setNative(1280, 720);
        world.time().fixedDeltaTime = 0.02f;
        GameObject& ground = world.createObject("Ground");
        // The box is 1 thick and centred at -0.5, so its top lies at y = 0, the height the
        // builders below measure from.
        ground.transform().setPosition({0, -0.5f, 0});
        ground.AddComponent<BoxCollider>()->size = {400, 1, 400};
        hud = &world.createObject("HUD");
        hud->AddComponent<RectTransform>();
        hud->AddComponent<Canvas>();
    }
    void TearDown() override {
        Keyboard::releaseAll();
        Screen::reset();
    }

    GameObject& element(GameObject& parent, const char* name, glm::vec2 anchor, glm::vec2 size) {
        GameObject& go = world.createObject(name, &parent.transform());
        go.AddComponent<RectTransform>()->place(anchor, {0, 0}, size);
        go.AddComponent<Image>();
        return go;
    }
    // A held button bound to `on` / `off` of `component` on `target`, as the HUD binds them.
    GameObject& heldButton(GameObject& parent, const char* name, glm::vec2 anchor, GameObject& target,
                           const char* component, const char* on, const char* off) {
        GameObject& go = element(parent, name, anchor, {120, 120});
        auto* b = go.AddComponent<TouchButton>();
        // The component and method are given as strings, so the compiler does not notice a renamed
        // method; the button would simply stop working at run time.
        b->onPress = {UIBinding{&target, component, on, ""}};
        b->onRelease = {UIBinding{&target, component, off, ""}};
        return go;
    }
    glm::vec2 centreOf(const GameObject& go) { return screenRectOf(go, {1280, 720}).center(); }
    UIInput& input() { return world.system<UIInput>(); }
    void seconds(double s) { world.runSeconds(s, kDt); }

    VehicleController& car(const char* name, float x) {
        GameObject& go = world.createObject(name);
        // The origin starts 0.4 above the ground and the body's underside another 0.15 above that
        // (0.55 less half of 0.8), so the wheels, placed at origin height, meet the ground before
        // the body does.
        go.transform().setPosition({x, 0.4f, 0});
        go.AddComponent<Rigidbody>()->setMass(1200.0f);
        auto* body = go.AddComponent<BoxCollider>();
        body->size = {1.8f, 0.8f, 4.2f};
        body->center = {0, 0.55f, 0};
        auto* vc = go.AddComponent<VehicleController>();
        vc->engineSoundClip.clear();
        // The order matters: the loop makes the first two, at z = 1.35, steer and the last two, at
        // z = -1.35, drive.
        const glm::vec3 spots[] = {{-0.8f, 0, 1.35f}, {0.8f, 0, 1.35f}, {-0.8f, 0, -1.35f}, {0.8f, 0, -1.35f}};
        for (int i = 0; i < 4; ++i) {
            VehicleWheel wheel;
            wheel.position = spots[i];
            wheel.steer = i < 2;
            wheel.drive = i >= 2;
            vc->wheels.push_back(wheel);
        }
        return *vc;
    }
    HelicopterController& heli(const char* name, float x) {
        GameObject& go = world.createObject(name);
        // The box is centred 0.8 up and is 1.6 high, so its underside is at the origin and the
        // helicopter starts resting on the ground.
        go.transform().setPosition({x, 0, 20});
        go.AddComponent<Rigidbody>()->setMass(1500.0f);
        auto* box = go.AddComponent<BoxCollider>();
        box->size = {2, 1.6f, 5};
        box->center = {0, 0.8f, 0};
        auto* h = go.AddComponent<HelicopterController>();
        h->rotorSoundClip.clear();
        return *h;
    }
};

}  // namespace

TEST_F(TouchControls, DrivingButtonsDriveThePlayersCarAndLetGoOfTheOneLeftBehind) {
    VehicleController& first = car("Ambulance", 0);
    GameObject& canvas = world.createObject("VehicleCanvas", &hud->transform());
    canvas.AddComponent<RectTransform>()->stretch();
    // The pad sits on the same object that is parent to its buttons, so switching the canvas off
    // later takes away the buttons and the pad together.
    auto* pad = canvas.AddComponent<DrivingButtons>();
    GameObject& gas = heldButton(canvas, "GasButton", {0.9f, 0.2f}, canvas, "DrivingButtons", "GasOn", "GasOff");
    GameObject& left = heldButton(canvas, "LeftButton", {0.1f, 0.2f}, canvas, "DrivingButtons", "LeftOn", "LeftOff");
    seconds(0.2);

    // Each finger has its own pointer id, which lets both buttons be held at once. A later
    // pointerUp has to name the id that pressed.
    input().pointerDown(1, centreOf(gas));
    input().pointerDown(2, centreOf(left));
    seconds(0.2);
    // The test has registered no car yet: the only one in the world has to count as the player's
    // by itself.
    EXPECT_EQ(pad->driven(), &first);
    EXPECT_FLOAT_EQ(first.appliedInput().throttle, 1.0f);
    EXPECT_FLOAT_EQ(first.appliedInput().steer, -1.0f);

    // The parked-vehicle reward swaps the car while the buttons are held.
    VehicleController& second = car("Given", 10);
    VehicleRegistry::registerPlayerVehicle(&second, true);
    // No button is pressed again after the swap, so full throttle on the second car means the pad
    // carried its held state over.
    seconds(0.2);
    EXPECT_EQ(pad->driven(), &second);
    EXPECT_FLOAT_EQ(second.appliedInput().throttle, 1.0f);
    // Going back to the first car puts the held gas on it again, and leaving it once more must
    // take that off. The second car stays the player's for the rest of the test.
    VehicleRegistry::registerPlayerVehicle(&first, true);
    seconds(0.1);
    VehicleRegistry::registerPlayerVehicle(&second, true);
    seconds(0.1);
    EXPECT_FLOAT_EQ(first.appliedInput().throttle, 0.0f) << "the car left behind is let go";

    // Only the steering finger lifts. The throttle has to stay at 1, as pointer 1 is still on the
    // gas.
    input().pointerUp(2, centreOf(left));
    seconds(0.1);
    EXPECT_FLOAT_EQ(second.appliedInput().steer, 0.0f);
    EXPECT_FLOAT_EQ(second.appliedInput().throttle, 1.0f);

    // The robot gets out: the driving controls switch off under the held finger.
    canvas.SetActive(false);
    seconds(0.1);
    EXPECT_FLOAT_EQ(second.appliedInput().throttle, 0.0f);
    EXPECT_EQ(pad->driven(), nullptr);
    // Pointer 1 has not been lifted, yet showing the controls again must not bring the throttle
    // back; that takes a new press.
    canvas.SetActive(true);
    seconds(0.1);
    EXPECT_FLOAT_EQ(second.appliedInput().throttle, 0.0f) << "nothing stays pressed from before";
}

TEST_F(TouchControls, FlyingButtonsFlyTheFlyingAmbulanceThatIsOut) {
    HelicopterController& parked = heli("ParkedHeli", -20);
    // The parked helicopter is created first but is inactive, so a search that ignored the active
    // state could pick it instead of the flying one.
    parked.gameObject().SetActive(false);
    HelicopterController& flying = heli("FlyingAmbulance", 0);
    GameObject& controls = world.createObject("FlyControls", &hud->transform());
    controls.AddComponent<RectTransform>()->stretch();
    auto* pad = controls.AddComponent<FlyingButtons>();
    seconds(0.1);

    // The pad's methods are called directly, without buttons or pointers, so this test covers only
    // the choice of helicopter and the sign of each axis.
    pad->UpOn();
    pad->TurnRightOn();
    pad->ForwardOn();
    seconds(0.1);
    EXPECT_EQ(pad->flown(), &flying);
    EXPECT_FLOAT_EQ(flying.appliedInput().lift, 1.0f);
    EXPECT_FLOAT_EQ(flying.appliedInput().yaw, 1.0f);
    EXPECT_FLOAT_EQ(flying.appliedInput().forward, 1.0f);
    // Each axis is released and pushed the other way before a frame runs, so the input must go
    // from 1 straight to -1.
    pad->UpOff();
    pad->DownOn();
    pad->TurnRightOff();
    pad->TurnLeftOn();
    pad->ForwardOff();
    pad->BackOn();
    seconds(0.1);
    EXPECT_FLOAT_EQ(flying.appliedInput().lift, -1.0f);
    EXPECT_FLOAT_EQ(flying.appliedInput().yaw, -1.0f);
    EXPECT_FLOAT_EQ(flying.appliedInput().forward, -1.0f);

    // Landing switches the flying controls off: the ambulance is let go.
    controls.SetActive(false);
    // DownOff and BackOff have not been called, so the zeros below can only come from the controls
    // being switched off.
    seconds(0.1);
    EXPECT_FLOAT_EQ(flying.appliedInput().lift, 0.0f);
    EXPECT_FLOAT_EQ(flying.appliedInput().forward, 0.0f);
    EXPECT_EQ(pad->flown(), nullptr);
}

TEST_F(TouchControls, OnFootStickMovesTheRobotOnlyWhileItIsShownAndOn) {
    GameObject& robot = world.createObject("Robot");
    auto* capsule = robot.AddComponent<CapsuleCollider>();
    capsule->radius = 0.4f;
    capsule->height = 1.8f;
    capsule->center = {0, 0.9f, 0};
    auto* walker = robot.AddComponent<ThirdPersonController>();
    walker->canJump = true;
    GameObject& cam = world.createObject("PlayerCamera");
    auto* orbit = cam.AddComponent<OrbitCamera>();
    orbit->target = &robot;

    // The pad fills the whole screen, including the jump button's place. The press on the button
    // further down still has to reach the button.
    GameObject& touchPad = element(*hud, "TouchPad", {0.5f, 0.5f}, {1280, 720});
    auto* look = touchPad.AddComponent<LookArea>();
    // With a sensitivity of 1 the drag at the end can be checked as plain pixels times dragSpeed.
    look->sensitivity = 1.0f;
    GameObject& playerCanvas = world.createObject("PlayerCanvas", &hud->transform());
    playerCanvas.AddComponent<RectTransform>()->stretch();
    GameObject& stickArea = element(playerCanvas, "Joystick", {0.15f, 0.25f}, {200, 200});
    auto* stick = stickArea.AddComponent<VirtualJoystick>();
    GameObject& jump = heldButton(playerCanvas, "JumpButton", {0.85f, 0.25f}, *hud, "OnFootControls", "JumpOn", "JumpOff");
    // The component sits on the HUD, not on PlayerCanvas, so it keeps running while that canvas is
    // hidden and has to hold the robot still itself. The jump button's binding already names it;
    // it only has to exist by the time of the press.
    auto* controls = hud->AddComponent<OnFootControls>();
    controls->joystick = stick;
    controls->lookArea = look;
    seconds(0.5);  // settles on the ground
    // Neither the robot nor the camera was assigned, so the controls must have found both. The
    // rest of the test depends on them, hence the asserts.
    ASSERT_EQ(controls->robot(), walker);
    ASSERT_EQ(controls->orbitCamera(), orbit);

    // Measures the straight line from start to end while W is held, then lets W go so that the
    // next call starts with no key down.
    auto walked = [&](double s) {
        const glm::vec3 from = robot.transform().position();
        Keyboard::setDown(Key::W, true);
        seconds(s);
        Keyboard::setDown(Key::W, false);
        return glm::length(robot.transform().position() - from);
    };
    EXPECT_GT(walked(0.5), 1.0f) << "the stick takes the keys";
    stick->setInputEnabled(false);
    // Measuring starts right after the previous walk, so staying under 0.01 also means that the
    // robot does not coast on from it.
    EXPECT_LT(walked(0.5), 0.01f) << "binding off: the robot is at work in a zone";
    stick->setInputEnabled(true);
    playerCanvas.SetActive(false);
    EXPECT_LT(walked(0.5), 0.01f) << "controls hidden";
    playerCanvas.SetActive(true);

    // The jump button, through the pointer.
    seconds(0.3);
    // Read after the canvas is back and the robot has had 0.3 seconds to settle, so the rise below
    // is measured from standing height.
    const float groundY = robot.transform().position().y;
    input().pointerDown(1, centreOf(jump));
    seconds(0.15);
    input().pointerUp(1, centreOf(jump));
    // Lifting the pointer runs no frame, so this is the height after 0.15 seconds of holding the
    // button, while the robot is still in the air.
    EXPECT_GT(robot.transform().position().y, groundY + 0.2f);

    // Dragging the look area turns the camera.
    const float h = orbit->horizontalAngle;
    input().pointerDown(2, {640, 600});
    // The drag goes from x = 640 to x = 700 at the same height, which gives the 60 pixels in the
    // check below. A frame has to run before the finger lifts for the camera to take it up.
    input().pointerMove(2, {700, 600});
    world.step(kDt);
    input().pointerUp(2, {700, 600});
    EXPECT_NEAR(orbit->horizontalAngle, h + 60.0f * orbit->dragSpeed, 1e-3f);
}
