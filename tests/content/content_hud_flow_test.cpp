// What a player meets on the play screen, run on the shipped play scene:
// pausing in a level's opening and resuming leaves the opening as it was,
// Escape pauses and closes the pause panel, a key tap shorter than a frame
// still taps, and the result panels tell the coins, the time and why a
// level failed.
#include <string>

#include "engine/core/World.h"
#include "engine/platform/Keyboard.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/ads/AdmobAdsManager.h"
#include "game/rescue/GameManager.h"
#include "game/ui/ResultSummary.h"
#include "game/ui/TimerScript.h"
#include "game/ui/Ui_Handler.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace game;

namespace {

// One step is a sixtieth of a second, so frame counts below read as time: 60 frames make a second,
// 600 make ten.
constexpr double kDt = 1.0 / 60.0;

// Fixture that loads the play scene with Mode 1 and steps it frame by frame. The store is declared
// before the world and so outlives it, and TearDown detaches PlayerPrefs from it before either is
// destroyed.
struct PlayScreen : ::testing::Test {
    PrefsStore store;
    World world;
    GameManager* gm = nullptr;
    Ui_Handler* ui = nullptr;
    void SetUp() override {
        PlayerPrefs::use(&store);
        PlayerPrefs::SetInt("Mode", 1);
        Keyboard::releaseAll();
        const LoadReport r = SceneManager::loadNow(4);
        ASSERT_TRUE(r.ok) << r.text();
        // The two instances are read only after these frames. If either is still null, the
        // assertion fails SetUp and gtest skips the test body, so the tests use gm and ui
        // unchecked.
        run(2);
        gm = GameManager::instance.get();
        ui = Ui_Handler::instance.get();
        ASSERT_TRUE(gm && ui);
    }
    void TearDown() override {
        Keyboard::releaseAll();
        PlayerPrefs::use(nullptr);
    }
    void run(int frames) {
        for (int i = 0; i < frames; ++i) world.step(kDt);
    }
    // A path that finds nothing records a failure as well as returning false, so a renamed object
    // can't slip through an EXPECT_FALSE(shown(...)).
    bool shown(const char* path) {
        GameObject* o = world.findIncludingInactive(path);
        EXPECT_TRUE(o) << path;
        return o && o->activeInHierarchy();
    }
    // Pressed and let go between two frames, as a quick finger does.
    void tap(Key key) {
        // Both changes come before the next step, so the key is already up when a frame looks at
        // it. The two frames after let the tap reach its button and take effect.
        Keyboard::setDown(key, true);
        Keyboard::setDown(key, false);
        run(2);
    }
    // The running flag lives on the ads manager, and having no manager counts as not running.
    bool countdown() {
        AdmobAdsManager* ads = AdmobAdsManager::Instance.get();
        return ads && ads->TimeCount;
    }
    // Brings the level from its opening to driving, with each wait capped at 600 frames. The last
    // wait ends quietly if the driving controls never come, so a test that needs them asserts it
    // itself.
    void play() {
        tap(Key::Enter);  // SKIP
        for (int i = 0; i < 600 && !shown("HudPanels/InstructionPannel/Card/PlayButton"); ++i) run(1);
        tap(Key::Enter);  // PLAY
        for (int i = 0; i < 600 && !countdown(); ++i) run(1);
        ASSERT_TRUE(countdown()) << "play has started";
        for (int i = 0; i < 600 && !shown("HUD/VehicleCanvas"); ++i) run(1);
    }
};

}  // namespace

TEST_F(PlayScreen, PausingInTheOpeningAndResumingLeavesTheOpeningAsItWas) {
    ASSERT_TRUE(shown("HUD/SkipButton"));
    ASSERT_FALSE(countdown());
    tap(Key::Escape);
    EXPECT_TRUE(shown("HudPanels/Pause_Pannel")) << "Escape presses PAUSE";
    tap(Key::Enter);
    EXPECT_FALSE(shown("HudPanels/Pause_Pannel")) << "Enter presses RESUME";
    // Enter is SKIP's key too, so a skip button still showing means the press went to RESUME
    // alone.
    EXPECT_TRUE(shown("HUD/SkipButton"));
    EXPECT_FALSE(shown("HUD/VehicleCanvas")) << "no driving controls over the opening (nor over SKIP)";
    EXPECT_FALSE(shown("HUD/VehicleMinimap"));
    EXPECT_FALSE(countdown()) << "the countdown waits for play";
}

TEST_F(PlayScreen, EscapePausesAndClosesThePausePanelGivingTheDrivingControlsBack) {
    play();
    ASSERT_TRUE(shown("HUD/VehicleCanvas"));
    tap(Key::Escape);
    ASSERT_TRUE(shown("HudPanels/Pause_Pannel"));
    EXPECT_FALSE(shown("HUD/VehicleCanvas"));
    EXPECT_FALSE(countdown());
    run(30);
    EXPECT_TRUE(shown("HudPanels/Pause_Pannel")) << "the press that paused does not also resume";
    tap(Key::Escape);
    EXPECT_FALSE(shown("HudPanels/Pause_Pannel"));
    EXPECT_TRUE(shown("HUD/VehicleCanvas"));
    EXPECT_TRUE(shown("HUD/VehicleMinimap"));
    EXPECT_TRUE(countdown());
}

TEST_F(PlayScreen, ACompletedLevelShowsTheCoinsItPaidAndTheTimeItTook) {
    play();
    auto* timer = world.findObjectOfType<TimerScript>(true);
    ASSERT_TRUE(timer);
    // 60 * 65 = 3900 steps, or 65 seconds, which the panel must show as 1:05.
    run(60 * 65);  // a minute and five seconds of driving
    ui->GameCompleted();
    run(1);
    ASSERT_TRUE(shown("HudPanels/Complete_Pannel"));
    auto text = [&](const char* path) { return world.findIncludingInactive(path)->GetComponent<Text>()->text; };
    EXPECT_EQ(text("HudPanels/Complete_Pannel/Card/Coins/Value"), "+1800");
    EXPECT_EQ(text("HudPanels/Complete_Pannel/Card/Time/Value"), "1:05");
    // Seconds are rounded before they are split into minutes: 59.6 becomes 60 and carries to 1:00,
    // not 0:60. Negative times stop at zero.
    EXPECT_EQ(ResultSummary::clock(59.6f), "1:00");
    EXPECT_EQ(ResultSummary::clock(-3.0f), "0:00");
}

TEST_F(PlayScreen, TheFailurePanelSaysTheTimeRanOutAndRestartsOnR) {
    play();
    auto* timer = world.findObjectOfType<TimerScript>(true);
    ASSERT_TRUE(timer);
    // Half a second is left and 60 frames step a whole one, which leaves about thirty frames for
    // the panel to come up.
    timer->timeCount = 0.5f;
    run(60);
    ASSERT_TRUE(shown("HudPanels/Fail_Pannel"));
    EXPECT_EQ(world.findIncludingInactive("HudPanels/Fail_Pannel/Card/Reason")->GetComponent<Text>()->text,
              Ui_Handler::kTimeUp);
    EXPECT_EQ(world.findIncludingInactive("HudPanels/Fail_Pannel/Card/RestartButton/KeyHint")->GetComponent<Text>()->text,
              "[R]") << "RESTART says [R] on every panel";
    // The completion panel needn't be up for this, since the lookup finds inactive objects too.
    EXPECT_EQ(world.findIncludingInactive("HudPanels/Complete_Pannel/Card/RestartButton/KeyHint")->GetComponent<Text>()->text,
              "[R]");
}
