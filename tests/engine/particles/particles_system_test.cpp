// Particle systems: the hard cap, stopping, lifetime, cycles and bursts,
// motion, and runs that repeat exactly.
#include "engine/core/Engine.h"
#include "engine/particles/ParticleSystem.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace engine;

namespace {

// At the default rate of 60 a second this makes one particle per frame, so the counts below can be
// read as frames.
constexpr double kDt = 1.0 / 60.0;

struct ParticlesTest : ::testing::Test {
    World world;
    // The object is inactive while the component is added and set up, so the system wakes with
    // these values already in place. Switching it on also starts it playing, which is why tests
    // that need other starting conditions call Stop and Clear first.
    ParticleSystem& fire(const std::string& name = "fire") {
        GameObject& go = world.createObject(name);
        go.SetActive(false);
        auto* ps = go.AddComponent<ParticleSystem>();
        ps->startLifetime = 1.0f;
        ps->emissionRate = 60.0f;
        go.SetActive(true);
        return *ps;
    }
};

}  // namespace

TEST_F(ParticlesTest, MaxParticlesIsAHardCapAndLoweringItTakesEffectAtOnce) {
    ParticleSystem& ps = fire();
    // About 1667 births per frame, so the cap of 50 is reached in the very first step.
    ps.emissionRate = 100000.0f;
    ps.maxParticles = 50;
    for (int i = 0; i < 30; ++i) {
        world.step(kDt);
        ASSERT_LE(ps.particleCount(), 50);
    }
    EXPECT_EQ(ps.particleCount(), 50);
    ps.Emit(10);
    EXPECT_EQ(ps.particleCount(), 50) << "Emit stays under the cap too";

    // The fire dying down: max particles 50, then 1.
    ps.maxParticles = 1;
    world.step(kDt);
    EXPECT_EQ(ps.particleCount(), 1);
    ps.maxParticles = 0;
    world.step(kDt);
    EXPECT_EQ(ps.particleCount(), 0);
}

TEST_F(ParticlesTest, StopEndsEmissionAndTheParticlesThereLiveOutTheirLifetime) {
    ParticleSystem& ps = fire();
    world.runFrames(120, kDt);
    EXPECT_TRUE(ps.isPlaying());
    EXPECT_NEAR(ps.particleCount(), 60, 1) << "60 a second living one second each";

    ps.Stop();
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_FALSE(ps.isEmitting());
    const int before = ps.particleCount();
    world.step(kDt);
    // Births were one frame apart, so deaths are too: each step after Stop removes one particle.
    EXPECT_EQ(ps.particleCount(), before - 1) << "the oldest dies, none is born";
    for (const Particle& p : ps.particles()) {
        EXPECT_LT(p.age, p.lifetime);
        EXPECT_FLOAT_EQ(p.lifetime, 1.0f);
    }
    // With the step above this makes 58 frames since Stop. The youngest particle lasts 60, which
    // the next two frames complete.
    world.runFrames(57, kDt);
    EXPECT_GT(ps.particleCount(), 0) << "the youngest is not a second old yet";
    world.runFrames(2, kDt);
    EXPECT_EQ(ps.particleCount(), 0);

    ps.startLifetime = 0.3f;  // a shorter flame from now on
    ps.Play();
    world.runFrames(60, kDt);
    // 0.3 s at 60 a second gives 18 alive at once, with one frame of tolerance.
    EXPECT_NEAR(ps.particleCount(), 18, 1);
}

TEST_F(ParticlesTest, ACycleThatDoesNotLoopEmitsForItsDurationAndBurstsFireOnTime) {
    ParticleSystem& ps = fire();
    // The system has been playing since fire() switched it on; stopping and clearing lets the new
    // cycle start at zero with no particles.
    ps.Stop();
    ps.Clear();
    ps.looping = false;
    ps.duration = 0.5f;
    ps.emissionRate = 0.0f;
    // Longer than the whole test, which runs 105 frames or 1.75 s. Nothing dies, so the count is
    // the sum of all bursts so far.
    ps.startLifetime = 10.0f;
    ps.bursts = {{0.0f, 5}, {0.25f, 7}};
    ps.Play();
    world.step(kDt);
    EXPECT_EQ(ps.particleCount(), 5) << "a burst at 0 fires in the first frame";
    // Sixteen frames in all, about 0.267 s, just past the burst at 0.25 s: 5 + 7 = 12.
    world.runFrames(15, kDt);
    EXPECT_EQ(ps.particleCount(), 12);
    world.runFrames(30, kDt);
    EXPECT_FALSE(ps.isEmitting());
    EXPECT_TRUE(ps.isPlaying()) << "playing while its particles live";
    EXPECT_EQ(ps.particleCount(), 12) << "each burst fires once";

    ps.looping = true;
    ps.Play();
    // 59 frames are 0.983 s. Cycles begin at 0 and 0.5 s and add 12 particles each; the third
    // would begin at 1.0 s.
    world.runFrames(59, kDt);  // two cycles of 0.5 s, short of the third's first burst
    EXPECT_EQ(ps.particleCount(), 12 + 2 * 12) << "a looping cycle fires its bursts every cycle";
}

TEST_F(ParticlesTest, ParticlesStartAtTheEmitterAndFallUnderGravity) {
    ParticleSystem& ps = fire();
    ps.Stop();
    ps.Clear();
    ps.transform().setPosition({3, 1, 0});
    ps.radius = 0.0f;
    ps.coneAngle = 0.0f;
    ps.startSpeed = 4.0f;
    ps.startSize = 0.5f;
    ps.startColor = {1, 0.5f, 0, 1};
    ps.gravityModifier = 1.0f;
    ps.Emit(1);
    ASSERT_EQ(ps.particleCount(), 1);
    EXPECT_EQ(ps.particles()[0].position, glm::vec3(3, 1, 0));
    EXPECT_EQ(ps.particles()[0].velocity, glm::vec3(0, 4, 0)) << "a cone without spread shoots along the emitter's up";
    ps.transform().setPosition({-50, 0, 0});  // particles live in world space
    const int steps = 30;
    // Steps the system directly, without the world, so only the particle's own motion is measured.
    for (int i = 0; i < steps; ++i) ps.simulate(static_cast<float>(kDt));
    const Particle& p = ps.particles()[0];
    // Thirty steps make t = 0.5 s, so the speed ends at 4 - 4.905 = -0.905. The stepped fall is g
    // dt² times 1 + 2 + ... + 30 = 465, about 1.267, which puts the height near 1.733.
    const float t = steps * static_cast<float>(kDt);
    EXPECT_NEAR(p.velocity.y, 4.0f - 9.81f * t, 1e-4f);
    EXPECT_NEAR(p.position.x, 3.0f, 1e-6f);
    // Semi-implicit Euler: the speed changes before the step moves.
    EXPECT_NEAR(p.position.y, 1.0f + 4.0f * t - 9.81f * static_cast<float>(kDt * kDt) * steps * (steps + 1) / 2, 1e-4f);
    EXPECT_FLOAT_EQ(p.size, 0.5f);
    // Age 0.5 of a lifetime of 1 leaves half of the starting alpha of 1.
    EXPECT_NEAR(p.color.w, 0.5f, 1e-4f) << "the colour fades out over the lifetime";
    EXPECT_NEAR(p.age, 0.5f, 1e-5f);

    // A sphere sends particles out in every direction within its radius.
    ps.Clear();
    ps.shape = ParticleShape::Sphere;
    ps.radius = 2.0f;
    ps.transform().setPosition({0, 0, 0});
    ps.Emit(200);
    for (const Particle& q : ps.particles()) {
        EXPECT_LE(glm::length(q.position), 2.0f + 1e-4f);
        EXPECT_NEAR(glm::length(q.velocity), 4.0f, 1e-3f);
    }
}

TEST_F(ParticlesTest, TheSameSeedGivesTheSameParticlesAndSwitchingOffClears) {
    ParticleSystem& a = fire("a");
    ParticleSystem& b = fire("b");
    ParticleSystem& c = fire("c");
    c.seed = 7;
    // The system was already playing when its seed changed; starting over makes the new seed count
    // from the first particle.
    c.Stop();
    c.Clear();
    c.Play();
    world.runFrames(90, kDt);
    ASSERT_EQ(a.particleCount(), b.particleCount());
    ASSERT_GT(a.particleCount(), 0);
    // Compares raw bytes, so even the last bit of a float must agree. It needs all emitters in the
    // same place, as particles live in world space.
    EXPECT_EQ(std::memcmp(a.particles().data(), b.particles().data(), a.particles().size_bytes()), 0);
    EXPECT_NE(a.particles()[0].velocity, c.particles()[0].velocity);

    a.gameObject().SetActive(false);
    EXPECT_EQ(a.particleCount(), 0);
    EXPECT_FALSE(a.isPlaying());
    // Set while the object is off, so that the next activation already finds it.
    a.playOnAwake = false;
    a.gameObject().SetActive(true);
    world.runFrames(10, kDt);
    EXPECT_EQ(a.particleCount(), 0) << "without play on awake nothing is emitted until Play";
}
