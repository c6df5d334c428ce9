// Scene utilities that move and light things: spins per second and per
// frame, the blinking warning light and the shine sweeping over an image.
#include "engine/render/Light.h"
#include "engine/ui/Image.h"
#include "game/util/FanRotate.h"
#include "game/util/LightOnOff.h"
#include "game/util/Rotation1.h"
#include "game/util/ShiningItem.h"
#include "util_test_world.h"

#include <glm/gtc/quaternion.hpp>

#include <vector>

using namespace gametest;

namespace {

// The angle between two rotations, in degrees.
float degreesBetween(const glm::quat& a, const glm::quat& b) {
    // q and -q are the same rotation, so the sign of the dot product is dropped. Rounding can push
    // it just above 1, where acos would give NaN, hence the cap.
    const float d = std::min(1.0f, std::abs(glm::dot(glm::normalize(a), glm::normalize(b))));
    return glm::degrees(2.0f * std::acos(d));
}

// The axis has to be of unit length; angleAxis does not normalise it.
glm::quat turn(const glm::vec3& axis, float degrees) { return glm::angleAxis(glm::radians(degrees), axis); }

}  // namespace

TEST_F(UtilWorld, Rotation1TurnsBySpeedDegreesPerSecondWhateverTheFrameRate) {
    // At 45 degrees per second, 2 seconds make 90 degrees either way: 120 frames of 0.75 degrees
    // or 60 frames of 1.5.
    for (double fps : {60.0, 30.0}) {
        GameObject& sign = world.createObject("sign");
        auto* r = sign.AddComponent<Rotation1>();
        r->y = true;
        r->speed = 45.0f;
        run(2.0, 1.0 / fps);
        EXPECT_NEAR(degreesBetween(sign.transform().localRotation(), turn({0, 1, 0}, 90.0f)), 0.0f, 0.05f)
            << "at " << fps << " frames per second";
        DestroyImmediate(sign);
    }
}

TEST_F(UtilWorld, Rotation1WithEveryAxisMakesThreeOwnAxisTurnsAFrameInTheOrderXYZ) {
    GameObject& pickup = world.createObject("pickup");
    auto* r = pickup.AddComponent<Rotation1>();
    r->x = r->y = r->z = true;
    r->speed = 600.0f;  // 10 degrees a frame at 60 frames per second
    world.step(kDt);
    world.step(kDt);
    // Multiplying on the right turns about the object's own, already turned axes, so X * Y * Z is
    // X first, then Y, then Z. Two frames make frame * frame.
    const glm::quat frame = turn({1, 0, 0}, 10.0f) * turn({0, 1, 0}, 10.0f) * turn({0, 0, 1}, 10.0f);
    EXPECT_NEAR(degreesBetween(pickup.transform().localRotation(), frame * frame), 0.0f, 0.05f);
    // The reverse order has to miss by more than 0.5 degrees, ten times the tolerance above, which
    // shows that the first check can tell the orders apart.
    const glm::quat zyx = turn({0, 0, 1}, 10.0f) * turn({0, 1, 0}, 10.0f) * turn({1, 0, 0}, 10.0f);
    EXPECT_GT(degreesBetween(pickup.transform().localRotation(), zyx * zyx), 0.5f) << "the order shows";
}

TEST_F(UtilWorld, FanRotateTurnsSpeedDegreesAFrameSoItsRateFollowsTheFrameRate) {
    struct Case {
        FanRotate::Axis axis;
        glm::vec3 local;
        double fps;
        float perSecond;
    };
    // The speed is 2 degrees a frame, so 60 frames per second give 120 degrees a second and 30
    // give 60.
    const Case cases[] = {
        {FanRotate::Axis::Y, {0, 1, 0}, 60.0, 120.0f},
        {FanRotate::Axis::Y, {0, 1, 0}, 30.0, 60.0f},
        {FanRotate::Axis::X, {1, 0, 0}, 60.0, 120.0f},
        {FanRotate::Axis::Z, {0, 0, 1}, 30.0, 60.0f},
    };
    for (const Case& c : cases) {
        GameObject& fan = world.createObject("fan");
        fan.transform().setLocalRotation(turn({0, 1, 0}, 90.0f));  // tilted, so own and world axes differ
        auto* f = fan.AddComponent<FanRotate>();
        f->RotateAxis = c.axis;
        f->speed = 2.0f;
        const glm::quat start = fan.transform().localRotation();
        run(0.5, 1.0 / c.fps);
        // Half a second gives half of perSecond: 30 frames of 2 degrees make 60. The turn stands
        // to the right of `start` because it is about the fan's own axis. The X and Z cases show
        // the difference, as the 90 degree tilt points the fan's own X along world -Z; a tilt
        // about Y leaves Y where it was.
        EXPECT_NEAR(degreesBetween(fan.transform().localRotation(), start * turn(c.local, c.perSecond / 2)), 0.0f,
                    0.05f)
            << "axis " << static_cast<int>(c.axis) << " at " << c.fps << " fps";
        DestroyImmediate(fan);
    }
}

TEST_F(UtilWorld, LightOnOffBlinksEveryHalfSecondAndLeavesTheLightAsItWasWhenDisabled) {
    GameObject& lamp = dormant("lamp");
    auto* light = lamp.AddComponent<Light>();
    // Off before the blinker is enabled, so the light found on below was switched on by the
    // blinker.
    light->setEnabled(false);
    auto* blink = lamp.AddComponent<LightOnOff>();
    lamp.SetActive(true);
    EXPECT_TRUE(light->enabled()) << "switched on when enabled";
    // Sampled after each half second. The light starts on, so the first sample is off and the
    // fourth is on again; the run that follows turns it off a fifth time step later.
    std::vector<bool> seen;
    for (int i = 0; i < 4; ++i) {
        run(0.5);
        seen.push_back(light->enabled());
    }
    EXPECT_EQ(seen, (std::vector<bool>{false, true, false, true}));

    run(0.5);  // off now
    ASSERT_FALSE(light->enabled());
    blink->setEnabled(false);
    run(2.0);
    EXPECT_FALSE(light->enabled()) << "disabled while off, it stays off";

    blink->setEnabled(true);
    // Enabling switches the light on again, and a quarter second is too short for the first blink,
    // so the blinker is stopped while the light is on.
    run(0.25);
    blink->setEnabled(false);
    run(2.0);
    EXPECT_TRUE(light->enabled()) << "disabled while on, it stays on";
}

namespace {

// A button whose image and shine share one material, through which the tests read the sweep. It is
// built switched off so that a test can still change the fields before the shine is first enabled.
struct ShineTest : UtilWorld {
    static constexpr double kFrame = 0.125;  // 8 frames a second: the sums stay exact
    GameObject* button = nullptr;
    ShiningItem* shine = nullptr;
    MaterialPtr mat = std::make_shared<Material>("Shine");

    void SetUp() override {
        UtilWorld::SetUp();
        button = &dormant("PlayButton");
        button->AddComponent<Image>()->material = mat;
        shine = button->AddComponent<ShiningItem>();
        // With frames of 0.125 seconds the sweep covers a quarter of the way each frame: 0.25,
        // 0.5, 0.75, 1. These are exact in binary, so the tests can compare with ==.
        shine->shiningTime = 0.5f;
        shine->width = 0.2f;
        shine->Min = 0.0f;
        shine->Max = 1.0f;
    }
    float band() const { return mat->GetFloat("_TimeController"); }
    // Steps the world and notes the band's place after each frame, so the first entry is the state
    // one frame on, not the state at the call.
    std::vector<float> bands(int frames) {
        std::vector<float> out;
        for (int i = 0; i < frames; ++i) {
            world.step(kFrame);
            out.push_back(band());
        }
        return out;
    }
};

}  // namespace

// A full cycle takes six frames, so 0.25 comes up on the first frame and again on the seventh. The
// tenth-second pause fits inside a single frame of 0.125 seconds.
TEST_F(ShineTest, OneSweepAtATimeRunsMinToMaxThenPausesAndStartsAgain) {
    world.step(kFrame);  // shown in the middle of play, as a scene load does
    button->SetActive(true);
    EXPECT_EQ(mat->GetFloat("_Width"), 0.2f);
    EXPECT_EQ(shine->sr.get(), button->GetComponent<Image>());
    // Four frames across, a frame at the end, the frame that finds the sweep
    // over, the tenth-second pause, and the next sweep. A sweep begun on
    // enabling beside the one of the first frame would run a frame ahead.
    EXPECT_EQ(bands(12), (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f, 1.0f, 1.0f, 0.25f, 0.5f, 0.75f, 1.0f, 1.0f,
                                             1.0f}));
    EXPECT_EQ(mat->GetFloat("_Width"), 0.2f) << "each new sweep shows the band again";
}

TEST_F(ShineTest, DisabledItStopsAndEnabledAgainItRestartsFromTheBeginning) {
    button->SetActive(true);
    bands(2);
    shine->setEnabled(false);
    const float held = band();
    // The width is cleared by hand, so finding 0.2 after the shine is enabled again proves that
    // enabling writes it.
    mat->SetFloat("_Width", 0.0f);
    bands(6);
    EXPECT_EQ(band(), held) << "no sweep while disabled";

    // No frame is stepped between this and the two checks, so enabling itself must write both the
    // width and the first step of the sweep.
    shine->setEnabled(true);
    EXPECT_EQ(mat->GetFloat("_Width"), 0.2f);
    EXPECT_EQ(band(), 0.25f) << "t starts again from 0 (plus the frame's time)";
    EXPECT_EQ(bands(3), (std::vector<float>{0.5f, 0.75f, 1.0f}));
}

TEST_F(ShineTest, ASweepOfNoLengthOrAnImageWithoutMaterialDoesNotBreak) {
    // With a length of 0, dividing the time by it would give infinity or NaN. Max is moved to 3 so
    // that the end of the sweep cannot be mistaken for the fixture's value of 1.
    shine->shiningTime = 0.0f;
    shine->Max = 3.0f;
    button->SetActive(true);
    for (float b : bands(4)) EXPECT_EQ(b, 3.0f) << "a sweep of no length sits at its end, never NaN";

    GameObject& bare = dormant("Bare");
    bare.AddComponent<Image>();
    bare.AddComponent<ShiningItem>();
    bare.SetActive(true);
    bands(3);
    // One line in all: the missing material is reported once, not again on each of the three
    // frames.
    EXPECT_EQ(logLinesWith("ShiningItem 'Bare': its image has no material"), 1);
}
