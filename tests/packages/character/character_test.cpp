// The robot's controller and the on-foot orbit camera: the camera's angles
// as the rescue steps set them, walking relative to the camera, steps, walls
// and slopes, gravity, fly mode, trigger zones and the animator hook.
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Keyboard.h"
#include "engine/platform/Log.h"
#include "packages/character/OrbitCamera.h"
#include "packages/character/ThirdPersonController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace engine;
using namespace packages;

namespace {

constexpr double kDt = 1.0 / 60.0;

// A ramp rising along +Z from z 2 at `angle` degrees up to a height of 5,
// as a slab 0.4 thick whose top face is the slope.
void ramp(World& w, float angle) {
    const float rise = 5.0f, thick = 0.4f;
    const float a = glm::radians(angle);
    const float length = rise / std::sin(a);
    const glm::vec3 topMiddle(0, rise / 2, 2 + rise / std::tan(a) / 2);
    const glm::vec3 normal(0, std::cos(a), -std::sin(a));
    GameObject& go = w.createObject("Ramp");
    go.transform().setPosition(topMiddle - normal * (thick / 2));
    go.transform().setEulerAngles({-angle, 0, 0});
    go.AddComponent<BoxCollider>()->size = {4, thick, length};
}

glm::vec3 degreesDir(float h, float v) {
    const float hr = glm::radians(h), vr = glm::radians(v);
    return {std::sin(hr) * std::cos(vr), std::sin(vr), std::cos(hr) * std::cos(vr)};  // negative V looks down
}

void expectNear(const glm::vec3& a, const glm::vec3& b, float tol, const char* what) {
    EXPECT_NEAR(a.x, b.x, tol) << what;
    EXPECT_NEAR(a.y, b.y, tol) << what;
    EXPECT_NEAR(a.z, b.z, tol) << what;
}

// Counts the robot's entries into its zone.
class ZoneCounter : public Behaviour {
public:
    int entered = 0;
    int left = 0;
    void OnTriggerEnter(Collider&) override { ++entered; }
    void OnTriggerExit(Collider&) override { ++left; }
};

struct CharacterTest : ::testing::Test {
    World world;
    GameObject* robot = nullptr;
    ThirdPersonController* controller = nullptr;
    OrbitCamera* camera = nullptr;

    void SetUp() override {
        Log::clear();
        Keyboard::releaseAll();
        world.time().fixedDeltaTime = 0.02f;
    }

    BoxCollider& box(const char* name, glm::vec3 position, glm::vec3 size, glm::vec3 euler = glm::vec3(0.0f)) {
        GameObject& go = world.createObject(name);
        go.transform().setPosition(position);
        go.transform().setEulerAngles(euler);
        auto* c = go.AddComponent<BoxCollider>();
        c->size = size;
        return *c;
    }
    void ground() { box("Ground", {0, -0.5f, 0}, {200, 1, 200}); }

    // The robot standing at `at`, with a camera that follows it from behind.
    void makeRobot(glm::vec3 at, float cameraH = 0.0f) {
        GameObject& go = world.createObject("Robot");
        go.transform().setPosition(at);
        auto* capsule = go.AddComponent<CapsuleCollider>();
        capsule->radius = 0.4f;
        capsule->height = 1.8f;
        capsule->center = {0, 0.9f, 0};
        controller = go.AddComponent<ThirdPersonController>();
        controller->walkSpeed = 4.0f;
        robot = &go;
        GameObject& cam = world.createObject("PlayerCamera");
        camera = cam.AddComponent<OrbitCamera>();
        camera->target = robot;
        camera->horizontalAngle = cameraH;
    }
    glm::vec3 at() const { return robot->transform().position(); }
    void frames(int n) { world.runFrames(n, kDt); }
    // Frames until the robot has gone `distance` along z (or `limit` frames).
    int framesToReachZ(float z, int limit) {
        for (int i = 1; i <= limit; ++i) {
            frames(1);
            if (at().z >= z) return i;
        }
        return -1;
    }
};

}  // namespace

TEST_F(CharacterTest, OrbitCameraAnglesGiveItsRotationAndPlace) {
    GameObject& target = world.createObject("Target");
    target.transform().setPosition({1, 0, 2});
    GameObject& cam = world.createObject("Camera");
    auto* orbit = cam.AddComponent<OrbitCamera>();
    orbit->target = &target;
    orbit->distance = 5.0f;
    orbit->height = 1.5f;
    const glm::vec3 pivot(1, 1.5f, 2);

    struct Case {
        float h, v;
    };
    for (const Case c : {Case{90, 20}, Case{0, 0}, Case{180, -15}, Case{358.7365f, -12.77355f}, Case{-130, -45}}) {
        orbit->setAngles(c.h, c.v);
        // Something else turns the camera in between (the rescue steps'
        // "camera yaw"); the angles win on its next update.
        cam.transform().setEulerAngles({10, 33, 5});
        world.step(kDt);
        const glm::vec3 look = degreesDir(c.h, c.v);
        SCOPED_TRACE(testing::Message() << "H " << c.h << " V " << c.v);
        expectNear(cam.transform().forward(), look, 1e-5f, "looks along the angles");
        expectNear(cam.transform().position(), pivot - look * 5.0f, 1e-4f, "at the distance from the pivot");
        expectNear(cam.transform().up(), glm::normalize(glm::vec3(0, 1, 0) - look * look.y), 1e-4f, "no roll");
    }
    // H = 90, V = -20 spelled out: along +X, tilted down by 20 degrees.
    orbit->setAngles(90, -20);
    world.step(kDt);
    expectNear(cam.transform().forward(), {std::cos(glm::radians(20.0f)), -std::sin(glm::radians(20.0f)), 0}, 1e-5f,
               "H 90 V -20");

    // Dragging orbits it; the vertical angle keeps to its limits.
    orbit->addDrag({15, 100});  // dragged up: looks down as far as it may
    world.step(kDt);
    EXPECT_FLOAT_EQ(orbit->horizontalAngle, 105.0f);
    EXPECT_FLOAT_EQ(orbit->verticalAngle, orbit->minVerticalAngle);
    orbit->setDragProvider([] { return glm::vec2(0, -200); });
    world.step(kDt);
    EXPECT_FLOAT_EQ(orbit->verticalAngle, orbit->maxVerticalAngle);
}

TEST_F(CharacterTest, OrbitCameraComesInFrontOfAWallBehindIt) {
    GameObject& target = world.createObject("Target");
    target.AddComponent<CapsuleCollider>()->center = {0, 1, 0};  // the target's own body doesn't count
    box("Wall", {0, 1, -3}, {10, 4, 0.5f});
    GameObject& cam = world.createObject("Camera");
    auto* orbit = cam.AddComponent<OrbitCamera>();
    orbit->target = &target;
    orbit->distance = 6.0f;
    orbit->height = 1.0f;
    orbit->verticalAngle = 0.0f;
    orbit->avoidCollisions = true;
    orbit->collisionRadius = 0.25f;
    world.step(kDt);
    // The wall's face is at z -2.75; the cast sphere stops a little short of it.
    EXPECT_GE(cam.transform().position().z, -2.75f + 0.25f - 1e-3f) << "kept at least the radius off the wall";
    EXPECT_LE(cam.transform().position().z, -2.75f + 0.55f) << "but not much nearer than that";
    orbit->avoidCollisions = false;
    world.step(kDt);
    EXPECT_NEAR(cam.transform().position().z, -6.0f, 1e-4f);
}

// A wall right behind the robot (as during its action animations by the
// ambulance): the camera neither enters the wall nor comes into the robot's
// head, but rises over it and looks down.
TEST_F(CharacterTest, OrbitCameraRisesOverTheTargetRatherThanComeNearerThanItsMinimumDistance) {
    GameObject& target = world.createObject("Target");
    target.AddComponent<CapsuleCollider>()->center = {0, 1, 0};
    box("Wall", {0, 2, -1.2f}, {10, 4, 0.4f});  // face at z -1.0, 4 m high
    GameObject& cam = world.createObject("Camera");
    auto* orbit = cam.AddComponent<OrbitCamera>();
    orbit->target = &target;
    orbit->distance = 5.5f;
    orbit->height = 2.0f;
    orbit->verticalAngle = -10.0f;
    orbit->minVerticalAngle = -70.0f;
    orbit->avoidCollisions = true;
    orbit->collisionRadius = 0.3f;
    orbit->minDistance = 1.8f;
    world.step(kDt);
    const glm::vec3 p = cam.transform().position();
    const glm::vec3 pivot = orbit->pivot();
    EXPECT_GE(glm::length(p - pivot), 1.8f - 1e-3f) << "no nearer the robot's head than the minimum";
    const bool beforeWall = p.z > -1.0f + 0.3f - 1e-3f, overWall = p.y > 4.0f + 0.3f - 1e-3f;
    EXPECT_TRUE(beforeWall || overWall) << "not in the wall (face at z -1, top at y 4): " << p.y << " " << p.z;
    EXPECT_GT(p.y, pivot.y + 1.0f) << "it rose over the target";
    const glm::vec3 ahead = cam.transform().forward();
    EXPECT_GT(glm::dot(ahead, glm::normalize(pivot - p)), 0.999f) << "and still looks at the pivot";
    EXPECT_FLOAT_EQ(orbit->verticalAngle, -10.0f) << "the player's angle is kept for when the wall is gone";
}

TEST_F(CharacterTest, WalksTenMetresInTheExpectedTimeRelativeToTheCameraFacingItsMotion) {
    ground();
    makeRobot({0, 0, 0});
    frames(2);  // settles onto the ground
    EXPECT_TRUE(controller->isGrounded());
    const float standY = at().y;
    EXPECT_NEAR(standY, 0.0f, 0.02f);

    controller->setMoveInput({0, 1});
    // 10 m at 4 m/s: 2.5 s, 150 frames.
    EXPECT_EQ(framesToReachZ(10.0f - 1e-3f, 400), 150);
    EXPECT_NEAR(at().x, 0.0f, 1e-4f);
    EXPECT_NEAR(at().y, standY, 1e-3f) << "stays on the flat ground";
    EXPECT_NEAR(controller->velocity().z, 4.0f, 1e-3f);

    // The push is relative to the camera: with the camera at H 90 (looking
    // along +X), forward walks +X, and the robot turns to face it.
    camera->horizontalAngle = 90.0f;
    frames(1);  // the camera turns in its LateUpdate; the robot follows from the next frame
    const glm::vec3 before = at();
    frames(60);
    const glm::vec3 moved = at() - before;
    EXPECT_NEAR(moved.x, 4.0f, 1e-3f);
    EXPECT_NEAR(moved.z, 0.0f, 1e-3f);
    EXPECT_NEAR(robot->transform().eulerAngles().y, 90.0f, 1e-3f);

    // Running, and a push to the right of the camera (+X right of a camera looking along +X is -Z).
    controller->runSpeed = 7.0f;
    MoveInput in;
    in.move = {1, 0};
    in.run = true;
    controller->setInput(in);
    const glm::vec3 before2 = at();
    frames(30);
    EXPECT_NEAR((at() - before2).z, -3.5f, 1e-3f);
    EXPECT_TRUE(controller->isRunning());

    controller->setMoveInput({0, 0});
    const glm::vec3 still = at();
    frames(30);
    expectNear(at(), still, 1e-4f, "stands still without a push");
}

TEST_F(CharacterTest, StepsUpLowLedgesAndIsStoppedByHigherOnesAndWalls) {
    struct Case {
        float height;
        bool climbs;
    };
    for (const Case c : {Case{0.25f, true}, Case{0.34f, true}, Case{0.5f, false}, Case{2.0f, false}}) {
        SCOPED_TRACE(testing::Message() << "ledge " << c.height);
        World local;
        local.time().fixedDeltaTime = 0.02f;
        GameObject& g = local.createObject("Ground");
        g.transform().setPosition({0, -0.5f, 0});
        g.AddComponent<BoxCollider>()->size = {50, 1, 50};
        GameObject& ledge = local.createObject("Ledge");
        ledge.transform().setPosition({0, c.height / 2, 5});  // front face at z 3
        ledge.AddComponent<BoxCollider>()->size = {10, c.height, 4};
        GameObject& go = local.createObject("Robot");
        auto* capsule = go.AddComponent<CapsuleCollider>();
        capsule->radius = 0.4f;
        capsule->height = 1.8f;
        capsule->center = {0, 0.9f, 0};
        auto* tpc = go.AddComponent<ThirdPersonController>();
        tpc->walkSpeed = 3.0f;
        tpc->setMoveInput({0, 1});
        local.runFrames(120, kDt);  // 6 m of walking
        const glm::vec3 p = go.transform().position();
        if (c.climbs) {
            EXPECT_NEAR(p.y, c.height, 0.02f) << "stands on the ledge";
            EXPECT_GT(p.z, 4.0f);
            EXPECT_TRUE(tpc->isGrounded());
        } else {
            EXPECT_NEAR(p.y, 0.0f, 0.02f) << "still on the ground";
            EXPECT_NEAR(p.z, 3.0f - 0.4f, 0.03f) << "held at the face by its radius";
        }
    }
}

TEST_F(CharacterTest, StopsAtBodiesInItsWayWithoutShovingThem) {
    ground();
    GameObject& crate = box("Crate", {0, 0.5f, 3}, {1, 1, 1}).gameObject();
    crate.AddComponent<Rigidbody>()->setMass(20.0f);
    GameObject& van = box("ParkedAmbulance", {4, 1, 3}, {2, 2, 4}).gameObject();
    van.AddComponent<Rigidbody>()->setIsKinematic(true);
    makeRobot({0, 0, 0});
    controller->setMoveInput({0, 1});
    frames(120);
    EXPECT_NEAR(at().z, 2.5f - 0.4f, 0.03f) << "held at the crate's face";
    EXPECT_NEAR(crate.transform().position().z, 3.0f, 0.01f) << "the crate stays where it is";

    controller->Teleport({4, 0, 0});
    frames(120);
    EXPECT_NEAR(at().z, 1.0f - 0.4f, 0.03f) << "held at the parked ambulance";
}

TEST_F(CharacterTest, WalksUpSlopesWithinTheLimitNotSteeperOnesAndStaysOnTheGroundGoingDown) {
    ground();
    ramp(world, 30.0f);
    makeRobot({0, 0, 0});
    controller->slopeLimit = 45.0f;
    controller->setMoveInput({0, 1});
    frames(120);  // 8 m along: 6 m up the slope
    // The round bottom rests on the slope uphill of its axis, so the feet
    // stand r (1 / cos 30 - 1) above the slope beneath them.
    const float c30 = std::cos(glm::radians(30.0f));
    EXPECT_NEAR(at().y, 6.0f * std::tan(glm::radians(30.0f)) + 0.4f * (1 / c30 - 1), 0.02f)
        << "climbs a 30 degree slope";
    EXPECT_TRUE(controller->isGrounded());

    // Back down: it stays on the slope rather than flying off it.
    controller->setMoveInput({0, -1});
    for (int i = 0; i < 90; ++i) {
        frames(1);
        if (at().z > 2.5f && at().z < 9.0f) {
            EXPECT_TRUE(controller->isGrounded()) << "frame " << i;
        }
    }

    World steep;
    steep.time().fixedDeltaTime = 0.02f;
    GameObject& g = steep.createObject("Ground");
    g.transform().setPosition({0, -0.5f, 0});
    g.AddComponent<BoxCollider>()->size = {50, 1, 50};
    ramp(steep, 60.0f);
    GameObject& go = steep.createObject("Robot");
    auto* capsule = go.AddComponent<CapsuleCollider>();
    capsule->radius = 0.4f;
    capsule->height = 1.8f;
    capsule->center = {0, 0.9f, 0};
    auto* tpc = go.AddComponent<ThirdPersonController>();
    tpc->setMoveInput({0, 1});
    steep.runFrames(240, kDt);
    EXPECT_LT(go.transform().position().y, 0.5f) << "a 60 degree slope is a wall";
}

TEST_F(CharacterTest, FallsUnderGravityAndLands) {
    box("Ground", {0, -0.5f, 30}, {10, 1, 10});  // far away from where it falls
    makeRobot({0, 20, 0});
    frames(60);
    // Gravity from the first frame: 0.5 g t^2 over 60 frames.
    EXPECT_NEAR(at().y, 20.0f - 0.5f * 9.81f * 1.0f, 1e-3f);
    EXPECT_NEAR(controller->velocity().y, -9.81f * (59.5f / 60.0f), 1e-2f);
    EXPECT_FALSE(controller->isGrounded());

    // Over ground it lands and stops there.
    controller->Teleport({0, 3, 30});
    frames(60);
    EXPECT_NEAR(at().y, 0.0f, 0.02f);
    EXPECT_TRUE(controller->isGrounded());
    EXPECT_NEAR(controller->velocity().y, 0.0f, 1e-4f);

    // Walking off the edge it falls again.
    controller->setMoveInput({0, 1});
    frames(120);
    EXPECT_LT(at().y, -2.0f);
}

TEST_F(CharacterTest, FlyModeRisesHoversAndComesBackDownWhenSwitchedOff) {
    ground();
    makeRobot({0, 0, 0});
    frames(2);
    controller->setFlyMode(true);
    MoveInput up;
    up.vertical = 1.0f;
    controller->setInput(up);
    frames(60);
    EXPECT_NEAR(at().y, 4.0f, 0.03f) << "rises at the fly speed, 4 m/s";
    controller->setInput(MoveInput{});
    frames(60);
    EXPECT_NEAR(at().y, 4.0f, 0.03f) << "no gravity in fly mode";

    controller->ToggleFlyMode();
    EXPECT_FALSE(controller->flyMode);
    frames(90);
    EXPECT_NEAR(at().y, 0.0f, 0.02f);
    EXPECT_TRUE(controller->isGrounded());
}

TEST_F(CharacterTest, TriggerZonesSeeTheWalkingRobot) {
    ground();
    BoxCollider& zone = box("WorkingZone", {0, 1.5f, 5}, {2, 2, 2});  // clear of the ground
    zone.isTrigger = true;
    auto* counter = zone.gameObject().AddComponent<ZoneCounter>();
    makeRobot({0, 0, 0});
    controller->setMoveInput({0, 1});
    frames(60);
    EXPECT_EQ(counter->entered, 1);
    EXPECT_EQ(counter->left, 0);
    frames(120);
    EXPECT_EQ(counter->left, 1) << "walked through and out";
    ASSERT_NE(robot->GetComponent<Rigidbody>(), nullptr);
    EXPECT_TRUE(robot->GetComponent<Rigidbody>()->isKinematic());
}

TEST_F(CharacterTest, SetsSpeedAndRunOnItsAnimatorAndReadsTheKeysWithoutOtherInput) {
    ground();
    makeRobot({0, 0, 0});
    auto* animator = robot->AddComponent<Animator>();
    frames(2);
    Keyboard::setDown(Key::W, true);
    Keyboard::setDown(Key::LeftShift, true);
    frames(10);
    EXPECT_NEAR(animator->GetFloat("Speed"), 6.0f, 1e-3f) << "run speed";
    EXPECT_TRUE(animator->GetBool("Run"));
    Keyboard::releaseAll();
    frames(1);
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 0.0f);
    EXPECT_FALSE(animator->GetBool("Run"));

    // The robot's own controller has neither parameter: nothing is set and
    // nothing is logged about them.
    animator->controller = "Robot";
    Log::clear();
    Keyboard::setDown(Key::W, true);
    frames(5);
    Keyboard::releaseAll();
    EXPECT_FALSE(Log::contains("Speed"));
}

TEST_F(CharacterTest, BadSettingsAreReportedOnceAndReplaced) {
    ground();
    GameObject& go = world.createObject("Robot");
    auto* tpc = go.AddComponent<ThirdPersonController>();
    tpc->walkSpeed = -2.0f;
    tpc->slopeLimit = 120.0f;
    tpc->setMoveInput({0, 1});
    frames(30);
    EXPECT_TRUE(Log::contains("ThirdPersonController on 'Robot': walkSpeed: -2 is below 0; 3 is used"));
    EXPECT_TRUE(Log::contains("slopeLimit: 120 is outside 0..89; 89 is used"));
    EXPECT_TRUE(Log::contains("no CapsuleCollider"));
    EXPECT_GT(go.transform().position().z, 1.0f) << "still walks, with the default capsule";
    int lines = 0;
    for (const std::string& l : Log::lines())
        if (l.find("walkSpeed") != std::string::npos) ++lines;
    EXPECT_EQ(lines, 1);
}
