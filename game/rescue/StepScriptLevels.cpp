// The step tables of the 20 rescue levels. Every level has its own block
// below; the levels that share a road (on foot to the hospital, the standard
// driving road, the carrying road) are one row pattern plus a line of values
// per level. Angles are degrees; "cam" is (horizontal, vertical).
#include "game/rescue/City1Spot.h"
#include "game/rescue/StepScript.h"

#include <array>

#include "game/rescue/ActionButtons.h"
#include "game/rescue/GameManager.h"

#include "game/Layer.h"

namespace game {

namespace {

using Ops = std::vector<StepOp>;

StepOp op(StepAction a, glm::vec3 v = glm::vec3(0.0f)) { return StepOp{a, v, {}}; }

StepOp zoneWP(int i) { return op(StepAction::ZoneAtWorkingPoint, {static_cast<float>(i), 0, 0}); }
StepOp zoneD(int i) { return op(StepAction::ZoneAtDoor, {static_cast<float>(i), 0, 0}); }
StepOp hospitalZone() { return op(StepAction::HospitalZone); }
StepOp hospitalZoneAndRoute() { return op(StepAction::HospitalZoneAndRoute); }
StepOp placingZone() { return op(StepAction::PlacingZone); }
StepOp cam(float h, float v) { return op(StepAction::Camera, {h, v, 0}); }
StepOp yaw(float y) { return op(StepAction::Yaw, {0, y, 0}); }
StepOp worldYaw(float y) { return op(StepAction::WorldYaw, {0, y, 0}); }
StepOp yawQ(float y) { return op(StepAction::YawFromController, {0, y, 0}); }
StepOp cameraYaw(float y) { return op(StepAction::CameraYaw, {0, y, 0}); }
StepOp snap() { return op(StepAction::Snap); }
StepOp moveRobotTo(float x, float y, float z) { return op(StepAction::MoveRobotTo, {x, y, z}); }
StepOp moveRobotAlongX(float dx) { return op(StepAction::MoveRobotAlongX, {dx, 0, 0}); }
StepOp canvasOn() { return op(StepAction::CanvasOn); }
StepOp canvasOff() { return op(StepAction::CanvasOff); }
StepOp dropInstrument() { return op(StepAction::DropInstrument); }
StepOp interstitial() { return op(StepAction::Interstitial); }
StepOp panel() { return op(StepAction::Panel); }
StepOp next() { return op(StepAction::Next); }
StepOp workingCount(int n) { return op(StepAction::SetWorkingCount, {static_cast<float>(n), 0, 0}); }
StepOp instrumentCount(int n) { return op(StepAction::SetInstrumentCount, {static_cast<float>(n), 0, 0}); }
StepOp destroyWorkingZone() { return op(StepAction::DestroyWorkingZone); }
StepOp minimapFollowsRobot() { return op(StepAction::MinimapFollowsRobot); }
StepOp showEndProp() { return op(StepAction::ShowEndProp); }
StepOp hideMediumBanner() { return op(StepAction::HideMediumBanner); }

StepOp buttonOp(StepAction a, StepButton b) {
    StepOp o = op(a);
    o.button = b;
    return o;
}

// The action buttons, from the controller's table of them.
StepButton button(std::string_view name) {
    const ActionButton& b = actionButton(name);
    return StepButton{b.field, b.name};
}
const StepButton Pullbutton = button("Pullbutton");
const StepButton OpenVanDoor = button("OpenVanDoor");
const StepButton PickInstrument = button("PickInstrument");
const StepButton CuttingButton = button("CuttingButton");
const StepButton pickpatient = button("pickpatient");
const StepButton StraitcherButton = button("StraitcherButton");
const StepButton DoorButton = button("DoorButton");
const StepButton StandtoSitButton = button("StandtoSitButton");
const StepButton PumpHeartButton = button("PumpHeartButton");
const StepButton StandUpButton = button("StandUpButton");
const StepButton SprayingButton = button("SprayingButton");

StepOp show(StepButton b) { return buttonOp(StepAction::Show, b); }
StepOp hide(StepButton b) { return buttonOp(StepAction::Hide, b); }

Ops join(Ops a, const Ops& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// ---- level 0 (City level 1, driving) ------------------------------------
// Pull the patient free, fetch the cutter from the ambulance, cut the car
// open, lift the patient, stretcher, doors.
LevelScript level0() {
    return {{
        {1, {zoneWP(0), cameraYaw(168), cam(358.7365f, -12.77355f), hideMediumBanner()},
            {show(Pullbutton), canvasOff(), cam(352.2883f, -10.57212f)}},
        {2, {zoneD(0), instrumentCount(0), hide(Pullbutton), yaw(180), moveRobotTo(kCity1RobotSpotX, 0, kCity1RobotSpotZ),
             cameraYaw(-70.5f), cam(530.8007f, -8.68386f)},
            {canvasOff(), show(OpenVanDoor), cameraYaw(0), cam(0, -23)}},
        {3, {instrumentCount(0), show(PickInstrument)}, {}},
        {4, {hide(PickInstrument), zoneWP(0), yaw(180), cam(-19.92665f, -12.95614f)},
            {show(CuttingButton), canvasOff(), cam(348.6382f, -10.3581f)}},
        {5, {canvasOff(), show(pickpatient)}, {}},
        {6, {zoneD(1), yaw(180), cameraYaw(-70.5f), cam(531.5658f, -3.99494f), moveRobotTo(kCity1RobotSpotX, 0, kCity1RobotSpotZ)},
            {canvasOff(), show(StraitcherButton), cameraYaw(90), cam(0, -28)}},
        {7, {zoneD(2), cam(-3.739822f, -15.39186f), yaw(90)},
            {canvasOff(), show(DoorButton), interstitial()}},
    }};
}

// ---- level 1 (City level 2, on foot) -------------------------------------
// Sit the patient up, pump the heart, stand up, carry the patient to the
// hospital. Row 1's zone comes from play start.
LevelScript level1() {
    return {{
        {1, {}, {snap(), show(StandtoSitButton), canvasOff(), cam(-227, -20)}},
        {2, {show(PumpHeartButton), canvasOff()}, {}},
        {3, {canvasOff(), show(StandUpButton)}, {}},
        {5, {hospitalZoneAndRoute(), yaw(-120), cam(-100.0124f, -10.58685f)}, {}},
    }};
}

// ---- level 2 (City level 3, driving; the accident zone calls NextWorking) --
// Two fires to put out, then the patient. Rows 3 and 5 go on at once when
// their zone is entered (row 6 runs inside row 5's entry), and row 6 moves
// the counter to 8 so the second spray leads to row 9.
LevelScript level2() {
    return {{
        {1, {zoneD(0), yaw(0), cam(-320, -20)}, {show(OpenVanDoor), yaw(90), cam(180, -20)}},
        {2, {instrumentCount(2), show(PickInstrument), canvasOff()}, {}},
        {3, {zoneWP(0)}, {canvasOff(), next()}},
        {4, {show(SprayingButton), canvasOff(), cam(45, -20)}, {}},
        {5, {zoneWP(1), yawQ(0), cam(42, -25)}, {canvasOff(), next(), cam(90, -25)}},
        {6, {show(SprayingButton), cam(98, -23), workingCount(8)}, {}},
        {9, {dropInstrument(), zoneWP(2), cam(-125, -25)}, {canvasOff(), panel()}},
        {10, {show(StandtoSitButton), cam(12, -33)}, {}},
        {11, {show(PumpHeartButton)}, {}},
        {12, {show(StandUpButton)}, {}},
        {14, {zoneD(1), yaw(0), cam(35, -13)}, {show(StraitcherButton), canvasOff(), cam(180, -20)}},
        {15, {zoneD(2), yaw(90)}, {show(DoorButton), canvasOff()}},
    }};
}

// ---- level 5 (City level 6, driving) -------------------------------------
// Row 3 moves the counter to 4, so its zone is entered as row 4, and that
// entry moves it on to 5 before the spray.
LevelScript level5() {
    return {{
        {1, {zoneD(0), yaw(0), cam(-65, -15)}, {show(OpenVanDoor), canvasOff(), cam(150, -22)}},
        {2, {show(PickInstrument), instrumentCount(2)}, {}},
        {3, {zoneWP(1), yaw(-90), cam(135, -22), workingCount(4)}, {}},
        {4, {}, {show(SprayingButton), canvasOff(), cam(150, -20), workingCount(5)}},
        {6, {dropInstrument(), zoneWP(0), yaw(-44)}, {snap(), show(StandtoSitButton), canvasOff(), cam(90, -15)}},
        {7, {show(StandUpButton)}, {}},
        {9, {zoneD(1), yaw(90), cam(0, -15)}, {show(StraitcherButton), canvasOff(), cam(90, -20)}},
        {10, {zoneD(2), yaw(300), cam(90, -20), interstitial()}, {canvasOff(), show(DoorButton)}},
    }};
}

// ---- level 9 (City level 10, driving) ------------------------------------
// A fire, then equipment placed at every PatientVlc spot (row 6), then the
// patient.
LevelScript level9() {
    return {{
        {1, {zoneD(0), yaw(-90), cam(-49, -19)}, {show(OpenVanDoor), cam(90, -26)}},
        {2, {show(PickInstrument), instrumentCount(2)}, {}},
        {3, {zoneWP(1), cam(127, -24)}, {panel()}},
        {4, {show(SprayingButton), cam(250, -25)}, {}},
        {5, {zoneD(0), yaw(-25), cam(-36, -21)},
            {canvasOff(), show(PickInstrument), instrumentCount(3), cam(90, -22)}},
        {6, {canvasOn(), placingZone(), yaw(180), cam(148, -24)}, {}},
        {7, {zoneWP(0), yawQ(-318)}, {snap(), show(StandtoSitButton), cam(90, -19)}},
        {8, {show(StandUpButton)}, {}},
        {10, {zoneD(1), yaw(0), cam(-30, -20)}, {canvasOff(), show(StraitcherButton), cam(90, -28)}},
        {11, {interstitial(), zoneD(2), yawQ(-122), cam(90, -28)}, {canvasOff(), show(DoorButton)}},
    }};
}

// ---- on-foot levels 3 and 6 (City levels 4 and 7) ----------------------
// Sit up, stand up, carry the patient to the hospital.
struct OnFootValues {
    StepOp entryCam1;
    StepOp setupCam4;
    Ops extra4;
};

LevelScript onFootLevel(const OnFootValues& v) {
    return {{
        {1, {}, {snap(), show(StandtoSitButton), canvasOff(), v.entryCam1}},
        {2, {show(StandUpButton)}, {}},
        {4, join({hospitalZoneAndRoute(), v.setupCam4}, v.extra4), {}},
    }};
}

LevelScript level3() { return onFootLevel({cam(-25, -18), cam(120, -13), {yawQ(0), moveRobotAlongX(-2.8f)}}); }
LevelScript level6() { return onFootLevel({cam(-66, -19), cam(235, -15), {yaw(90)}}); }

// ---- the standard driving road -------------------------------------------
// Levels 4, 7, 8 and 10 to 14, 16, 18, 19: sit up, stand up, the ambulance
// doors, stretcher, doors. `first` operations run before the row's zone,
// `extra` ones after its camera.
struct StandardValues {
    StepOp setupCam1;
    Ops extra1;
    StepOp entryCam1;
    StepOp setupCam4;
    Ops first4;
    Ops extra4;
    StepOp entryCam4;
    StepOp setupCam6;
    Ops first6;
    Ops extra6;
    bool snapOnEntry1 = true;
};

LevelScript standardLevel(const StandardValues& v) {
    Ops entry1 = {show(StandtoSitButton), canvasOff(), v.entryCam1};
    if (v.snapOnEntry1) entry1.insert(entry1.begin(), snap());
    return {{
        {1, join({zoneWP(0), v.setupCam1}, v.extra1), entry1},
        {2, {show(StandUpButton)}, {}},
        {4, join(join(v.first4, {zoneD(1), v.setupCam4}), v.extra4), {show(OpenVanDoor), canvasOff(), v.entryCam4}},
        {5, {show(StraitcherButton), canvasOff()}, {}},
        {6, join(join(v.first6, {zoneD(2), v.setupCam6}), v.extra6), {show(DoorButton)}},
    }};
}

// clang-format off
LevelScript level4()  { return standardLevel({cam(55.50552f, -15.00061f), {}, cam(12, -18), cam(-125.3897f, -18.02026f), {}, {yaw(278)}, cam(45, -30), cam(-315, -12), {interstitial()}, {yaw(83)}}); }
LevelScript level7()  { return standardLevel({cam(60, -18), {worldYaw(-110)}, cam(-10, -18), cam(245, -20), {}, {worldYaw(-109)}, cam(0, -30), cam(0, -28), {}, {worldYaw(180)}}); }
LevelScript level8()  { return standardLevel({cam(280, -15), {}, cam(-74, -18), cam(112, -18), {}, {worldYaw(-90)}, cam(268, -28), cam(268, -28), {}, {interstitial()}}); }
LevelScript level10() { return standardLevel({cam(-20, -25), {}, cam(-260, -18), cam(-170, -21), {destroyWorkingZone()}, {}, cam(-70, -26), cam(-60, -26), {destroyWorkingZone()}, {}}); }
LevelScript level11() { return standardLevel({cam(0, -18), {}, cam(-85, -10), cam(170, -15), {}, {}, cam(350, -28), cam(330, -28), {}, {}}); }
LevelScript level12() { return standardLevel({cam(110, -15), {}, cam(435, -16), cam(303, -17), {}, {}, cam(80, -28), cam(80, -20), {}, {}}); }
LevelScript level13() { return standardLevel({cam(70, -15), {}, cam(0, -15), cam(250, -10), {}, {}, cam(65, -20), cam(65, -20), {}, {}}); }
LevelScript level14() { return standardLevel({cam(0, -20), {}, cam(-55, -15), cam(-170, -15), {}, {}, cam(0, -28), cam(0, -28), {}, {}, /*snapOnEntry1=*/false}); }
LevelScript level16() { return standardLevel({cam(120, -15), {}, cam(395, -30), cam(295, -15), {}, {}, cam(90, -28), cam(110, -20), {}, {}}); }
LevelScript level18() { return standardLevel({cam(90, -20), {}, cam(0, -21), cam(-90, -15), {}, {}, cam(90, -25), cam(90, -20), {}, {}}); }
LevelScript level19() { return standardLevel({cam(70, -20), {}, cam(365, -20), cam(-90, -20), {}, {}, cam(45, -20), cam(45, -20), {}, {}}); }
// clang-format on

// ---- the carrying levels 15 and 17 (Jungle levels 6 and 8, driving) ------
// Stand the patient up and carry them to the hospital on foot; the minimap
// follows the robot. Row 3's entry runs when the robot reaches the hospital.
struct CarryingValues {
    StepOp setupCam1;
    StepOp entryCam1;
    StepOp setupCam3;
};

LevelScript carryingLevel(const CarryingValues& v) {
    return {{
        {1, {zoneWP(0), minimapFollowsRobot(), v.setupCam1}, {snap(), show(StandUpButton), canvasOff(), v.entryCam1}},
        {3, {hospitalZone(), v.setupCam3}, {showEndProp(), canvasOff()}},
    }};
}

LevelScript level15() { return carryingLevel({cam(60, -30), cam(216, -20), cam(230, 10)}); }
LevelScript level17() { return carryingLevel({cam(-45, -15), cam(200, -13), cam(180, -15)}); }

const std::array<LevelScript, GameManager::kLevelEntries>& allLevels() {
    static const std::array<LevelScript, GameManager::kLevelEntries> levels = {
        level0(),  level1(),  level2(),  level3(),  level4(),  level5(),  level6(),
        level7(),  level8(),  level9(),  level10(), level11(), level12(), level13(),
        level14(), level15(), level16(), level17(), level18(), level19(),
    };
    return levels;
}

}  // namespace

const StepRow* LevelScript::row(int n) const {
    for (const StepRow& r : rows)
        if (r.n == n) return &r;
    return nullptr;
}

const LevelScript* levelScript(int levelCount) {
    if (levelCount < 0 || levelCount >= GameManager::kLevelEntries) return nullptr;
    return &allLevels()[static_cast<std::size_t>(levelCount)];
}

}  // namespace game
