// The scale pulse of the level buttons: its curve over a period, putting the
// base scale back when switched off, starting over when switched on again,
// and which clock it runs on.
#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "packages/tween/ScalePulse.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace engine;
using namespace packages;

namespace {

constexpr double kDt = 1.0 / 60.0;

void expectScale(const Transform& t, float s) {
    EXPECT_NEAR(t.localScale().x, s, 1e-4f);
    EXPECT_NEAR(t.localScale().y, s, 1e-4f);
    EXPECT_NEAR(t.localScale().z, s, 1e-4f);
}

struct ScalePulseTest : ::testing::Test {
    World world;
    GameObject* button = nullptr;
    ScalePulse* pulse = nullptr;
    void SetUp() override {
        Log::clear();
        button = &world.createObject("LevelButton3");
        button->transform().setLocalScale(glm::vec3(2.0f));
        pulse = button->AddComponent<ScalePulse>();
        pulse->amplitude = 1.2f;
        pulse->period = 1.0f;
    }
};

}  // namespace

TEST_F(ScalePulseTest, SwellsToThePeakAtHalfAPeriodAndPutsTheBaseBackWhenSwitchedOff) {
    world.runFrames(15, kDt);  // a quarter period: half way up
    expectScale(button->transform(), 2.2f);
    world.runFrames(15, kDt);
    expectScale(button->transform(), 2.4f);
    world.runFrames(30, kDt);
    expectScale(button->transform(), 2.0f);
    world.runFrames(20, kDt);  // 1/3 into the next period: (1 - cos 120°) / 2 = 3/4 of the swell
    expectScale(button->transform(), 2.3f);

    pulse->setEnabled(false);
    EXPECT_EQ(button->transform().localScale(), glm::vec3(2.0f)) << "exactly the base again";
    world.runFrames(10, kDt);
    EXPECT_EQ(button->transform().localScale(), glm::vec3(2.0f));

    pulse->setEnabled(true);
    world.runFrames(15, kDt);
    expectScale(button->transform(), 2.2f);  // started over

    // Switching the whole button off (the level panel closes) restores it too.
    button->SetActive(false);
    EXPECT_EQ(button->transform().localScale(), glm::vec3(2.0f));
}

TEST_F(ScalePulseTest, RunsOnUnscaledTimeUnlessToldOtherwise) {
    struct Case {
        bool unscaled;
        float expected;  // after a quarter period of real time, paused at time scale 0
    } cases[] = {{true, 2.2f}, {false, 2.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unscaled ? "unscaled" : "scaled");
        pulse->setEnabled(false);
        pulse->useUnscaledTime = c.unscaled;
        pulse->setEnabled(true);
        world.time().timeScale = 0.0f;
        world.runFrames(15, kDt);
        expectScale(button->transform(), c.expected);
    }
}

TEST_F(ScalePulseTest, AnImpossiblePeriodLeavesTheScaleAloneWithOneMessage) {
    pulse->period = 0.0f;
    world.runFrames(30, kDt);
    EXPECT_EQ(button->transform().localScale(), glm::vec3(2.0f));
    EXPECT_EQ(Log::count("period 0 must be a positive"),
              1);
}
