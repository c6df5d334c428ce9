// Navigation agents: walking to a destination in scaled time, stopping
// short by the stopping distance, facing the motion at a turn rate, the
// ground height, stopping and switching off, and keeping apart.
#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "packages/nav/NavAgent.h"
#include "packages/nav/NavAgentRegistry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace engine;
using namespace packages;

namespace {

// Walks agents through a World in exact frame counts and compares where they end up with speed
// times time. agentAt() places an agent and sets its speed; a test then gives it a destination,
// steps the world and reads position, yaw, velocity and path state. Ground height comes from a
// callback on the world's NavAgentRegistry or from one on the agent itself. The expected numbers
// depend on kDt and the speeds, so changing either means working them out again.
constexpr double kDt = 1.0 / 60.0;

// Leaves height out, so agents at different heights still count as close when one is above the
// other.
float flatDistance(const glm::vec3& a, const glm::vec3& b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }
float yawDegrees(const Transform& t) { return glm::degrees(std::atan2(t.forward().x, t.forward().z)); }

struct NavAgentTest : ::testing::Test {
    World world;
    void SetUp() override { Log::clear(); }
    NavAgent& agentAt(const char* name, const glm::vec3& pos, float speed) {
        GameObject& go = world.createObject(name);
        go.transform().setPosition(pos);
        auto* a = go.AddComponent<NavAgent>();
        a->speed = speed;
        return *a;
    }
};

}  // namespace

TEST_F(NavAgentTest, WalksToItsDestinationStopsShortByTheStoppingDistanceAndFacesWhereItGoes) {
    NavAgent& a = agentAt("Gazelle", {0, 1, 0}, 2.0f);
    a.stoppingDistance = 1.0f;
    a.angularSpeed = 90.0f;
    a.SetDestination({10, 7, 0});  // the height of a destination doesn't matter
    EXPECT_TRUE(a.hasPath());
    // The full flat distance: neither the 6 units of height nor the stopping distance is taken
    // off.
    EXPECT_FLOAT_EQ(a.remainingDistance(), 10.0f);

    world.step(kDt);
    EXPECT_NEAR(yawDegrees(a.transform()), 1.5f, 1e-3f) << "turns at 90 degrees a second";
    world.runFrames(59, kDt);
    EXPECT_NEAR(yawDegrees(a.transform()), 90.0f, 1e-3f) << "faces its motion (+X) after a second";
    // A full second at 2 units a second, so the agent moves at full speed while it is still
    // turning.
    EXPECT_NEAR(a.transform().position().x, 2.0f, 1e-3f);
    EXPECT_NEAR(a.velocity().x, 2.0f, 1e-3f);
    EXPECT_FLOAT_EQ(a.transform().position().y, 1.0f) << "flat ground at the height it started on";

    // 7 units to go before the stopping distance: 3.5 s, which twice the time scale halves.
    world.time().timeScale = 2.0f;
    // Each frame now covers 2 * 2 / 60 = 1/15 of a unit, so 7 units take 105 frames: 104 fall just
    // short and the next one arrives.
    world.runFrames(104, kDt);
    EXPECT_FALSE(a.reachedDestination());
    world.runFrames(1, kDt);
    EXPECT_TRUE(a.reachedDestination());
    EXPECT_NEAR(a.remainingDistance(), 1.0f, 1e-3f);
    world.runFrames(30, kDt);
    EXPECT_NEAR(a.transform().position().x, 9.0f, 1e-3f) << "doesn't creep into the stopping distance";
    EXPECT_EQ(a.velocity(), glm::vec3(0.0f));
    EXPECT_TRUE(a.hasPath());
}

TEST_F(NavAgentTest, FollowsTheGroundItIsGivenAndKeepsItsHeightWhereThereIsNone) {
    NavAgent& a = agentAt("Tiger", {0, 0, 0}, 6.0f);
    a.baseOffset = 0.5f;
    world.system<NavAgentRegistry>().setGroundHeight([](glm::vec2 xz) -> std::optional<float> {
        // At 0.1 units a frame the agent passes x = 4.2 and then 4.3. An edge midway between them
        // keeps rounding from deciding which frame is the last on the ground.
        if (xz.x > 4.25f) return std::nullopt;  // the edge of the jungle floor
        return xz.x * 0.5f;
    });
    a.SetDestination({6, 0, 0});
    world.runFrames(30, kDt);  // x = 3
    // 3 * 0.5 from the ground plus the 0.5 base offset.
    EXPECT_NEAR(a.transform().position().y, 2.0f, 1e-4f);
    world.runFrames(30, kDt);  // x = 6, past the edge
    EXPECT_NEAR(a.transform().position().x, 6.0f, 1e-4f);
    // 4.2 * 0.5 + 0.5 = 2.6, kept for the rest of the walk.
    EXPECT_NEAR(a.transform().position().y, 2.6f, 1e-4f) << "the last height it had, at x = 4.2";

    NavAgent& b = agentAt("Sheep", {0, 0, 0}, 6.0f);
    b.setGroundHeight([](glm::vec2) -> std::optional<float> { return -1.0f; });
    b.SetDestination({0, 0, 3});
    world.runFrames(30, kDt);
    EXPECT_FLOAT_EQ(b.transform().position().y, -1.0f) << "its own ground wins over the world's";

    // Warp drops the path and takes the height as given, without putting the agent on its ground
    // at -1.
    b.Warp({20, 5, 20});
    EXPECT_FALSE(b.hasPath());
    EXPECT_EQ(b.transform().position(), glm::vec3(20, 5, 20));
}

TEST_F(NavAgentTest, StoppedAgentsHoldAndSwitchedOffAgentsForgetTheirPath) {
    NavAgent& a = agentAt("Dog", {0, 0, 0}, 3.0f);
    a.SetDestination({0, 0, 30});
    world.runFrames(60, kDt);
    a.isStopped = true;
    world.runFrames(60, kDt);
    EXPECT_NEAR(a.transform().position().z, 3.0f, 1e-3f);
    EXPECT_EQ(a.velocity(), glm::vec3(0.0f));
    // No new destination is set here: stopping keeps the path, so clearing the flag is enough to
    // walk on.
    a.isStopped = false;
    a.speed += 0.72f;  // the dog's speed-up event
    world.runFrames(60, kDt);
    // 3 units from the first second plus 3.72 at the raised speed; the stopped second adds
    // nothing.
    EXPECT_NEAR(a.transform().position().z, 6.72f, 1e-3f);

    a.setEnabled(false);
    EXPECT_FALSE(a.hasPath());
    a.setEnabled(true);
    // A path that survived the switch-off would have carried the agent on by 1.86 units in these
    // frames.
    world.runFrames(30, kDt);
    EXPECT_NEAR(a.transform().position().z, 6.72f, 1e-3f);

    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(a.SetDestination({nan, 0, 0}));
    EXPECT_FALSE(a.hasPath());
    EXPECT_TRUE(Log::contains("destination is not a finite position"));
}

TEST_F(NavAgentTest, AgentsKeepApartWhenTheyMeetHeadOnAndStillGetWhereTheyGo) {
    NavAgent& lion = agentAt("Lion", {-6, 0, 0}, 3.0f);
    NavAgent& tiger = agentAt("Tiger", {6, 0, 0}, 3.0f);
    GameObject& rock = world.createObject("Rock");  // a standing agent in the tiger's way later on
    auto* standing = rock.AddComponent<NavAgent>();
    // Well outside the stretch from -6 to 6, so it plays no part in the first meeting.
    rock.transform().setPosition({-12, 0, 0});
    lion.SetDestination({6, 0, 0});
    tiger.SetDestination({-6, 0, 0});
    // The distance between centres at which the two agents just touch.
    const float gap = lion.radius + tiger.radius;

    float closest = 1e9f;
    // 12 units at 3 a second take 4 s in a straight line; the limit of 600 frames, or 10 s, leaves
    // time for going round each other.
    for (int i = 0; i < 600 && !(lion.reachedDestination() && tiger.reachedDestination()); ++i) {
        world.step(kDt);
        // Sampled every frame, since an overlap in passing wouldn't show in the final positions.
        closest = std::min(closest, flatDistance(lion.transform().position(), tiger.transform().position()));
    }
    EXPECT_GE(closest, gap - 1e-3f);
    EXPECT_TRUE(lion.reachedDestination());
    EXPECT_TRUE(tiger.reachedDestination());

    // Walking through a standing agent's spot: it goes round, the standing one stays put.
    tiger.SetDestination({-14, 0, 0});
    // Starts afresh, or the minimum from the lion and tiger would carry over into this pair.
    closest = 1e9f;
    for (int i = 0; i < 600 && !tiger.reachedDestination(); ++i) {
        world.step(kDt);
        closest = std::min(closest, flatDistance(tiger.transform().position(), rock.transform().position()));
    }
    EXPECT_TRUE(tiger.reachedDestination());
    EXPECT_GE(closest, tiger.radius + standing->radius - 1e-3f);
    // Compared exactly: the standing agent must not be nudged at all while the tiger does the
    // avoiding.
    EXPECT_EQ(rock.transform().position(), glm::vec3(-12, 0, 0));
}
