// The play screen's small panels: the level countdown (fails once, stops
// while paused, follows the time scale, reads its limit once from the level),
// the tip line, the random panel and the working panel that moves the steps
// on unless it was closed early.
#include "../rescue/rescue_spine_fixture.h"

#include "game/ui/OffWorkingPanel.h"
#include "game/ui/OnRandomPanel.h"
#include "game/ui/ShowTip.h"
#include "game/ui/TimerScript.h"

#include <set>

using namespace spinetest;

namespace {

struct HudWorld : PlayWorld {
    TimerScript* timer = nullptr;
    Text* readOut = nullptr;

    // A rescue level of City mode with a time limit, started and played, with
    // the countdown on the play screen.
    void playWithTimer(int level, float limit) {
        // The order matters: the level is stored before the scene is built, and the limit is
        // written before the timer gets a frame in which to read it.
        store(1, level);
        buildPlayScene();
        entry(level).Timer = limit;
        addTimer();
        startLevel();
        game->GamePlay();
    }
    // The read-out is wired by hand before a frame runs, so the timer has its text from the start.
    void addTimer() {
        GameObject& go = shown("Timer");
        timer = go.AddComponent<TimerScript>();
        readOut = go.AddComponent<Text>();
        timer->timerText = readOut;
    }
    void run(double seconds) { world->runSeconds(seconds, kFrame); }
    // Adds up the failure events of levels 0 and 2 only. A test that fails another level would get
    // 0 here, so its event must be added first.
    int failures() const { return analytics.count("Fail_Level__Level_0") + analytics.count("Fail_Level__Level_2"); }
};

}  // namespace

using UiHud = HudWorld;

TEST_F(UiHud, TheCountdownRunsFromTheLevelsLimitAndFailsTheLevelOnce) {
    playWithTimer(2, 3.0f);
    run(1.0);
    EXPECT_NEAR(timer->timeCount, 2.0f, 1e-3f);
    EXPECT_EQ(readOut->text, "2");
    EXPECT_FALSE(ui->Fail_Pannel->activeSelf());

    // 1.0 and 2.5 seconds make 3.5, past the limit of 3. Running out shows the panel, clears
    // TimeCount and leaves the read-out at 0 rather than below it.
    run(2.5);
    EXPECT_TRUE(ui->Fail_Pannel->activeSelf());
    EXPECT_FALSE(ads->TimeCount);
    EXPECT_EQ(failures(), 1);
    EXPECT_EQ(readOut->text, "0");

    ads->TimeCount = true;  // something starts the flag again: the level is failed already
    run(1.0);
    EXPECT_EQ(failures(), 1);
}

TEST_F(UiHud, TheCountdownWaitsForPlayFreezesWhilePausedAndGoesOnAfterResume) {
    store(1, 0);
    buildPlayScene();
    entry(0).Timer = 30.0f;
    addTimer();
    startLevel();
    // These two seconds pass after the level starts but before GamePlay, so the full 30 must
    // remain.
    run(2.0);
    EXPECT_FLOAT_EQ(timer->timeCount, 30.0f) << "nothing counts before play starts";

    game->GamePlay();
    run(10.0);
    EXPECT_NEAR(timer->timeCount, 20.0f, 1e-3f);
    ui->GamePause();
    const std::string frozen = readOut->text;
    run(5.0);
    EXPECT_NEAR(timer->timeCount, 20.0f, 1e-3f);
    EXPECT_EQ(readOut->text, frozen);
    ui->Resume();
    // 30 less 10 before the pause and 4 after it leaves 16; had the five paused seconds counted,
    // it would be 11.
    run(4.0);
    EXPECT_NEAR(timer->timeCount, 16.0f, 1e-3f);
    EXPECT_EQ(readOut->text, "16");
}

TEST_F(UiHud, AtTimeScaleTwoTheCountdownRunsTwiceAsFast) {
    playWithTimer(0, 20.0f);
    Time::setTimeScale(2.0f);
    // The three seconds are unscaled, so at scale two the countdown loses 6 and 20 becomes 14.
    run(3.0);
    EXPECT_NEAR(timer->timeCount, 14.0f, 1e-3f);
}

TEST_F(UiHud, ALimitOfZeroFailsOnTheFirstCountingFrame) {
    // Zero is a real limit that has already run out, not a sign for no limit.
    playWithTimer(0, 0.0f);
    frames(1);
    EXPECT_TRUE(ui->Fail_Pannel->activeSelf());
    EXPECT_EQ(failures(), 1);
}

TEST_F(UiHud, TheLimitIsReadOnceEvenWhenTheTimerStartsBeforeTheController) {
    store(1, 0);
    buildPlayScene();
    entry(0).Timer = 8.0f;
    addTimer();
    frames(1);  // the timer's first frame: the rescue controller is not started yet
    startLevel();
    game->GamePlay();
    // The timer took 8 before this change, so one second of play leaves 7; a second reading would
    // leave 98.
    entry(0).Timer = 99.0f;  // read already
    run(1.0);
    EXPECT_NEAR(timer->timeCount, 7.0f, 1e-3f);
}

TEST_F(UiHud, InMegaRampModeTheLimitComesFromTheStuntLevelTimes) {
    store(3, 2);
    buildPlayScene();
    // The stored level is an index into these times, so level 2 gets the third entry, 45.
    addStuntController(2, {10.0f, 20.0f, 45.0f});
    addTimer();
    frames(1);  // the stunt controller's first frame starts the countdown
    run(5.0);
    // The single frame run before the five seconds counts as well, hence the extra 1/60. The
    // tolerance is smaller than a frame, so leaving it out would fail the check.
    EXPECT_NEAR(timer->timeCount, 40.0f - 1.0f / 60.0f, 1e-3f);
}

TEST_F(UiHud, AMissingLimitIsReportedAndNeverFailsTheLevel) {
    store(3, 4);
    buildPlayScene();
    // Level 4 lies beyond a list of two, so there is no limit to read.
    addStuntController(4, {10.0f, 20.0f});
    addTimer();
    frames(1);
    // The flag is raised by hand so that a countdown could run. It must still be up at the end,
    // because running out would have cleared it.
    ads->TimeCount = true;
    run(2.0);
    EXPECT_TRUE(Log::contains("no time limit for stunt level 4 (StuntGameManager.time has 2)"));
    EXPECT_FALSE(ui->Fail_Pannel->activeSelf());
    EXPECT_TRUE(ads->TimeCount);
}

TEST_F(UiHud, TheTipLineShowsOneOfTheThreeDefaultTips) {
    GameObject& go = shown("Tip");
    auto* tip = go.AddComponent<ShowTip>();
    // The default tips are there as soon as the component is added; the choice n is checked only
    // after a frame has run.
    EXPECT_EQ(tip->tips, (std::vector<std::string>{"Tip: Be on time to serve the humanity",
                                                   "Tip: Drive fast and carefully to avoid any tragedy",
                                                   "Tip: You are the hero show your abilities"}));
    auto* line = go.AddComponent<Text>();
    tip->text = line;
    frames(1);
    ASSERT_GE(tip->n, 0);
    ASSERT_LT(tip->n, 3);
    EXPECT_EQ(line->text, tip->tips[static_cast<std::size_t>(tip->n)]);

    GameObject& empty = shown("NoTips");
    // With no tips there is nothing to choose from, and the object's name in the message tells
    // which one is empty.
    empty.AddComponent<ShowTip>()->tips.clear();
    frames(1);
    EXPECT_TRUE(Log::contains("NoTips has no tips"));
}

TEST_F(UiHud, TheRandomPanelShowsOneOfTheFirstTwoAndNeverTheThird) {
    GameObject& go = hidden("RandomPanel");
    auto* random = go.AddComponent<OnRandomPanel>();
    std::vector<GameObject*> panels;
    for (int i = 0; i < 3; ++i) {
        panels.push_back(&shown("Panel" + std::to_string(i)));
        // The owner is still hidden while its list is filled, so the first switch-on finds all
        // three panels.
        random->panels.push_back(panels.back());
    }
    std::set<int> chosen;
    // Each switch-on draws again, and 64 rounds make it practically certain that both panels come
    // up if the odds are even.
    for (int round = 0; round < 64; ++round) {
        go.SetActive(true);
        EXPECT_FALSE(panels[2]->activeSelf());
        ASSERT_NE(panels[0]->activeSelf(), panels[1]->activeSelf()) << "exactly one of the two";
        chosen.insert(panels[0]->activeSelf() ? 0 : 1);
        go.SetActive(false);
        // Switching the owner off also hides its panels, which are separate objects and would
        // otherwise stay on screen.
        for (GameObject* p : panels) EXPECT_FALSE(p->activeSelf());
    }
    EXPECT_EQ(chosen, (std::set<int>{0, 1}));
}

TEST_F(UiHud, TheWorkingPanelClosesItselfAfterFiveSecondsAndMovesTheStepsOn) {
    store(1, 0);
    buildPlayScene();
    // The behaviour sits on the panel itself, so switching the panel on starts the wait and
    // switching it off ends it.
    game->Workingpannel->AddComponent<OffWorkingPanel>();
    startLevel();
    game->GamePlay();
    // Read after play has begun, so the checks measure the change and not a fixed step number.
    const int before = game->WorkingCount;

    game->Workingpannel->SetActive(true);
    run(4.9);
    EXPECT_TRUE(game->Workingpannel->activeSelf());
    EXPECT_EQ(game->WorkingCount, before);
    run(0.2);
    EXPECT_FALSE(game->Workingpannel->activeSelf());
    EXPECT_EQ(game->WorkingCount, before + 1);

    // Closed by something else within the 5 seconds: the steps stay.
    game->Workingpannel->SetActive(true);
    run(3.0);
    game->Workingpannel->SetActive(false);
    // Eight seconds have now passed since the panel opened, so a wait that outlived the closing
    // would have moved the steps on.
    run(5.0);
    EXPECT_EQ(game->WorkingCount, before + 1);
    game->Workingpannel->SetActive(true);
    // Four seconds and then 1.1 bracket five seconds from the reopening; time left over from the
    // earlier opening would end the wait too soon.
    run(4.0);
    EXPECT_EQ(game->WorkingCount, before + 1) << "reopened: a fresh 5 seconds";
    run(1.1);
    EXPECT_EQ(game->WorkingCount, before + 2);
}
