// The flying ambulance's flight controller: it starts landed, lifts once the
// rotor is up to speed, hovers at the height it is left at, yaws, flies along
// its heading leaning into it, and lands and stops its engine.
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Keyboard.h"
#include "engine/platform/Log.h"
#include "packages/heli/HelicopterController.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;
using namespace packages;

namespace {

// Flies a simulated helicopter over a flat ground box and checks its motion against tolerances.
// SetUp builds the ground, then each test calls make() to place the aircraft, steers it through
// setInput, named operations or keys, advances time and reads back the transform, tilt, rotor spin
// and rigidbody velocity. make() has to come before t() or input, because the fixture's pointers
// start out null. Log and keyboard state is static and outlives a test, so SetUp clears both.
constexpr double kDt = 1.0 / 60.0;

// Yaw is 0 facing +Z and +90 facing +X. atan2 wraps at 180 degrees, so the turns compared here
// have to stay below that.
float yawOf(const Transform& t) { return glm::degrees(std::atan2(t.forward().x, t.forward().z)); }

struct HeliTest : ::testing::Test {
    World world;
    HelicopterController* heli = nullptr;
    GameObject* rotor = nullptr;
    GameObject* body = nullptr;

    void SetUp() override {
        Log::clear();
        Keyboard::releaseAll();
        // A fixed step is longer than the 1/60 s frame the tests advance by, so frames and fixed
        // steps don't pair up one to one.
        world.time().fixedDeltaTime = 0.02f;
        GameObject& ground = world.createObject("Ground");
        // The box is 1 high and centred at -0.5, which puts its top at y = 0, the height the
        // landing checks expect.
        ground.transform().setPosition({0, -0.5f, 0});
        ground.AddComponent<BoxCollider>()->size = {400, 1, 400};
    }

    // A 1500 kg flying ambulance standing on its skids (its origin) at `at`.
    void make(glm::vec3 at) {
        GameObject& go = world.createObject("FlyingAmbulance");
        go.transform().setPosition(at);
        go.AddComponent<Rigidbody>()->setMass(1500.0f);
        auto* box = go.AddComponent<BoxCollider>();
        box->size = {2, 1.6f, 5};
        // Half of the 1.6 height, so the underside of the box is level with the origin and a
        // landed aircraft reads y = 0.
        box->center = {0, 0.8f, 0};
        // The rotor hangs under the body and the body under the root. A lean put on the body
        // carries the rotor along, while the root can stay upright.
        body = &world.createObject("Body", &go.transform());
        rotor = &world.createObject("Rotor", &body->transform());
        rotor->transform().setLocalPosition({0, 2, 0});
        heli = go.AddComponent<HelicopterController>();
        heli->rotor = rotor;
        heli->body = body;
    }
    const Transform& t() const { return heli->transform(); }
    void seconds(double s) { world.runSeconds(s, kDt); }
    // The defaults leave yaw and forward at zero, so input(0.0f) means every control is released.
    static HeliInput input(float lift, float yaw = 0.0f, float forward = 0.0f) {
        HeliInput in;
        in.lift = lift;
        in.yaw = yaw;
        in.forward = forward;
        return in;
    }
};

}  // namespace

TEST_F(HeliTest, LiftsOnceTheRotorIsUpToSpeedThenHoversWhereItIsLeft) {
    make({0, 0, 0});
    seconds(0.5);
    EXPECT_TRUE(heli->isLanded());
    EXPECT_FALSE(heli->engineOn());
    EXPECT_FLOAT_EQ(heli->rotorSpin(), 0.0f);
    const glm::quat rotorAtRest = rotor->transform().localRotation();

    heli->setInput(input(1.0f));
    seconds(1.0);  // half way up to speed: not enough lift yet
    EXPECT_TRUE(heli->engineOn());
    EXPECT_FALSE(heli->isLanded());
    // Half speed after one second puts the full run-up at about two seconds.
    EXPECT_NEAR(heli->rotorSpin(), 0.5f, 0.02f);
    EXPECT_LT(t().position().y, 0.1f);
    // The absolute value is needed because q and -q are the same rotation. A dot product below
    // 0.9999 means a turn of more than about 1.6 degrees.
    EXPECT_LT(std::abs(glm::dot(rotor->transform().localRotation(), rotorAtRest)), 0.9999f) << "the rotor turns";

    seconds(4.0);
    EXPECT_FLOAT_EQ(heli->rotorSpin(), 1.0f);
    EXPECT_GT(t().position().y, 8.0f) << "climbing at up to 6 m/s";
    EXPECT_NEAR(heli->gameObject().GetComponent<Rigidbody>()->velocity().y, heli->climbSpeed, 0.5f);

    // Let go: it eases out of the climb without bouncing back, then holds
    // that height.
    const float released = t().position().y;
    heli->setInput(input(0.0f));
    float highest = released;
    for (int i = 0; i < 60 * 5; ++i) {
        world.step(kDt);
        // Compared with the highest point so far, not the previous frame, so a slow sink adds up
        // and fails too; 1 mm is allowed.
        ASSERT_GE(t().position().y, highest - 1e-3f) << "no overshoot, frame " << i;
        highest = std::max(highest, t().position().y);
    }
    const float height = t().position().y;
    EXPECT_GT(height, released + 2.0f);
    EXPECT_LT(height, released + 5.0f);
    // The height was sampled after five seconds of settling, so this second wait measures drift
    // alone.
    seconds(5.0);
    EXPECT_NEAR(t().position().y, height, 0.02f) << "hovers";
    EXPECT_NEAR(heli->gameObject().GetComponent<Rigidbody>()->velocity().y, 0.0f, 0.05f);
    EXPECT_NEAR(t().position().x, 0.0f, 0.05f);
    EXPECT_NEAR(t().position().z, 0.0f, 0.05f);
    EXPECT_NEAR(t().up().y, 1.0f, 1e-4f) << "held level";
}

TEST_F(HeliTest, YawsAndFliesAlongItsHeadingLeaningIntoIt) {
    make({0, 20, 0});  // put in the air: it flies on
    seconds(0.2);
    EXPECT_TRUE(heli->engineOn());
    // Starting in the air skips the run-up: the rotor is at full speed after 0.2 s, where a start
    // from the ground needs about two seconds.
    EXPECT_FLOAT_EQ(heli->rotorSpin(), 1.0f);

    heli->setInput(input(0.0f, 1.0f));
    seconds(1.5);
    const float yawAfterTurn = yawOf(t());
    // 60 degrees a second for 1.5 s gives at most 90; the lower bound of 70 leaves room for the
    // turn to build up.
    EXPECT_GT(yawAfterTurn, 70.0f) << "turns right at up to 60 degrees a second";
    EXPECT_LT(yawAfterTurn, 90.0f);
    EXPECT_LT(heli->tilt().y, -2.0f) << "banks into the turn";
    heli->setInput(input(0.0f));
    // Two seconds let the leftover turn die away before the settled yaw is sampled.
    seconds(2.0);
    const float settled = yawOf(t());
    seconds(1.0);
    EXPECT_NEAR(yawOf(t()), settled, 0.1f) << "stops turning when let go";

    // Forward: along the heading (now about +X), nose down.
    const glm::vec3 start = t().position();
    heli->setInput(input(0.0f, 0.0f, 1.0f));
    seconds(4.0);
    const glm::vec3 moved = t().position() - start;
    const glm::vec3 heading = t().forward();
    EXPECT_GT(glm::dot(moved, heading), 30.0f);
    // Taking away the part of the move that lies along the heading leaves the sideways and
    // vertical drift.
    EXPECT_NEAR(glm::length(moved - heading * glm::dot(moved, heading)), 0.0f, 1.0f) << "straight along the heading";
    EXPECT_NEAR(moved.y, 0.0f, 0.3f) << "keeps its height";
    EXPECT_GT(heli->tilt().x, heli->maxTilt * 0.9f);
    const glm::vec3 bodyForward = body->transform().forward();
    // The y of a unit forward vector is minus the sine of the nose-down angle, so -0.2 is a lean
    // of about 11.5 degrees.
    EXPECT_LT(bodyForward.y, -0.2f) << "the body child shows the lean";

    heli->setInput(input(0.0f));
    seconds(6.0);
    EXPECT_LT(glm::length(heli->gameObject().GetComponent<Rigidbody>()->velocity()), 1.0f) << "slows to a hover";
    EXPECT_NEAR(heli->tilt().x, 0.0f, 0.5f);
}

TEST_F(HeliTest, DescendsLandsAndStopsItsEngine) {
    make({0, 12, 0});
    seconds(0.2);
    heli->setInput(input(-1.0f));
    seconds(2.0);
    EXPECT_NEAR(heli->gameObject().GetComponent<Rigidbody>()->velocity().y, -heli->descendSpeed, 0.5f);
    // Gives up after 240 frames, or 4 s. Leaving the loop on the frame of touchdown matters, as
    // the engine timings below count from there.
    for (int i = 0; i < 60 * 4 && !heli->onGround(); ++i) world.step(kDt);
    ASSERT_TRUE(heli->onGround());
    heli->setInput(input(0.0f));
    seconds(0.5);
    EXPECT_TRUE(heli->engineOn()) << "settles for a second first";
    // 1.5 s after touchdown in all, past the settling second that the check at 0.5 s was still
    // inside.
    seconds(1.0);
    EXPECT_FALSE(heli->engineOn());
    EXPECT_TRUE(heli->isLanded());
    seconds(2.5);
    EXPECT_FLOAT_EQ(heli->rotorSpin(), 0.0f) << "the rotor runs down";
    EXPECT_NEAR(t().position().y, 0.0f, 0.05f);
    EXPECT_NEAR(t().up().y, 1.0f, 1e-3f);

    // Switched over, control off: nothing starts it.
    heli->canControl = false;
    seconds(1.0);
    EXPECT_TRUE(heli->isLanded());
}

TEST_F(HeliTest, ButtonsKeysQueryAndSound) {
    make({0, 0, 0});
    seconds(0.2);
    // The flying controls' held buttons.
    ASSERT_TRUE(heli->callOperation("LiftOn"));
    // About two of these three seconds go on the rotor's run-up, hence the low height asked for
    // below.
    seconds(3.0);
    EXPECT_GT(heli->appliedInput().lift, 0.99f);
    EXPECT_GT(t().position().y, 0.5f);
    heli->callOperation("LiftOff");
    Keyboard::setDown(Key::D, true);
    seconds(0.2);
    EXPECT_FLOAT_EQ(heli->appliedInput().yaw, 1.0f) << "the keys as well";
    Keyboard::releaseAll();

    // make() never creates this child; it has to come from the controller.
    auto* sound = t().Find("All Audio Sources")->gameObject().GetComponent<AudioSource>();
    ASSERT_NE(sound, nullptr);
    EXPECT_NEAR(sound->volume, heli->rotorVolume * heli->rotorSpin(), 1e-4f);

    // Whether an ambulance carries a flight controller.
    EXPECT_EQ(HelicopterController::on(heli->gameObject()), heli);
    GameObject& groundAmbulance = world.createObject("Ambulance");
    EXPECT_EQ(HelicopterController::on(groundAmbulance), nullptr);
    GameObject& parent = world.createObject("Holder");
    heli->transform().SetParent(&parent.transform());
    // The lookup also finds a controller on a child, not just on the object it is given.
    EXPECT_EQ(HelicopterController::on(parent), heli);

    GameObject& bare = world.createObject("NoBody");
    // Set before the first step, so the bad value is in place when the controller first runs; the
    // log must then name both it and the missing Rigidbody.
    bare.AddComponent<HelicopterController>()->climbSpeed = -1.0f;
    seconds(0.1);
    EXPECT_TRUE(Log::contains("HelicopterController on 'NoBody': no Rigidbody on the helicopter; it can't fly"));
    EXPECT_TRUE(Log::contains("climbSpeed: -1 is below 0; 6 is used"));
}
