// Cars on the raycast vehicle: driving straight and stopping when control is
// taken away, a ramp jump on the semi-arcade preset, steering, the wheels
// shown by child objects, the player-vehicle registry with the keys and the
// chase camera, the parked (kinematic) car, the engine sound and the grip hook.
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/io/SceneFile.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Keyboard.h"
#include "engine/platform/Log.h"
#include "packages/vehicle/VehicleCamera.h"
#include "packages/vehicle/VehicleController.h"
#include "packages/vehicle/VehiclePresets.h"
#include "packages/vehicle/VehicleRegistry.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;
using namespace packages;

namespace {

// Drives simulated cars for some seconds of game time and compares speed, position, tilt and log
// messages with tolerant bounds. The fixture's helpers build the ground, a ramp and a four-wheeled
// car; a test usually lets the car settle on its springs, gives it an input and runs the world in
// frames of this length. An input stays in force until it is replaced, so one setInput call covers
// a whole run. The static helpers build in the current world, because one test makes worlds of its
// own.
constexpr double kDt = 1.0 / 60.0;

// Heading in degrees: 0 along +Z and 90 along +X, so a right turn makes it grow. It jumps from 180
// to -180 when facing backwards.
float yawOf(const Transform& t) { return glm::degrees(std::atan2(t.forward().x, t.forward().z)); }

struct VehicleTest : ::testing::Test {
    World world;

    void SetUp() override {
        Log::clear();
        Keyboard::releaseAll();
        // Physics runs 50 steps a second while the tests draw 60 frames, so some frames pass
        // without a physics step.
        world.time().fixedDeltaTime = 0.02f;
    }

    GameObject& box(const char* name, glm::vec3 position, glm::vec3 size, glm::vec3 euler = glm::vec3(0.0f)) {
        GameObject& go = world.createObject(name);
        go.transform().setPosition(position);
        go.transform().setEulerAngles(euler);
        go.AddComponent<BoxCollider>()->size = size;
        return go;
    }
    // One metre thick and centred at -0.5, so its top lies exactly at y 0. It reaches from z -200
    // to 400, which leaves room for the long runs.
    void ground() { box("Ground", {0, -0.5f, 100}, {400, 1, 600}); }

    // A 1200 kg car: origin at the axles, the body raised above it, four
    // wheels of radius 0.35 as children, rear-wheel drive, front steering.
    // (In the current world.)
    static VehicleController& car(const char* name, glm::vec3 at, float yaw = 0.0f) {
        World& world = World::current();
        GameObject& go = world.createObject(name);
        go.transform().setPosition(at);
        go.transform().setEulerAngles({0, yaw, 0});
        go.AddComponent<Rigidbody>()->setMass(1200.0f);
        auto* body = go.AddComponent<BoxCollider>();
        body->size = {1.8f, 0.8f, 4.2f};
        // The box's underside is 0.55 - 0.4 = 0.15 above the axles, or 0.5 above the road with
        // wheels of 0.35, so the car is carried by its wheels and not by its box.
        body->center = {0, 0.55f, 0};
        auto* vc = go.AddComponent<VehicleController>();
        // The order is front left, front right, rear left, rear right. The index tests in the loop
        // depend on it: the first two steer, the last two drive and take the handbrake.
        const glm::vec3 spots[] = {{-0.8f, 0, 1.35f}, {0.8f, 0, 1.35f}, {-0.8f, 0, -1.35f}, {0.8f, 0, -1.35f}};
        const char* names[] = {"WheelFL", "WheelFR", "WheelRL", "WheelRR"};
        for (int i = 0; i < 4; ++i) {
            GameObject& w = world.createObject(names[i], &go.transform());
            w.transform().setLocalPosition(spots[i]);
            // The cylinder's own Y axis becomes the axle, which is why the tests rotate (0, 1, 0)
            // to find where a wheel's axle points.
            w.transform().setLocalEulerAngles({0, 0, 90});  // a cylinder lying on its side
            VehicleWheel wheel;
            wheel.visual = &w;
            wheel.steer = i < 2;
            wheel.drive = i >= 2;
            wheel.handbrake = i >= 2;
            vc->wheels.push_back(wheel);
        }
        return *vc;
    }
    void seconds(double s) { world.runSeconds(s, kDt); }

    // A ramp in the current world rising along +Z from `foot` at `degrees` to
    // `rise` metres, its top face meeting the ground at its foot. Returns the
    // z of its lip.
    static float ramp(glm::vec3 foot, float degrees, float rise, float width) {
        World& w = World::current();
        const float a = glm::radians(degrees), thick = 0.5f;
        // Run is the length along the ground, length is along the slope. For 12 degrees and a rise
        // of 2.5 they are about 11.76 and 12.02, so a foot at z 40 puts the lip near 51.76.
        const float run = rise / std::tan(a), length = rise / std::sin(a);
        const glm::vec3 normal(0, std::cos(a), -std::sin(a));
        GameObject& go = w.createObject("Ramp");
        // Starts from the middle of the top face and goes half the thickness back along the
        // normal. Centring the box on the slope itself would leave a step of a quarter metre at
        // the foot.
        go.transform().setPosition(foot + glm::vec3(0, rise / 2, run / 2) - normal * (thick / 2));
        // A negative turn about X lifts the +Z end.
        go.transform().setEulerAngles({-degrees, 0, 0});
        go.AddComponent<BoxCollider>()->size = {width, thick, length};
        return foot.z + run;
    }
    struct Jump {
        // Frames after the lip with no wheel on the ground, at 60 a second; 20 of them are a third
        // of a second.
        int airborneSteps = 0;
        float highest = 0.0f;
        float worstUp = 1.0f;  // the lowest up.y after the lip
    };
    // Full throttle from a standstill for 12 s over a ramp whose lip is at z `lip`.
    Jump jump(VehicleController& vc, float lip) {
        // The caller's car may live in a world other than the fixture's member, so the current one
        // is stepped.
        World& w = World::current();
        w.runSeconds(0.5, kDt);
        vc.setInput(full());
        const Transform& t = vc.transform();
        Jump j;
        bool past = false;
        for (int i = 0; i < 60 * 12; ++i) {
            w.step(kDt);
            // Once set this stays set, so a car that bounces or rolls back over the lip is still
            // measured.
            past = past || t.position().z > lip;
            if (!past) continue;
            if (vc.wheelsOnGround() == 0) ++j.airborneSteps;
            j.highest = std::max(j.highest, t.position().y);
            j.worstUp = std::min(j.worstUp, t.up().y);
        }
        // A car that never gets there would return the starting values, and a worstUp of 1 would
        // pass as a perfect flight.
        EXPECT_TRUE(past) << "reached the lip";
        return j;
    }
    static VehicleInput full() {
        VehicleInput in;
        in.throttle = 1.0f;
        return in;
    }
};

}  // namespace

TEST_F(VehicleTest, DrivesAStraightHundredMetresAndBrakesToAStopWhenControlIsTakenAway) {
    // The times and the levelness checked below belong to this preset, so the test stops here if
    // another one is in force.
    ASSERT_EQ(VehiclePresets::global(), VehicleBehaviourType::SemiArcade) << "the default preset";
    ground();
    VehicleController& vc = car("Car", {0, 0.4f, 0});
    seconds(1.0);  // settles on its springs
    const Transform& t = vc.transform();
    EXPECT_EQ(vc.wheelsOnGround(), 4);
    // The origin is at axle height, so a standing car sits one wheel radius, 0.35, above the road;
    // it was dropped from 0.4.
    EXPECT_NEAR(t.position().y, 0.35f, 0.05f) << "stands on its wheels where they were placed";
    EXPECT_NEAR(vc.forwardSpeed(), 0.0f, 0.05f);

    vc.setInput(full());
    int frames = 0;
    float topSpeed = 0.0f;
    // The frame limit equals 30 seconds and ends the loop for a car that doesn't move; the time
    // check below then fails.
    while (t.position().z < 100.0f && frames < 60 * 30) {
        world.step(kDt);
        ++frames;
        topSpeed = std::max(topSpeed, vc.speedKmh());
        ASSERT_GT(t.up().y, 0.98f) << "level the whole way, frame " << frames;
    }
    const double secondsTaken = frames * kDt;
    EXPECT_GT(secondsTaken, 5.0);
    EXPECT_LT(secondsTaken, 10.0) << "100 m from a standstill";
    EXPECT_NEAR(t.position().x, 0.0f, 0.3f) << "straight";
    EXPECT_NEAR(yawOf(t), 0.0f, 1.0f);
    EXPECT_GT(topSpeed, 60.0f);
    EXPECT_LT(topSpeed, vc.maxSpeed);

    // Control off: the car ignores its input and brakes to a stop.
    vc.setCanControl(false);
    seconds(6.0);
    EXPECT_NEAR(vc.speedKmh(), 0.0f, 0.5f);
    // A slow creep could hide within the speed tolerance, so the place is remembered and compared
    // two seconds later.
    const glm::vec3 stopped = t.position();
    EXPECT_LT(stopped.z, 200.0f);
    seconds(2.0);
    EXPECT_NEAR(glm::length(t.position() - stopped), 0.0f, 0.05f) << "stays stopped";
    EXPECT_EQ(vc.appliedInput().throttle, 0.0f);

    // No new input is given: the full throttle from before was kept while control was off and acts
    // again now.
    vc.setCanControl(true);
    seconds(2.0);
    EXPECT_GT(vc.speedKmh(), 20.0f) << "drives again";
}

TEST_F(VehicleTest, FliesOffARampAndLandsOnItsWheels) {
    ground();
    // A 12 degree ramp rising from z 40 to 2.5 m high; the ground goes on past it.
    const float lip = ramp({0, 0, 40}, 12.0f, 2.5f, 8.0f);
    VehicleController& vc = car("StuntCar", {0, 0.4f, 0});
    const Jump j = jump(vc, lip);
    EXPECT_GT(j.airborneSteps, 20) << "flies off the lip";
    // At the lip the origin is at about 2.5 + 0.35 = 2.85, so more than 3 means the car kept
    // climbing after leaving the ramp.
    EXPECT_GT(j.highest, 3.0f);
    EXPECT_GT(j.worstUp, 0.95f) << "flies level";
    EXPECT_EQ(vc.wheelsOnGround(), 4) << "landed";
    EXPECT_GT(vc.transform().up().y, 0.99f) << "on its wheels";
    EXPECT_GT(vc.speedKmh(), 30.0f) << "and drives on";
    EXPECT_GT(vc.transform().position().z, lip + 20);
}

TEST_F(VehicleTest, SemiArcadeKeepsACarOffAOneSidedKickerOnItsWheels) {
    // Only the left wheels run up the kicker, which throws the car into a
    // roll. Semi-arcade rights it before it lands; without the helpers it
    // goes over past its side.
    struct Case {
        VehicleBehaviourType preset;
        bool staysUp;
    };
    for (const Case c : {Case{VehicleBehaviourType::SemiArcade, true}, Case{VehicleBehaviourType::Simulator, false}}) {
        SCOPED_TRACE(vehicleBehaviourName(c.preset));
        // Each preset gets a fresh world. It has to be the current one, since ramp and car build
        // there, and it needs its own physics step because SetUp only set the fixture's.
        World local;
        local.time().fixedDeltaTime = 0.02f;
        // Chosen before the car is made, so that the car runs on this preset from its first step.
        VehiclePresets::setGlobal(c.preset);
        GameObject& g = local.createObject("Ground");
        g.transform().setPosition({0, -0.5f, 100});
        g.AddComponent<BoxCollider>()->size = {400, 1, 600};
        // The kicker is 1.6 wide around x -1.2 and so covers -2.0 to -0.4. The left wheels at -0.8
        // meet it and the right ones at 0.8 pass beside it.
        const float lip = ramp({-1.2f, 0, 40}, 12.0f, 1.5f, 1.6f);
        VehicleController& vc = car("StuntCar", {0, 0.4f, 0});
        const Jump j = jump(vc, lip);
        if (c.staysUp) {
            // An up.y of 0.2 is a tilt of about 78 degrees. Zero would be flat on the side, and
            // the negative value expected of the simulator preset is beyond that.
            EXPECT_GT(j.worstUp, 0.2f) << "never on its side";
            EXPECT_EQ(vc.wheelsOnGround(), 4);
            EXPECT_GT(vc.transform().up().y, 0.99f);
        } else {
            EXPECT_LT(j.worstUp, 0.0f) << "rolls past its side";
        }
    }
}

TEST_F(VehicleTest, SteersLessAtSpeedAndTurnsTheWayItSteers) {
    ground();
    VehicleController& vc = car("Car", {0, 0.4f, 0});
    seconds(0.5);
    VehicleInput in;
    in.steer = 1.0f;
    vc.setInput(in);
    seconds(0.5);
    EXPECT_NEAR(vc.steeringAngle(), vc.steerAngle, 0.05f) << "full lock at a standstill";
    // The front wheel visuals show it: the lying cylinder's axis (the axle)
    // is turned about the vertical by the angle; the rear axle isn't.
    const glm::vec3 frontAxle = vc.transform().Find("WheelFL")->rotation() * glm::vec3(0, 1, 0);
    const glm::vec3 rearAxle = vc.transform().Find("WheelRL")->rotation() * glm::vec3(0, 1, 0);
    // With the car facing +Z an unsteered axle has no z part, and turning it by the steering angle
    // gives it the sine of that angle. The sign depends on which way the cylinder lies, so it is
    // dropped.
    EXPECT_NEAR(std::abs(frontAxle.z), std::sin(glm::radians(vc.steerAngle)), 1e-3f);
    EXPECT_NEAR(std::abs(rearAxle.z), 0.0f, 1e-3f);

    in.steer = 0.0f;
    in.throttle = 1.0f;
    vc.setInput(in);
    seconds(6.0);
    ASSERT_GT(vc.speedKmh(), 80.0f);
    in.steer = 1.0f;
    vc.setInput(in);
    // The angle needs a moment to build up before it is compared. It should end between the
    // high-speed angle and the full lock that was reached at a standstill.
    seconds(0.6);
    EXPECT_LT(vc.steeringAngle(), 0.7f * vc.steerAngle) << "speed-sensitive";
    EXPECT_GT(vc.steeringAngle(), vc.highSpeedSteerAngle * 0.9f);
    const float before = yawOf(vc.transform());
    seconds(1.0);
    EXPECT_GT(yawOf(vc.transform()), before + 10.0f) << "turns right (towards +X)";
    EXPECT_GT(vc.transform().up().y, 0.95f);
}

TEST_F(VehicleTest, WheelVisualsFollowTheSuspensionAndSpinWithTheRoad) {
    ground();
    VehicleController& vc = car("Car", {0, 0.4f, 0});
    seconds(1.0);
    const Transform& carT = vc.transform();
    const Transform& rr = *carT.Find("WheelRR");
    // The offset is turned back into the car's own frame, so it can be compared with the spot
    // given in car() whatever the car's heading.
    const glm::vec3 local = glm::inverse(carT.rotation()) * (rr.position() - carT.position());
    EXPECT_NEAR(local.x, 0.8f, 1e-3f);
    EXPECT_NEAR(local.z, -1.35f, 1e-3f);
    EXPECT_NEAR(local.y, 0.0f, 0.03f) << "resting where it was placed";
    EXPECT_NEAR(rr.position().y, 0.35f, 0.03f) << "touching the ground";

    vc.setInput(full());
    seconds(1.0);
    // A wheel rolling at v turns at v / r: its own lying axis stays across
    // the car while the rest of it spins.
    const glm::vec3 axis = rr.rotation() * glm::vec3(0, 1, 0);
    EXPECT_NEAR(std::abs(glm::dot(axis, carT.right())), 1.0f, 1e-3f);
    const glm::vec3 spoke = rr.rotation() * glm::vec3(1, 0, 0);
    // Where the same spoke would point if the wheel had not spun. The car's present rotation is
    // included, so pitching under throttle is not mistaken for spin; 0.999 corresponds to about
    // 2.6 degrees.
    const glm::vec3 restSpoke = carT.rotation() * (glm::quat(glm::radians(glm::vec3(0, 0, 90))) * glm::vec3(1, 0, 0));
    EXPECT_LT(glm::dot(spoke, restSpoke), 0.999f) << "it has turned";
    EXPECT_EQ(rr.gameObject().GetComponent<Collider>(), nullptr);
}

TEST_F(VehicleTest, ThePlayerVehicleTakesTheKeysAndButtonsAndTheCameraFollowsIt) {
    ground();
    VehicleController& ambulance = car("Ambulance", {0, 0.4f, 0});
    // Made after the ambulance on purpose: without a registered vehicle the one enabled last is
    // chosen, and losing control hands the role to the other.
    VehicleController& parked = car("Parked", {10, 0.4f, 0});
    seconds(0.5);
    // Nothing registered: the car most recently enabled that can be controlled.
    EXPECT_EQ(VehicleRegistry::playerVehicle(), &parked);
    parked.setCanControl(false);
    EXPECT_EQ(VehicleRegistry::playerVehicle(), &ambulance);

    // The second argument gives control back, which was taken away just above.
    VehicleRegistry::registerPlayerVehicle(&parked, true);
    EXPECT_TRUE(parked.canControl);
    EXPECT_EQ(VehicleRegistry::playerVehicle(), &parked);
    EXPECT_TRUE(parked.isPlayerVehicle());
    EXPECT_FALSE(ambulance.isPlayerVehicle());

    Keyboard::setDown(Key::W, true);
    seconds(2.0);
    Keyboard::releaseAll();
    EXPECT_GT(parked.speedKmh(), 10.0f) << "the player vehicle drives with the keys";
    EXPECT_NEAR(ambulance.speedKmh(), 0.0f, 0.5f) << "the other car ignores them";

    // Held on-screen buttons (bound to the operations by name).
    ASSERT_TRUE(parked.callOperation("GasOn"));
    ASSERT_TRUE(parked.callOperation("LeftOn"));
    seconds(0.5);
    EXPECT_GT(parked.appliedInput().throttle, 0.99f);
    EXPECT_LT(parked.appliedInput().steer, -0.99f);
    parked.callOperation("GasOff");
    parked.callOperation("LeftOff");
    ASSERT_TRUE(parked.callOperation("SetCanControl", "false"));
    EXPECT_FALSE(parked.canControl);

    // The chase camera without a target follows the player vehicle, behind it.
    GameObject& camObject = world.createObject("VehicleCamera");
    auto* cam = camObject.AddComponent<VehicleCamera>();
    // With no smoothing the camera reaches its place within one step, so its position and
    // direction can be checked at once.
    cam->positionSmoothing = 0.0f;
    cam->turnSmoothing = 0.0f;
    world.step(kDt);
    EXPECT_EQ(cam->followed(), &parked.gameObject());
    const glm::vec3 carPos = parked.transform().position();
    const glm::vec3 back = -parked.transform().forward();
    const glm::vec3 offset = camObject.transform().position() - carPos;
    EXPECT_NEAR(offset.y, cam->height, 0.05f);
    // Both directions are flattened to the ground plane, so the camera's height, checked
    // separately, doesn't count against it being straight behind.
    EXPECT_NEAR(glm::dot(glm::normalize(glm::vec3(offset.x, 0, offset.z)), glm::normalize(glm::vec3(back.x, 0, back.z))),
                1.0f, 1e-3f);
    const glm::vec3 look = glm::normalize(carPos + glm::vec3(0, cam->lookHeight, 0) - camObject.transform().position());
    EXPECT_NEAR(glm::dot(camObject.transform().forward(), look), 1.0f, 1e-4f);

    // The reverse-camera flag: reversing, the camera looks the way the car goes.
    parked.setCanControl(true);
    parked.reverseCamera = true;
    VehicleInput reverse;
    // The brake doubles as reverse: held once the car stands, it drives the car backwards.
    reverse.brake = 1.0f;
    seconds(3.0);  // stops first
    parked.setInput(reverse);
    seconds(2.0);
    ASSERT_LT(parked.forwardSpeed(), -2.0f);
    EXPECT_TRUE(cam->lookingBack());
    const glm::vec3 ahead = camObject.transform().position() - parked.transform().position();
    EXPECT_GT(glm::dot(ahead, parked.transform().forward()), 0.0f) << "in front of the car";

    // A target set by hand wins over the registered player vehicle, which is still the other car.
    cam->setTarget(&ambulance.gameObject());
    world.step(kDt);
    EXPECT_EQ(cam->followed(), &ambulance.gameObject());
    EXPECT_FALSE(cam->lookingBack());
}

TEST_F(VehicleTest, AKinematicCarRestsAndDrivesOnWhenReleased) {
    ground();
    VehicleController& vc = car("Ambulance", {0, 0.4f, 0});
    seconds(0.5);
    vc.setInput(full());
    seconds(2.0);
    auto* rb = vc.gameObject().GetComponent<Rigidbody>();
    // Parked at the accident: kinematic, no input taken.
    rb->setIsKinematic(true);
    vc.setCanControl(false);
    // Moved by its transform while kinematic. Physics must then leave it exactly there, neither
    // falling nor rolling on with its old speed.
    vc.transform().setPosition({5, 0.35f, 50});
    seconds(1.0);
    EXPECT_FALSE(vc.simulated());
    EXPECT_NEAR(glm::length(vc.transform().position() - glm::vec3(5, 0.35f, 50)), 0.0f, 1e-4f);
    const Transform& fl = *vc.transform().Find("WheelFL");
    // The tolerance leaves room for suspension travel, as the wheel may hang a little above or
    // below its mounting point.
    EXPECT_NEAR(glm::length(fl.position() - vc.transform().TransformPoint({-0.8f, 0, 1.35f})), 0.0f, 0.1f)
        << "the wheels come along";

    rb->setIsKinematic(false);
    vc.setCanControl(true);
    seconds(2.0);
    EXPECT_TRUE(vc.simulated());
    EXPECT_GT(vc.speedKmh(), 20.0f);
    EXPECT_GT(vc.transform().up().y, 0.98f);

    // Hidden while the flying ambulance is out, then shown where it landed.
    vc.gameObject().SetActive(false);
    seconds(0.5);
    // Moved while inactive and turned by 90 degrees, so the throttle that is still set should take
    // it along +X with z staying near 80.
    vc.transform().setPositionAndRotation({-20, 0.4f, 80}, quatFromEuler({0, 90, 0}));
    vc.gameObject().SetActive(true);
    seconds(2.0);
    EXPECT_TRUE(vc.simulated());
    EXPECT_GT(vc.transform().position().x, -10.0f) << "drives off along +X";
    EXPECT_NEAR(vc.transform().position().z, 80.0f, 0.5f);

    // Its body switched off on its own: the car waits, then drives on.
    rb->setEnabled(false);
    seconds(0.5);
    EXPECT_FALSE(vc.simulated());
    rb->setEnabled(true);
    seconds(2.0);
    EXPECT_TRUE(vc.simulated());
    EXPECT_GT(vc.speedKmh(), 20.0f);
}

TEST_F(VehicleTest, EngineSoundChildFollowsTheRevsAndGripHookHoldsTheCar) {
    ground();
    VehicleController& vc = car("Car", {0, 0.4f, 0});
    seconds(0.5);
    // car() adds no such child: the controller makes it under this name, and its AudioSource
    // carries the engine sound.
    Transform* soundChild = vc.transform().Find("All Audio Sources");
    ASSERT_NE(soundChild, nullptr);
    auto* source = soundChild->gameObject().GetComponent<AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->loop);
    const float idle = source->pitch;
    EXPECT_NEAR(idle, vc.idlePitch, 1e-4f);
    vc.setInput(full());
    seconds(1.5);
    EXPECT_GT(vc.engineRpm(), vc.idleRpm + 1000.0f);
    EXPECT_GT(source->pitch, idle + 0.3f);

    // The grip hook: no grip, no drive.
    vc.setInput(VehicleInput{});
    vc.setCanControl(false);
    seconds(4.0);
    vc.setCanControl(true);
    vc.gripScale = 0.0f;
    vc.setInput(full());
    seconds(1.0);
    EXPECT_LT(vc.speedKmh(), 1.0f);
    // The throttle has been on all along, so restoring the grip is enough to make the car move.
    vc.gripScale = 1.0f;
    seconds(1.0);
    EXPECT_GT(vc.speedKmh(), 10.0f);
}

TEST_F(VehicleTest, PresetsAndBadSettingsAreReported) {
    VehiclePresets::setGlobal(VehicleBehaviourType::Drift);
    EXPECT_EQ(VehiclePresets::global(), VehicleBehaviourType::Drift);
    // 9 names no preset: it is reported and the previous choice, Drift, stays.
    VehiclePresets::setGlobal(static_cast<VehicleBehaviourType>(9));
    EXPECT_EQ(VehiclePresets::global(), VehicleBehaviourType::Drift);
    EXPECT_TRUE(Log::contains("Vehicle behaviour preset 9 is not one of"));
    EXPECT_LT(VehiclePresets::preset(VehicleBehaviourType::SemiArcade).rollInfluence,
              VehiclePresets::preset(VehicleBehaviourType::Simulator).rollInfluence);

    ground();
    VehicleController& vc = car("Car", {0, 0.4f, 0});
    // Three unsuitable settings are made before the controller's first step, so that a single
    // short run reports them all.
    vc.gameObject().GetComponent<Rigidbody>()->setMass(2.0f);
    vc.steerAngle = -5.0f;
    // The controller switches this collider off but does not remove it, which is why it can still
    // be fetched below to look at enabled().
    vc.transform().Find("WheelFL")->gameObject().AddComponent<SphereCollider>();
    seconds(0.2);
    EXPECT_TRUE(Log::contains("VehicleController on 'Car': steerAngle: -5 is outside 0..80; 0 is used"));
    EXPECT_TRUE(Log::contains("weighs 2 kg"));
    EXPECT_TRUE(Log::contains("wheels[0]: 'Car/WheelFL' has a collider, which would fight the suspension"));
    EXPECT_FALSE(vc.transform().Find("WheelFL")->gameObject().GetComponent<SphereCollider>()->enabled());

    // Having neither a body nor wheels gives two separate messages, and the world keeps running
    // with the component in place.
    GameObject& bare = world.createObject("NoBody");
    bare.AddComponent<VehicleController>();
    seconds(0.1);
    EXPECT_TRUE(Log::contains("VehicleController on 'NoBody': no Rigidbody on the car; it can't drive"));
    EXPECT_TRUE(Log::contains("wheels: none"));
}

TEST_F(VehicleTest, ACarTemplateFromASceneFileDrivesAndItsCopiesTurnTheirOwnWheels) {
    SceneFileLoader loader(world);
    // Names in the text become references: the camera's target is an object of the scene, and a
    // wheel's visual is a child of the template. The rear wheels leave out "drive" and are driven
    // by default, as the front ones are switched off and the car still has to move.
    const LoadReport r = loader.loadSceneText(R"(
        {
          "objects": [
            {"name": "Ground", "position": [0, -0.5, 100],
             "components": [{"type": "BoxCollider", "fields": {"size": [400, 1, 600]}}]},
            {"template": "StuntCar", "name": "Car1", "position": [0, 0.4, 0]},
            {"name": "VehicleCamera", "components": [
              {"type": "VehicleCamera", "fields": {"target": "Car1", "distance": 6, "positionSmoothing": 0}}]}
          ],
          "templates": {
            "StuntCar": {
              "components": [
                {"type": "Rigidbody", "fields": {"mass": 1100}},
                {"type": "BoxCollider", "fields": {"size": [1.8, 0.8, 4.2], "center": [0, 0.55, 0]}},
                {"type": "VehicleController", "fields": {
                  "engineTorque": 2600, "maxSpeed": 160, "reverseCamera": true,
                  "wheels": [
                    {"visual": "FL", "steer": true, "drive": false},
                    {"visual": "FR", "steer": true, "drive": false},
                    {"visual": "RL", "handbrake": true},
                    {"visual": "RR", "handbrake": true}]}}],
              "children": [
                {"name": "FL", "position": [-0.8, 0, 1.35]}, {"name": "FR", "position": [0.8, 0, 1.35]},
                {"name": "RL", "position": [-0.8, 0, -1.35]}, {"name": "RR", "position": [0.8, 0, -1.35]}]
            }
          }
        })",
                                              "stunt.json");
    ASSERT_TRUE(r.ok) << r.text();
    world.commitStaged();
    GameObject* car1 = world.find("Car1");
    ASSERT_NE(car1, nullptr);
    auto* vc = car1->GetComponent<VehicleController>();
    ASSERT_NE(vc, nullptr);
    ASSERT_EQ(vc->wheels.size(), 4u);
    // The reference must lead to Car1's own child and not to the template's child of the same
    // name.
    EXPECT_EQ(vc->wheels[0].visual.get(), &car1->transform().Find("FL")->gameObject());
    EXPECT_TRUE(vc->reverseCamera);

    // A second copy made while the game runs points at its own wheels.
    GameObject* templ = world.findTemplate("StuntCar");
    ASSERT_NE(templ, nullptr);
    // The quaternion takes w first, so this is no rotation at all.
    GameObject& car2 = world.instantiate(*templ, {10, 0.4f, 0}, glm::quat(1, 0, 0, 0));
    auto* vc2 = car2.GetComponent<VehicleController>();
    // Wheel 3 is RR. A reference copied as it stands would let this car turn the wheels of another
    // one.
    EXPECT_EQ(vc2->wheels[3].visual.get(), &car2.transform().Find("RR")->gameObject());

    VehicleRegistry::registerPlayerVehicle(vc, true);
    Keyboard::setDown(Key::Up, true);
    seconds(3.0);
    Keyboard::releaseAll();
    EXPECT_GT(vc->speedKmh(), 40.0f);
    // Only the registered car listens to the key, although both came from the same template.
    EXPECT_NEAR(vc2->speedKmh(), 0.0f, 0.5f);
    const glm::vec3 rr2 = car2.transform().Find("RR")->position();
    // The copy stands at x 10 and its wheel 0.8 to the right, hence 10.8.
    EXPECT_NEAR(rr2.x, 10.8f, 0.01f) << "the copy's wheel sits on the copy";
    EXPECT_NEAR(rr2.y, 0.35f, 0.03f);

    GameObject* camera = world.find("VehicleCamera");
    const glm::vec3 behind = car1->transform().position() - camera->transform().position();
    // Only the ground distance is compared, with the 6 from the scene text. Position smoothing is
    // 0 there, so the camera doesn't lag behind a car at over 40 km/h.
    EXPECT_NEAR(glm::length(glm::vec2(behind.x, behind.z)), 6.0f, 0.05f);
}
