// The resolution adjuster: measuring the frame rate with the fixed frame
// time, stepping the resolution down on a slow device, the stored step that
// later levels start from, the menu's native resolution and the buttons.
#include "engine/platform/Screen.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/quality/QualitySettingsAdjusterScript.h"
#include "../util/util_test_world.h"

#include <cmath>
#include <vector>

using namespace gametest;
using Adjuster = QualitySettingsAdjusterScript;

namespace {

// Frames of a chosen length are fed to a QualitySettingsAdjusterScript, and the tests watch the
// Screen size and the stored keys that result. A Gameplay adjuster lowers the resolution after
// enough seconds of low frame rate and stores each step, while a Mainmenu one records the native
// size and goes back to it. The stored keys carry the state from one scene to the next, so tests
// of later levels unload the world but keep prefs. Screen is static, so it is reset both before
// and after each test.
struct AdjusterTest : UtilWorld {
    PrefsStore prefs;

    void SetUp() override {
        UtilWorld::SetUp();
        PlayerPrefs::use(&prefs);
        Screen::reset();
        Screen::setNative(1920, 1080);
    }
    void TearDown() override {
        PlayerPrefs::use(nullptr);
        Screen::reset();
    }
    // The object stays dormant until both fields are set, because the adjuster acts on its scene
    // type as soon as it is activated.
    Adjuster& adjuster(Adjuster::SceneType type, float lowSeconds = 5.0f) {
        GameObject& go = dormant("QualitySettings");
        auto* a = go.AddComponent<Adjuster>();
        a->thisSceneType = type;
        a->timerForFPS_Low = lowSeconds;
        go.SetActive(true);
        return *a;
    }
    static std::pair<int, int> screen() { return {Screen::width(), Screen::height()}; }
    // The unusual default tells a missing key apart from a stored 0.
    int stored(const char* key) const { return prefs.GetInt(key, -99); }
};

// One resolution step as seen from outside.
struct Step {
    double at;  // seconds of play (the wanted ones are a guide; the gaps are checked)
    int width, height, storedCounter;
};

}  // namespace

TEST_F(AdjusterTest, AtTwentyFiveFramesASecondNothingEverStepsDown) {
    Adjuster& a = adjuster(Adjuster::SceneType::Gameplay);
    run(60.0, 1.0 / 25);
    EXPECT_NEAR(a.currentFrameRate, 25.0f, 1e-3f);
    EXPECT_EQ(screen(), (std::pair{1920, 1080}));
    EXPECT_FALSE(prefs.HasKey(Adjuster::kReducedWidth));
    // A timer still at 0 shows that 25 frames a second isn't counted as slow at all, rather than
    // being slow for too short a time.
    EXPECT_EQ(a.timer, 0.0f);
}

TEST_F(AdjusterTest, AtFifteenFramesASecondItStepsAboutEveryFiveSecondsFourTimesThenStops) {
    Adjuster& a = adjuster(Adjuster::SceneType::Gameplay, 5.0f);
    std::vector<Step> steps;
    // Read after the adjuster is created, so screen changes made at its start aren't taken for
    // steps.
    std::uint64_t changes = Screen::changeCount();
    const double dt = 1.0 / 15;
    // 600 frames make 40 seconds, twice what four steps need, which leaves time for an unwanted
    // fifth one to show.
    for (int frame = 1; frame <= 15 * 40; ++frame) {
        world.step(dt);
        if (Screen::changeCount() != changes) {
            changes = Screen::changeCount();
            steps.push_back({frame * dt, Screen::width(), Screen::height(), stored(Adjuster::kStepCounter)});
        }
    }
    // The sizes are 90, 80, 70 and 60 percent of 1920 x 1080. The stored counter is 1 after both
    // the first and the second step, so it trails the live counter, which ends at 4.
    const std::vector<Step> want = {
        {5, 1728, 972, 1}, {10, 1536, 864, 1}, {15, 1344, 756, 2}, {20, 1152, 648, 3}};
    ASSERT_EQ(steps.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        // Five seconds of low rate each, give or take the rounding of the summed frame times.
        const double since = steps[i].at - (i == 0 ? 0.0 : steps[i - 1].at);
        EXPECT_GE(since, 5.0 - dt / 2) << "step " << i;
        EXPECT_LE(since, 5.0 + 3 * dt) << "step " << i;
        EXPECT_EQ(steps[i].width, want[i].width) << "step " << i;
        EXPECT_EQ(steps[i].height, want[i].height) << "step " << i;
        EXPECT_EQ(steps[i].storedCounter, want[i].storedCounter) << "step " << i;
    }
    EXPECT_EQ(a.counter, 4);
    EXPECT_EQ(stored(Adjuster::kReducedWidth), 1152);
    EXPECT_EQ(stored(Adjuster::kReducedHeight), 648);
}

TEST_F(AdjusterTest, ALaterLevelStartsAtTheStoredStepAndGoesOnFromTheStoredCounter) {
    struct Case {
        const char* what;
        int width, height, counter;  // stored by the earlier level
        int nextWidth, nextHeight;   // its first step
    };
    // The stored counter is the index of the next step. After step 0 it is 1, so the level goes
    // from 1728 to 1536. After step 1 it is still 1, so the next level begins at 1536 and its
    // first step gives 1536 again. After step 2 the same happens at 1344.
    const Case cases[] = {
        {"after step 0", 1728, 972, 1, 1536, 864},
        {"after step 1 (the counter stays 1)", 1536, 864, 1, 1536, 864},
        {"after step 2", 1344, 756, 2, 1344, 756},
    };
    for (const Case& c : cases) {
        prefs.DeleteAll();
        Screen::reset();
        Screen::setNative(1920, 1080);
        adjuster(Adjuster::SceneType::Mainmenu);  // stores the native size, as the menu does first
        prefs.SetInt(Adjuster::kReducedWidth, c.width);
        prefs.SetInt(Adjuster::kReducedHeight, c.height);
        prefs.SetInt(Adjuster::kStepCounter, c.counter);
        world.unloadScene();

        Adjuster& a = adjuster(Adjuster::SceneType::Gameplay, 1.0f);
        EXPECT_EQ(screen(), (std::pair{c.width, c.height})) << c.what;
        EXPECT_EQ(a.counter, c.counter) << c.what;
        // At 15 frames a second with a one-second limit, 1.5 seconds is long enough for one step
        // but too short for two.
        run(1.5, 1.0 / 15);
        EXPECT_EQ(screen(), (std::pair{c.nextWidth, c.nextHeight})) << c.what;
        // In the last two cases the size doesn't change, so only the counter shows that a step was
        // taken.
        EXPECT_EQ(a.counter, c.counter + 1) << c.what << ": one step taken";
        world.unloadScene();
    }
}

TEST_F(AdjusterTest, TheMenuRestoresTheNativeResolutionStoredOnTheFirstRun) {
    Screen::setNative(1280, 720);
    Adjuster& first = adjuster(Adjuster::SceneType::Mainmenu);
    EXPECT_EQ(first.screenWidth, 1280.0f);
    EXPECT_EQ(stored(Adjuster::kGotOriginals), 1);
    EXPECT_EQ(stored(Adjuster::kOriginalWidth), 1280);
    EXPECT_EQ(stored(Adjuster::kOriginalHeight), 720);
    world.unloadScene();

    Screen::SetResolution(896, 504, false);  // a level ran slowly
    Adjuster& menu = adjuster(Adjuster::SceneType::Mainmenu);
    EXPECT_EQ(screen(), (std::pair{1280, 720}));
    // Ten frames a second is slower than the rate that makes a Gameplay adjuster step, so it's the
    // scene type that holds the resolution here.
    run(30.0, 1.0 / 10);
    EXPECT_EQ(screen(), (std::pair{1280, 720})) << "the menu never steps down";
    EXPECT_EQ(menu.counter, 0);
}

TEST_F(AdjusterTest, TheFirstFrameSetsThePhysicsStepAndCreationAsksForFullScreen) {
    adjuster(Adjuster::SceneType::Gameplay);
    EXPECT_TRUE(Screen::fullScreen()) << "nothing stored to apply yet";
    // The physics step is set during the first frame, not at creation, so the world has to advance
    // once before the check.
    world.step(kDt);
    EXPECT_FLOAT_EQ(world.time().fixedDeltaTime, 0.0334f);
}

TEST_F(AdjusterTest, QualityChangeGoesNativeAndForgetsWidthAndCounterButNotHeight) {
    Adjuster& a = adjuster(Adjuster::SceneType::Gameplay, 1.0f);
    run(2.5, 1.0 / 15);  // two steps
    ASSERT_EQ(screen(), (std::pair{1536, 864}));
    // A running timer is needed here, or the check for 0 after QualityChange would prove nothing.
    ASSERT_GT(a.timer, 0.0f);

    ASSERT_TRUE(a.callOperation("QualityChange"));
    EXPECT_EQ(screen(), (std::pair{1920, 1080}));
    EXPECT_FALSE(prefs.HasKey(Adjuster::kReducedWidth));
    EXPECT_FALSE(prefs.HasKey(Adjuster::kStepCounter));
    // The height left behind does no harm to the next call: UseOptimalResolution finds no reduced
    // width and keeps the native size.
    EXPECT_EQ(stored(Adjuster::kReducedHeight), 864);
    EXPECT_EQ(a.counter, 0);
    EXPECT_EQ(a.timer, 0.0f);

    a.UseOptimalResolution();
    EXPECT_EQ(screen(), (std::pair{1920, 1080})) << "no stored reduced width, nothing to use";
}

TEST_F(AdjusterTest, TheButtonsSwitchBetweenTheStoredResolutions) {
    Adjuster& a = adjuster(Adjuster::SceneType::Gameplay, 1.0f);
    run(1.5, 1.0 / 15);
    ASSERT_EQ(screen(), (std::pair{1728, 972}));
    a.UseOriginalResolution();
    EXPECT_EQ(screen(), (std::pair{1920, 1080}));
    a.UseOptimalResolution();
    EXPECT_EQ(screen(), (std::pair{1728, 972}));

    a.timeleft = -3.0f;
    a.ResetTimeLeft();
    // The old value is dropped, not added to: the result is 1 / updateRate, so -3 becomes 1 at the
    // starting rate and a rate of 4 gives 0.25.
    EXPECT_EQ(a.timeleft, 1.0f);
    a.updateRate = 4.0f;
    a.ResetTimeLeft();
    EXPECT_EQ(a.timeleft, 0.25f);
}

TEST_F(AdjusterTest, StepSizesAreWholeTenthsOfTheNativeSizeRoundedDown) {
    struct Case {
        float native;
        int sizes[4];
    };
    // 1366 shows the rounding: eight tenths are 1092.8 and give 1092. Exact products such as 1920
    // × 7 / 10 = 1344 must not lose a pixel to float error.
    const Case cases[] = {{1920, {1728, 1536, 1344, 1152}},
                          {1080, {972, 864, 756, 648}},
                          {1366, {1229, 1092, 956, 819}},
                          {2340, {2106, 1872, 1638, 1404}}};
    for (const Case& c : cases)
        for (int k = 0; k < 4; ++k) EXPECT_EQ(Adjuster::stepSize(c.native, k), c.sizes[k]) << c.native << " step " << k;
}

TEST_F(AdjusterTest, AStoredCounterOutsideItsRangeIsClampedWithAWarning) {
    // Values below 0 become 0 and values above 4 become 4. A stored 4 is the upper end itself, so
    // it is kept without a warning.
    const std::pair<int, int> cases[] = {{-3, 0}, {9, 4}, {4, 4}};
    for (const auto& [stored, used] : cases) {
        prefs.SetInt(Adjuster::kStepCounter, stored);
        Log::clear();
        Adjuster& a = adjuster(Adjuster::SceneType::Gameplay, 1.0f);
        EXPECT_EQ(a.counter, used) << stored;
        EXPECT_EQ(logLinesWith("ScreenResolutionCounter " + std::to_string(stored) + " is outside 0..4"),
                  stored == used ? 0 : 1);
        run(1.5, 1.0 / 15);
        if (used == 0) {
            EXPECT_EQ(Screen::width(), 1728) << "a negative counter still steps from the first step";
        }
        world.unloadScene();
    }
}

TEST_F(AdjusterTest, APausedGameKeepsAUsableFrameRate) {
    Adjuster& a = adjuster(Adjuster::SceneType::Gameplay, 1.0f);
    run(0.5, 1.0 / 30);
    // With the time scale at 0 the scaled frame time is 0 as well, and a rate divided by it would
    // be infinite or not a number.
    world.time().timeScale = 0.0f;
    run(3.0, 1.0 / 30);
    EXPECT_TRUE(std::isfinite(a.currentFrameRate));
    // A bad value kept in accum could spoil readings after the pause, so it is checked along with
    // the rate.
    EXPECT_TRUE(std::isfinite(a.accum));
    world.time().timeScale = 1.0f;
    run(2.0, 1.0 / 30);
    EXPECT_NEAR(a.currentFrameRate, 30.0f, 1e-2f);
    EXPECT_EQ(screen(), (std::pair{1920, 1080}));
}

TEST_F(AdjusterTest, ADamagedStoredNativeSizeIsMeasuredAgain) {
    // The flag says that a native size was stored, but the width of 0 overrules it, and both sizes
    // are taken from the screen again.
    prefs.SetInt(Adjuster::kGotOriginals, 1);
    prefs.SetInt(Adjuster::kOriginalWidth, 0);
    prefs.SetInt(Adjuster::kOriginalHeight, 1080);
    Adjuster& a = adjuster(Adjuster::SceneType::Mainmenu);
    EXPECT_EQ(a.screenWidth, 1920.0f);
    EXPECT_EQ(stored(Adjuster::kOriginalWidth), 1920);
    EXPECT_EQ(logLinesWith("the stored native resolution 0 x 1080 is not a screen size"), 1);
}
