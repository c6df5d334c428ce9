// The rescue action buttons: the tapped actions and their timed waits, the
// held gauges (pump, spray) with the sway and the dying fires, placing at the
// level's spots and the door action that hands the player the ambulance.
#include "game/rescue/SwayAngle.h"
#include "rescue_actions_fixture.h"

#include <string>
#include <vector>

namespace actionstest {
namespace {

using RescueActions = ActionsFixture;

// ------------------------------------------------------------------ gauges

TEST_F(RescueActions, PumpReleaseEmptiesTheGaugeAndTenHeldSecondsAdvanceOnce) {
    // Level 1 is selected with the counter on a row no script uses, so steps() counts just the
    // calls this action makes.
    atLevel(1);
    game->PumpHeartButton->SetActive(true);
    gauge->gameObject().SetActive(false);  // a finished spray hid it

    game->callOperation("PumpHeartFun");
    EXPECT_TRUE(game->PumpHeart);
    EXPECT_TRUE(gauge->gameObject().activeSelf()) << "the player sees the gauge fill";
    EXPECT_EQ(robotAnim->GetInteger("CheckUp"), 2);
    // The gauge needs 10 s, so 9 s gives 0.9. The tolerance of 0.002 is a little more than one
    // frame of 1/60 s adds, about 0.0017.
    run(9.0);
    EXPECT_NEAR(gauge->fillAmount(), 0.9f, 0.002f);

    game->callOperation("PumheartFalse");
    EXPECT_FALSE(game->PumpHeart);
    EXPECT_EQ(robotAnim->GetInteger("CheckUp"), 3);
    EXPECT_EQ(gauge->fillAmount(), 0.0f);
    // This second without a press would show a gauge that is still being filled after the release.
    run(1.0);
    EXPECT_EQ(gauge->fillAmount(), 0.0f) << "a released gauge stays empty";

    // The next press starts from an empty gauge: 10 more seconds.
    game->PumpHeartFun();
    // Had the 0.9 from the first press been kept, the gauge would be full after 1 s; 9.9 s without
    // a step shows that the count began again at 0.
    run(9.9);
    EXPECT_EQ(steps(), 0);
    EXPECT_TRUE(game->PumpHeartButton->activeSelf());
    run(0.2);
    EXPECT_EQ(steps(), 1) << "a full gauge calls NextWorking once";
    EXPECT_FALSE(game->PumpHeart);
    EXPECT_EQ(gauge->fillAmount(), 0.0f);
    EXPECT_FALSE(game->PumpHeartButton->activeSelf());
    EXPECT_FALSE(canvasOn());
    // The full gauge ended the hold by itself, without a release call, so two more seconds must
    // not bring a second step.
    run(2.0);
    EXPECT_EQ(steps(), 1);
}

TEST_F(RescueActions, SprayFillsWhileHeldAndAFullGaugePutsTheFireOut) {
    // Instrument 2 is selected, which is why jet 2 is the one watched below. FireCount is still 0,
    // so prop 0 is the fire this spray puts out.
    atLevel(4, 2);
    game->ActiveSprayButton->SetActive(true);
    // This tap only swaps the two buttons; the gauge does not start until SprayingFun.
    game->ActiveSprayingFun();
    EXPECT_TRUE(game->SprayingButton->activeSelf());
    EXPECT_FALSE(game->ActiveSprayButton->activeSelf());

    game->SprayingFun();
    EXPECT_TRUE(gauge->gameObject().activeSelf());
    EXPECT_TRUE(robotAnim->GetBool("Spraying"));
    run(5.0);
    EXPECT_TRUE(jet(2).activeSelf()) << "the water jet runs while the gauge fills";
    EXPECT_NEAR(gauge->fillAmount(), 0.5f, 0.002f);

    // Letting go takes back the three things the press started: the gauge, the jet and the
    // animator flag. The fire stays lit, as the check on prop 0 further down shows.
    game->SprayingFalse();
    EXPECT_EQ(gauge->fillAmount(), 0.0f);
    EXPECT_FALSE(jet(2).activeSelf());
    EXPECT_FALSE(robotAnim->GetBool("Spraying"));

    game->SprayingFun();
    run(9.9);
    EXPECT_EQ(steps(), 0) << "spraying after a release starts from an empty gauge";
    EXPECT_TRUE(prop(0).activeSelf());
    run(0.2);
    EXPECT_EQ(steps(), 1);
    EXPECT_FALSE(prop(0).activeSelf()) << "fire 0 is out";
    EXPECT_TRUE(prop(1).activeSelf());
    // The counter moves on only when a fire is out, so prop 1 would be the next one; the
    // half-finished first hold did not count.
    EXPECT_EQ(game->FireCount, 1);
    EXPECT_FALSE(game->SprayingFire);
    EXPECT_FALSE(game->SprayingButton->activeSelf());
    EXPECT_FALSE(gauge->gameObject().activeSelf());
    EXPECT_EQ(gauge->fillAmount(), 0.0f);
    EXPECT_FALSE(robotAnim->GetBool("Spraying"));
    EXPECT_FALSE(jet(2).activeSelf());
    EXPECT_FALSE(canvasOn());
    // The spray has switched itself off, so more time must neither fill the gauge nor call
    // NextWorking again.
    run(2.0);
    EXPECT_EQ(steps(), 1);
}

TEST_F(RescueActions, SwayTargetsFollowTheRobotAndTheFullFrameStillSways) {
    atLevel(4, 2);
    game->SprayingFun();
    // The fixture turns the robot to a yaw of 30, and the sway starts from there with a first
    // target 4 degrees further on, at 34.
    EXPECT_FLOAT_EQ(game->currentAngle.y, 30.0f);
    EXPECT_FLOAT_EQ(game->targetAngle.y, 34.0f);

    // Six targets 0.6 s apart, each off the robot's yaw at that moment.
    std::vector<float> offsets;
    std::vector<double> times;
    // The first target, 34, is taken as already seen, so the list below holds only the changes
    // that follow it.
    glm::vec3 last = game->targetAngle;
    // At 0.6 s apart the sixth change falls near 3.6 s and a seventh would fall near 4.2 s.
    // Watching until 5 s therefore also shows that the changes stop after six.
    while (world->time().time < 5.0) {
        world->step(kDt);
        if (game->targetAngle != last) {
            // The yaw can cross 0, so the difference is wrapped: 325 means 35 degrees to the other
            // side. The robot keeps turning, so the offset has to be taken in the frame in which
            // the target changes.
            offsets.push_back(wrap360(game->targetAngle.y - player->transform().eulerAngles().y));
            times.push_back(world->time().time);
            last = game->targetAngle;
        }
    }
    const std::vector<float> expected = {325.0f, 35.0f, 325.0f, 35.0f, 325.0f, 35.0f};
    ASSERT_EQ(offsets.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(offsets[i], expected[i], 0.01f) << "target " << i;
        // A change can only happen on a frame, so each time may be off by one frame length, plus a
        // little for rounding.
        EXPECT_NEAR(times[i] - times[0], 0.6 * static_cast<double>(i), kDt + 1e-6) << "target " << i;
    }
    // The 1/60 s is the frame that build() has already stepped before the spray was pressed.
    EXPECT_NEAR(times[0], 1.0 / 60.0 + 0.6, kDt + 1e-6);

    // Up to the frame that fills the gauge, every frame turns the robot a
    // twelfth of the way (5 x 1/60) to its target; that frame too.
    run(4.8);
    glm::vec3 before{0.0f};
    // The target is put 30 degrees ahead before each step, so each frame turns by 30 / 12 = 2.5
    // degrees. When the loop ends, before still holds the angle from ahead of the filling frame,
    // so the difference belongs to that last frame alone.
    while (game->SprayingFire) {
        before = game->currentAngle;
        game->targetAngle = before + glm::vec3(0.0f, 30.0f, 0.0f);
        world->step(kDt);
    }
    EXPECT_NEAR(game->currentAngle.y - before.y, 2.5f, 1e-3f);
    // Both yaws are wrapped before comparing, because the sway angle may run past 360 while the
    // transform reports its own range.
    EXPECT_NEAR(wrap360(player->transform().eulerAngles().y), wrap360(game->currentAngle.y), 1e-2f);

    // Not spraying: no more sway.
    const glm::vec3 settled = game->currentAngle;
    // A target 30 degrees away would move the angle by 2.5 in one frame if the sway were still
    // running.
    game->targetAngle = settled + glm::vec3(0.0f, 30.0f, 0.0f);
    world->step(kDt);
    EXPECT_EQ(game->currentAngle, settled);
}

TEST(RescueSwayAngle, InterpolatesTheShorterWayRound) {
    struct Case {
        float a, b, t, expected;
    };
    // The difference is first brought to the shorter way and then scaled by t: from 350 to 10 it
    // is +20, so half gives 360, and from 10 to 350 it is -20, so half gives 0. From 720 to 30 the
    // difference is +30, giving 750.
    const Case cases[] = {
        {350.0f, 10.0f, 0.5f, 360.0f},  // across 0 upwards, not back through 180
        {10.0f, 350.0f, 0.5f, 0.0f},    // across 0 downwards
        {0.0f, 180.0f, 1.0f, 180.0f},   // exactly half round goes up
        {0.0f, 181.0f, 1.0f, -179.0f},  // past half round goes down
        {0.0f, 90.0f, 2.0f, 90.0f},     // t clamped to 1
        {0.0f, 90.0f, -1.0f, 0.0f},     // t clamped to 0
        {720.0f, 30.0f, 1.0f, 750.0f},  // the result is not wrapped
        {30.0f, 34.0f, 0.25f, 31.0f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(lerpAngle(c.a, c.b, c.t), c.expected, 1e-4f) << c.a << " -> " << c.b << " by " << c.t;
}

// ------------------------------------------------------------------ fires

struct FireCase {
    int level;
    // The number of fires already put out when the spray starts; it can decide which prop dies
    // down, or whether one does at all.
    int fireCount;
    int fire;  // the prop that dies down, -1 none
    // Whether the flames, child 0 of the prop, are switched off at the first stage.
    bool flamesOff;
    // Particle lifetime and maximum after the first stage at 2.5 s; the second pair holds them
    // after 3.7 s. Rows without a dying fire leave the four at 0 and they are not read.
    float lifetime1;
    int max1;
    float lifetime2;
    int max2;
};

// Lets gtest print the level and the fire count of a failing row in readable form.
std::ostream& operator<<(std::ostream& os, const FireCase& c) {
    return os << "level " << c.level << ", FireCount " << c.fireCount;
}

struct RescueFireOut : WithActionsWorld<::testing::TestWithParam<FireCase>> {};

TEST_P(RescueFireOut, DiesDownAfter2_5And3_7Seconds) {
    const FireCase c = GetParam();
    atLevel(c.level, 2);
    // This must be set before the press, so that the spray starts with the count of the row.
    game->FireCount = c.fireCount;
    game->SprayingFun();

    // A fire counts as untouched while it has the lifetime of 5 and the maximum of 1000 from the
    // fixture and its flames are still on.
    auto untouched = [&](int i) {
        return fire(i).startLifetime == kFireLifetime && fire(i).maxParticles == kFireMaxParticles &&
               flames(i).activeSelf();
    };
    run(2.4);
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(untouched(i)) << "fire " << i << " before 2.5 s";
    }
    // The total is now 2.6 s, just past the first stage; the 1.2 s further down make it 3.8 s,
    // just past the second at 3.7 s.
    run(0.2);
    if (c.fire >= 0) {
        EXPECT_FLOAT_EQ(fire(c.fire).startLifetime, c.lifetime1);
        EXPECT_EQ(fire(c.fire).maxParticles, c.max1);
        EXPECT_EQ(flames(c.fire).activeSelf(), !c.flamesOff);
    }
    run(1.2);
    if (c.fire >= 0) {
        EXPECT_FLOAT_EQ(fire(c.fire).startLifetime, c.lifetime2);
        EXPECT_EQ(fire(c.fire).maxParticles, c.max2);
    }
    // The other fire must look as the fixture made it to the very end; in rows with -1 this holds
    // for both fires.
    for (int i = 0; i < 2; ++i) {
        if (i != c.fire) {
            EXPECT_TRUE(untouched(i)) << "fire " << i << " is not this spray's";
        }
    }
}

// The prop is not always the one FireCount points to: level 5 weakens prop 0 for a count of 0 and
// of 1. The first stage differs too: levels 2 and 9 keep the lifetime of 5, cut the maximum and
// put out the flames, while level 5 shortens the lifetime to 1.4 and leaves the flames on.
INSTANTIATE_TEST_SUITE_P(
    RescueLevels, RescueFireOut,
    ::testing::Values(FireCase{2, 0, -1, false, 0, 0, 0, 0},  // level 2's first spray: no dying down
                      FireCase{2, 1, 1, true, kFireLifetime, 50, 1.0f, 1},
                      FireCase{5, 0, 0, false, 1.4f, 1, 0.3f, 1},
                      FireCase{5, 1, 0, false, 1.4f, 1, 0.3f, 1},  // level 5: every spray
                      FireCase{9, 0, 0, true, kFireLifetime, 100, 1.0f, 1},
                      FireCase{4, 0, -1, false, 0, 0, 0, 0}));  // no fire on level 4

// ------------------------------------------------------------------ tapped actions

enum class HandBack { Next, Panel };

// An action ends in one of two ways: Next adds 1 to the step counter, Panel opens the working
// panel and leaves the counter alone.
struct TapCase {
    const char* op;
    int level;
    double seconds;  // from the press to the hand-back
    HandBack handBack;
    bool canvasBack;  // PlayerCanvas shown again at the end
    // Whether a LoadInter call is pending just after the hand-back.
    bool interstitial;
};

std::ostream& operator<<(std::ostream& os, const TapCase& c) { return os << c.op << " on level " << c.level; }

struct RescueActionHandBack : WithActionsWorld<::testing::TestWithParam<TapCase>> {};

TEST_P(RescueActionHandBack, AfterItsWaits) {
    const TapCase c = GetParam();
    atLevel(c.level, 1);
    ASSERT_TRUE(game->callOperation(c.op));
    // Read after the press and not before it, because StandUpFun already raises the counter once
    // when tapped; the checks below are about the step that follows the waits.
    const int pressed = game->WorkingCount;

    // The hand-back is caught between 0.1 s before and 0.1 s after its time.
    run(c.seconds - 0.1);
    EXPECT_EQ(game->WorkingCount, pressed) << "no step before the last wait";
    EXPECT_FALSE(panelOpen());
    run(0.2);
    if (c.handBack == HandBack::Next) {
        EXPECT_EQ(game->WorkingCount, pressed + 1);
        EXPECT_FALSE(panelOpen());
    } else {
        EXPECT_EQ(game->WorkingCount, pressed);
        EXPECT_TRUE(panelOpen());
    }
    EXPECT_EQ(canvasOn(), c.canvasBack);
    EXPECT_EQ(game->IsInvoking("LoadInter"), c.interstitial);
    // 15 s is longer than the longest wait in the table, 12 s, so a wait started twice would show
    // up as an extra step.
    run(15.0);
    EXPECT_EQ(game->WorkingCount, pressed + (c.handBack == HandBack::Next ? 1 : 0)) << "hands back once";
}

// The same action can end differently by level: StandtositFun takes 5 s on both levels, but goes
// to the next step on level 2 and opens the panel on level 4. The pending LoadInter belongs to the
// StandUpFun rows that go on to a next step, not to the one that opens the panel.
INSTANTIATE_TEST_SUITE_P(
    RescueActions, RescueActionHandBack,
    ::testing::Values(TapCase{"PullButtonFun", 0, 3.0, HandBack::Panel, false, false},
                      TapCase{"GrabButtonFun", 2, 1.0, HandBack::Next, false, false},
                      TapCase{"GrabButtonFun", 0, 1.0, HandBack::Panel, false, false},
                      TapCase{"PickButtonFun", 0, 2.0, HandBack::Next, true, false},
                      TapCase{"PickButtonFun", 5, 2.0, HandBack::Panel, false, false},
                      TapCase{"Cutting", 0, 4.0, HandBack::Panel, false, false},
                      TapCase{"PickPatientFun", 0, 1.4, HandBack::Next, true, false},
                      TapCase{"Straitcher", 2, 12.0, HandBack::Next, false, false},
                      TapCase{"Straitcher", 9, 12.0, HandBack::Panel, false, false},
                      TapCase{"StandtositFun", 2, 5.0, HandBack::Next, false, false},
                      TapCase{"StandtositFun", 4, 5.0, HandBack::Panel, false, false},
                      TapCase{"StandUpFun", 1, 3.0, HandBack::Next, false, true},
                      TapCase{"StandUpFun", 2, 3.0, HandBack::Next, false, true},
                      TapCase{"StandUpFun", 5, 3.0, HandBack::Panel, false, false}));

TEST_F(RescueActions, StandUpRaisesTheCounterBeforeItsWait) {
    atLevel(1);
    game->StandUpButton->SetActive(true);
    // The selected instrument is 0, yet it is number 1 that is in the robot's hand here; it has to
    // be put away all the same.
    instrument(1).SetActive(true);
    game->StandUpFun();
    EXPECT_EQ(steps(), 1) << "raised at the press";
    EXPECT_EQ(robotAnim->GetInteger("CheckUp"), 0);
    EXPECT_FALSE(game->StandUpButton->activeSelf());
    EXPECT_FALSE(instrument(1).activeSelf());
    EXPECT_TRUE(game->fadingPanel->activeSelf());
    // The patient is swapped at the press: the lying one goes and the one the robot carries for
    // level 1 appears.
    EXPECT_TRUE(robot->patient[1]->activeSelf());
    EXPECT_FALSE(entryOf(1).Patient->activeSelf());
    // The wait is 3 s, and its end brings the second raise on top of the one at the press.
    run(3.1);
    EXPECT_EQ(steps(), 2) << "the step that follows is two counter values on";
    EXPECT_TRUE(greatJob->isPlaying());
}

TEST_F(RescueActions, PullAndCutPlayTheLockSoundAndOpenTheProp) {
    atLevel(0);
    game->PullButtonFun();
    EXPECT_TRUE(robotAnim->GetBool("Pull"));
    EXPECT_TRUE(lockSound->isPlaying());
    run(0.9);
    EXPECT_TRUE(canvasOn());
    run(0.2);
    EXPECT_FALSE(canvasOn()) << "the canvas goes after 1 s";
    // 0.9 + 0.2 + 1.8 s make 2.9 s since the press, so the pull is still on; 0.2 s more crosses
    // the 3 s at which it ends.
    run(1.8);
    EXPECT_TRUE(robotAnim->GetBool("Pull"));
    run(0.2);
    EXPECT_FALSE(robotAnim->GetBool("Pull"));

    // The sound from the pull is stopped first, so that hearing it again can only come from the
    // cut.
    lockSound->Stop();
    game->CuttingButton->SetActive(true);
    game->Cutting();
    EXPECT_FALSE(game->CuttingButton->activeSelf());
    EXPECT_TRUE(robotAnim->GetBool("Pull"));
    EXPECT_TRUE(lockSound->isPlaying());
    // Cutting works on three props: the animator of prop 0 opens after 1 s, and after 4 s prop 2
    // is replaced by prop 3.
    Animator& cutOpen = *prop(0).GetComponent<Animator>();
    run(0.9);
    EXPECT_FALSE(cutOpen.GetBool("OpenDoor"));
    run(0.2);
    EXPECT_TRUE(cutOpen.GetBool("OpenDoor"));
    // This makes 3.9 s since the cut, just before prop 2 is swapped for prop 3 and the praise is
    // played.
    run(2.8);
    EXPECT_TRUE(prop(2).activeSelf());
    EXPECT_FALSE(greatJob->isPlaying());
    run(0.2);
    EXPECT_FALSE(prop(2).activeSelf());
    EXPECT_TRUE(prop(3).activeSelf());
    EXPECT_FALSE(robotAnim->GetBool("Pull"));
    EXPECT_TRUE(greatJob->isPlaying()) << "well done";
}

TEST_F(RescueActions, PickingAnInstrumentSwapsItFromTheAmbulanceToTheRobot) {
    atLevel(5, 2);
    // A different instrument is in hand beforehand, so the check below also shows that the old one
    // is put away.
    instrument(0).SetActive(true);
    game->PickInstrument->SetActive(true);
    game->PickButtonFun();
    EXPECT_FALSE(game->PickInstrument->activeSelf());
    EXPECT_TRUE(robotAnim->GetBool("PickBox"));
    EXPECT_FALSE(canvasOn());
    run(2.1);
    for (int i = 0; i < kInstruments; ++i) EXPECT_EQ(instrument(i).activeSelf(), i == 2) << "instrument " << i;
    // The ambulance mirrors the robot: the store lacks just the piece in hand, number 2, and shows
    // the other three.
    for (int i = 0; i < kInstruments; ++i)
        EXPECT_EQ(ambulance->AmbulanceObjects[static_cast<std::size_t>(i)]->activeSelf(), i != 2) << "stored " << i;
    EXPECT_FALSE(robotAnim->GetBool("PickBox"));
}

TEST_F(RescueActions, LiftingAndStretcherMoveThePatientIntoTheAmbulance) {
    atLevel(9, 3);
    instrument(3).SetActive(true);
    game->PickPatientFun();
    EXPECT_TRUE(robotAnim->GetBool("PickPatient"));
    EXPECT_FALSE(instrument(3).activeSelf());
    EXPECT_TRUE(game->fadingPanel->activeSelf());
    // Half a second is enough for the swap of the patients, while the lifting animation is not
    // checked until 1.5 s, after its end at 1.4 s.
    run(0.5);
    EXPECT_FALSE(entryOf(9).Patient->activeSelf());
    EXPECT_TRUE(robot->patient[9]->activeSelf());
    run(1.0);
    EXPECT_FALSE(robotAnim->GetBool("PickPatient"));

    // Lifting left the panel on; it is switched off so that the stretcher action has to show it
    // again. The door is opened by hand for the same reason, to see it close.
    game->fadingPanel->SetActive(false);
    vanDoor->SetBool("Open", true);
    game->Straitcher();
    EXPECT_TRUE(stretcher->GetBool("Straticher"));
    // The patient changes over 5 s after the press, checked at 4.9 s and 5.1 s. In one go the
    // robot's patient vanishes, the lying one in the ambulance appears and the stretcher flag is
    // cleared.
    run(4.9);
    EXPECT_FALSE(ambulance->Patients[9]->activeSelf());
    run(0.2);
    EXPECT_TRUE(game->fadingPanel->activeSelf());
    EXPECT_TRUE(ambulance->Patients[9]->activeSelf());
    EXPECT_FALSE(robot->patient[9]->activeSelf());
    EXPECT_FALSE(stretcher->GetBool("Straticher"));
    run(3.8);
    EXPECT_TRUE(vanDoor->GetBool("Open"));
    run(0.2);
    EXPECT_FALSE(vanDoor->GetBool("Open")) << "doors close 9 s after the press";
}

// ------------------------------------------------------------------ placing

TEST_F(RescueActions, PlacingAtThreeSpotsOpensThePanelAfterTheThird) {
    atLevel(9, 3);
    instrument(3).SetActive(true);
    AmbulanceLevels& e = entryOf(9);
    // The copies are made from prop 1 and keep its tag, so counting the tag counts what has been
    // placed.
    prop(1).setTag("Equipment");
    GameObject& zone = obj("PlacingZone");
    zone.setTag("VlcCollider");
    // The zone starts at the first spot, and each tap should move it on to the next one, with the
    // rotation of that spot.
    zone.transform().setPosition(e.PatientVlc[0]->transform().position());

    for (int tap = 1; tap <= 3; ++tap) {
        SCOPED_TRACE("tap " + std::to_string(tap));
        game->VlcButton->SetActive(true);  // the robot stands in the zone
        game->VlcPlayerFun();
        EXPECT_FALSE(game->VlcButton->activeSelf());
        EXPECT_EQ(game->VlcCount, tap);
        auto placed = world->findGameObjectsWithTag("Equipment");
        ASSERT_EQ(placed.size(), static_cast<std::size_t>(tap + 1));  // the prop and its copies
        // Tap 1 uses spot 0, so the index is one behind the tap. The last object found is taken as
        // the newest copy.
        const GameObject& spot = *e.PatientVlc[static_cast<std::size_t>(tap - 1)];
        EXPECT_LT(glm::distance(placed.back()->transform().position(), spot.transform().position()), 1e-4f);
        EXPECT_TRUE(sameRotation(placed.back()->transform().rotation(), spot.transform().rotation()));
        // After the third tap there is no next spot to move to; the end state is checked after the
        // loop instead.
        if (tap < 3) {
            const GameObject& next = *e.PatientVlc[static_cast<std::size_t>(tap)];
            EXPECT_LT(glm::distance(zone.transform().position(), next.transform().position()), 1e-4f);
            EXPECT_TRUE(sameRotation(zone.transform().rotation(), next.transform().rotation()));
            EXPECT_FALSE(panelOpen());
            EXPECT_TRUE(canvasOn());
        }
        // Destroyed objects leave the world at a frame's end, so a frame has to pass before the
        // zone is looked up by its tag.
        world->step(kDt);
    }
    EXPECT_TRUE(panelOpen());
    EXPECT_FALSE(canvasOn());
    EXPECT_FALSE(instrument(3).activeSelf());
    EXPECT_EQ(world->findWithTag("VlcCollider"), nullptr) << "the placing zone is gone";

    // One tap too many places nothing and says so.
    Log::clear();
    // The count stays at 3 and the tag at 4 objects, the prop and three copies, so the extra tap
    // neither counts nor reads past the list of spots.
    game->VlcPlayerFun();
    EXPECT_EQ(world->findGameObjectsWithTag("Equipment").size(), 4u);
    EXPECT_EQ(game->VlcCount, 3);
    EXPECT_EQ(Log::count("no placing spot left"), 1);
}

// ------------------------------------------------------------------ door

TEST_F(RescueActions, DoorActionHandsThePlayerTheAmbulance) {
    atLevel(8);
    // This stands in the world beforehand so that its removal by the action can be seen after the
    // next frame.
    GameObject& workingZone = obj("WorkingZone");
    workingZone.setTag("WorkingCollider");

    game->DoorButtonFun();
    for (GameObject* off : {game->PlayerCanvas.get(), game->PlayerCamera.get(), game->TouchPad.get(), player})
        EXPECT_FALSE(off->activeSelf()) << off->name();
    EXPECT_TRUE(game->VehicleCamera->activeSelf());
    EXPECT_TRUE(game->VehicleCanvas->activeSelf());
    // The fixture parks the ambulance with a kinematic body and the player's input off; both have
    // to be turned round before it can be driven.
    EXPECT_FALSE(body->isKinematic());
    EXPECT_TRUE(car->canControl);

    // The hospital zone is placed at the hospital point of the current level, and the arrow must
    // lead to this very object.
    GameObject* hospital = game->AfterIntDropCollider.get();
    ASSERT_NE(hospital, nullptr);
    EXPECT_EQ(hospital->tag(), "DropCollider");
    const Transform& point = entryOf(8).HospitalPoint->transform();
    EXPECT_LT(glm::distance(hospital->transform().position(), point.position()), 1e-4f);
    EXPECT_TRUE(sameRotation(hospital->transform().rotation(), point.rotation()));
    EXPECT_TRUE(ambulance->Arrow->activeSelf());
    EXPECT_EQ(vanArrow->target.get(), &hospital->transform());
    EXPECT_TRUE(entryOf(8).WaytoDrop->activeSelf());
    EXPECT_TRUE(game->VehicleMinimap->activeSelf());
    // The map follows the ambulance from now on, as the robot has been switched off.
    EXPECT_EQ(minimap->target.get(), &van->transform());
    EXPECT_TRUE(sameRotation(van->transform().rotation(), quatFromEuler({0.0f, 47.546f, 0.0f})));

    world->step(kDt);
    EXPECT_EQ(world->findWithTag("WorkingCollider"), nullptr) << "the working zone is gone";
}

TEST_F(RescueActions, DoorActionTurnsTheAmbulanceByLevel) {
    struct Row {
        int level;
        // NAN marks a kept heading because 0 is a real target: on level 2 the ambulance turns from
        // 10 to 0.
        float yaw;  // NAN: the heading is kept
    };
    const Row rows[] = {{0, -60.9948f}, {2, 0.0f}, {10, -153.2914f}, {19, -132.8f}, {3, NAN}};
    for (const Row& r : rows) {
        SCOPED_TRACE("level " + std::to_string(r.level));
        atLevel(r.level);
        // The heading is put back to 10 in each round, otherwise a level that keeps it would show
        // the turn of the row before.
        van->transform().setEulerAngles({0.0f, 10.0f, 0.0f});
        game->DoorButtonFun();
        // NAN is not equal to itself, so it has to be found with isnan and not by comparing.
        const float yaw = std::isnan(r.yaw) ? 10.0f : r.yaw;
        EXPECT_TRUE(sameRotation(van->transform().rotation(), quatFromEuler({0.0f, yaw, 0.0f})));
    }
}

// ------------------------------------------------------------------ faults

TEST_F(RescueActions, AnInstrumentPastTheAuthoredListIsSkippedWithOneLine) {
    atLevel(9, 3);
    // With two entries left the valid indices are 0 and 1, so the selected instrument 3 is past
    // the end of both lists.
    robot->Instruments.resize(2);
    ambulance->AmbulanceObjects.resize(2);
    Log::clear();
    game->PickButtonFun();
    run(2.1);
    EXPECT_EQ(Log::count("RobotController.Instruments[3] is missing (the list has 2 entries)"), 1);
    EXPECT_EQ(Log::count("AmbulanceController.AmbulanceObjects[3] is missing (the list has 2 entries)"), 1);
    EXPECT_TRUE(panelOpen()) << "the rest of the action still runs";

    // The log is cleared so that the line counted below comes from the spray and not from picking.
    Log::clear();
    game->SprayingFun();
    // 10.1 s fills the gauge over some 600 frames; a single line shows that the missing jet is not
    // reported on each of them, and the step shows that the spray still finishes.
    run(10.1);
    EXPECT_EQ(Log::count("Instruments[3]"), 1) << "the missing jet is named once, at the press";
    EXPECT_EQ(steps(), 1);
}

// No scene is built here: the controller has none of its fields set, so each action has to log the
// gaps and carry on.
TEST(RescueActionsBare, EveryActionOnAnEmptyControllerLogsWhatIsMissing) {
    auto prefs = PrefsStore::inMemory();
    PlayerPrefs::use(prefs.get());
    {
        // The inner block ends the world while the prefs store is still in use; the store is
        // released only afterwards.
        World world;
        GameManager* game = world.createObject("GameManager").AddComponent<GameManager>();
        // The static pointer is shared between tests, so it is cleared to be sure that there is no
        // robot.
        RobotController::instance = nullptr;
        world.step(kDt);
        game->LevelCount = 9;
        game->InstrumentCount = 3;
        const char* ops[] = {"PullButtonFun", "GrabButtonFun", "PickButtonFun",  "Cutting",      "PickPatientFun",
                             "Straitcher",    "StandtositFun", "PumpHeartFun",   "StandUpFun",   "ActiveSprayingFun",
                             "SprayingFun",   "VlcPlayerFun",  "DoorButtonFun"};
        for (const char* op : ops) {
            SCOPED_TRACE(op);
            Log::clear();
            ASSERT_TRUE(game->callOperation(op));
            // 13 s is longer than the 12 s of the slowest tapped action, so its delayed steps run
            // here and their lines count for the right action.
            world.runSeconds(13.0, kDt);
            // At least one line, since an action may miss several things and name each.
            EXPECT_GE(Log::count(std::string("GameManager.") + op + ":"), 1);
        }
        // The two releases have nothing to check but that they return, along with the frames after
        // them, on an empty controller.
        game->PumheartFalse();
        game->SprayingFalse();
        world.runSeconds(1.0, kDt);
        // The static pointer has to be cleared before the world, and the controller in it, goes at
        // the end of the block.
        GameManager::instance = nullptr;
    }
    PlayerPrefs::use(nullptr);
}

}  // namespace
}  // namespace actionstest
