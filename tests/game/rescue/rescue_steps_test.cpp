// The rescue step script: every level's road from its first step to the
// door (or the hospital), and the step operations that need a closer look.
#include "game/rescue/City1Spot.h"
#include "rescue_steps_fixture.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

using namespace stepstest;

namespace {

using RescueSteps = StepsFixture;

// The road of the standard driving levels: sit up, stand up (the counter
// skips 3), the ambulance doors, stretcher, the door.
const char* const kStandardRoad =
    "N1@WP0 W1:StandtoSitButton N2:StandUpButton U3 N4@D1 W4:OpenVanDoor N5:StraitcherButton N6@D2 W6:DoorButton";

struct Road {
    int level;
    std::string events;
};
void PrintTo(const Road& road, std::ostream* os) { *os << "level " << road.level; }

// Each level from its start to its last step. The driving levels start at
// counter 0 (the accident zone or its working panel calls the first
// NextWorking); the on-foot levels at 1 with their first zone from play start.
const std::vector<Road>& roads() {
    static const std::vector<Road> all = {
        // Level 0 ends at its seventh step: the counter never reaches 8.
        {0, "N1@WP0 W1:Pullbutton N2@D0 W2:OpenVanDoor N3:PickInstrument N4@WP0 W4:CuttingButton N5:pickpatient "
            "N6@D1 W6:StraitcherButton N7@D2 W7:DoorButton!ad"},
        // The stand-up skip: 3, then 4 by the action, then row 5.
        {1, "W1:StandtoSitButton N2:PumpHeartButton N3:StandUpButton U4 N5@H"},
        // Rows 3 and 5 go on by themselves; row 6 jumps to 8, so the second
        // spray's end sets up row 9.
        {2, "N1@D0 W1:OpenVanDoor N2:PickInstrument N3@WP0 W4:SprayingButton N5@WP1 W8:SprayingButton N9@WP2 "
            "W9!panel N10:StandtoSitButton N11:PumpHeartButton N12:StandUpButton U13 N14@D1 W14:StraitcherButton "
            "N15@D2 W15:DoorButton"},
        {3, "W1:StandtoSitButton N2:StandUpButton U3 N4@H"},
        {4, "N1@WP0 W1:StandtoSitButton N2:StandUpButton U3 N4@D1 W4:OpenVanDoor N5:StraitcherButton N6@D2!ad "
            "W6:DoorButton"},
        // Row 3 sets the counter to 4, its zone entry moves it on to 5.
        {5, "N1@D0 W1:OpenVanDoor N2:PickInstrument N4@WP1 W5:SprayingButton N6@WP0 W6:StandtoSitButton "
            "N7:StandUpButton U8 N9@D1 W9:StraitcherButton N10@D2!ad W10:DoorButton"},
        {6, "W1:StandtoSitButton N2:StandUpButton U3 N4@H"},
        {7, kStandardRoad},
        {8, "N1@WP0 W1:StandtoSitButton N2:StandUpButton U3 N4@D1 W4:OpenVanDoor N5:StraitcherButton N6@D2!ad "
            "W6:DoorButton"},
        {9, "N1@D0 W1:OpenVanDoor N2:PickInstrument N3@WP1 W3!panel N4:SprayingButton N5@D0 W5:PickInstrument N6@V "
            "N7@WP0 W7:StandtoSitButton N8:StandUpButton U9 N10@D1 W10:StraitcherButton N11@D2!ad W11:DoorButton"},
        {10, kStandardRoad}, {11, kStandardRoad}, {12, kStandardRoad}, {13, kStandardRoad}, {14, kStandardRoad},
        // The carrying levels: row 3's entry runs at the hospital zone.
        {15, "N1@WP0 W1:StandUpButton U2 N3@H W3"},
        {16, kStandardRoad},
        {17, "N1@WP0 W1:StandUpButton U2 N3@H W3"},
        {18, kStandardRoad}, {19, kStandardRoad},
    };
    return all;
}

}  // namespace

struct RescueStepRoads : StepsFixture, ::testing::WithParamInterface<Road> {};

TEST_P(RescueStepRoads, ShowTheirButtonsAndZonesInOrder) {
    const Road& road = GetParam();
    startLevel(road.level);
    playRoad(road.level, road.events);
    EXPECT_EQ(Log::count("Rescue step skipped"), 0) << "the fixture has everything every row needs";
}

INSTANTIATE_TEST_SUITE_P(RescueSteps, RescueStepRoads, ::testing::ValuesIn(roads()),
                         [](const ::testing::TestParamInfo<Road>& p) { return "Level" + std::to_string(p.param.level); });

TEST_F(RescueSteps, NextWorkingHandsTheJoystickBackAlsoWithoutARowOrALevelEntry) {
    startLevel(0);
    game->WorkingCount = 7;  // level 0 has no row 8
    joystick->setInputEnabled(false);
    game->NextWorking();
    EXPECT_EQ(game->WorkingCount, 8);
    EXPECT_TRUE(joystick->inputEnabled());
    EXPECT_EQ(stepLine->text, "L0 step 8") << "a counter value without a row still sets the step line";
    EXPECT_TRUE(shownButtons().empty());

    game->LevelCount = 25;  // no entry, no table
    joystick->setInputEnabled(false);
    game->NextWorking();
    EXPECT_TRUE(joystick->inputEnabled());
    EXPECT_EQ(Log::count("Rescue step skipped: level 25 row 9 (set-up): no level entry for LevelCount 25"), 1);
}

TEST_F(RescueSteps, StepLineInstructionTextAndLevel0sCounterLine) {
    startLevel(0);
    game->NextWorking();
    EXPECT_EQ(stepLine->text, "L0 step 1");
    game->working();
    EXPECT_EQ(instructionText->text, "L0 step 1");
    EXPECT_EQ(Log::count("Working Count1 ===1"), 1);

    // Level 2's row 5 entry runs row 6 inside it: the instruction is row 5's,
    // the step line row 6's, and the counter line is level 0's alone.
    TearDown();
    SetUp();
    startLevel(2);
    playRoad(2, "N1@D0 W1:OpenVanDoor N2:PickInstrument N3@WP0 W4:SprayingButton N5@WP1");
    game->working();
    EXPECT_EQ(instructionText->text, "L2 step 5");
    EXPECT_EQ(stepLine->text, "L2 step 6");
    EXPECT_EQ(Log::count("Working Count1"), 0);
}

// The camera angles, robot yaws and moves the rows leave behind, where the
// order of operations or the yaw form matters.
TEST_F(RescueSteps, CameraAndRobotPosesAfterTheRows) {
    struct Case {
        int level;
        const char* road;
        glm::vec2 cam;
        float robotYaw;
    };
    const std::vector<Case> cases = {
        // Row 5's entry: row 6's camera first, then row 5's own last.
        {2, "N1@D0 W1:OpenVanDoor N2:PickInstrument N3@WP0 W4:SprayingButton N5@WP1 W8:SprayingButton", {90, -25}, 0},
        {0, "N1@WP0 W1:Pullbutton N2@D0", {530.8007f, -8.68386f}, 180},
        {0, "N1@WP0 W1:Pullbutton N2@D0 W2:OpenVanDoor", {0, -23}, 180},
        {1, "W1:StandtoSitButton N2:PumpHeartButton N3:StandUpButton U4 N5@H", {-100.0124f, -10.58685f}, 240},
        {5, "N1@D0 W1:OpenVanDoor N2:PickInstrument N4@WP1 W5:SprayingButton", {150, -20}, 270},
        {9, "N1@D0 W1:OpenVanDoor N2:PickInstrument N3@WP1 W3!panel N4:SprayingButton N5@D0 W5:PickInstrument N6@V",
         {148, -24}, 180},
        {4, "N1@WP0 W1:StandtoSitButton N2:StandUpButton U3 N4@D1", {-125.3897f, -18.02026f}, 278},
        {6, "W1:StandtoSitButton N2:StandUpButton U3 N4@H", {235, -15}, 90},
        {15, "N1@WP0 W1:StandUpButton U2 N3@H", {230, 10}, 30},  // as the snap at row 1 left it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + ": " + c.road);
        TearDown();
        SetUp();
        startLevel(c.level);
        playRoad(c.level, c.road);
        EXPECT_NEAR(orbit->horizontalAngle, c.cam.x, 1e-4f);
        EXPECT_NEAR(orbit->verticalAngle, c.cam.y, 1e-4f);
        EXPECT_NEAR(robotYaw(), wrap360(c.robotYaw), 1e-2f);
    }
}

TEST_F(RescueSteps, RobotMovesAndTheSnapTakeTheirPosesFromTheRow) {
    // Level 0 row 2 puts the robot at a fixed place of the street.
    startLevel(0);
    playRoad(0, "N1@WP0 W1:Pullbutton N2@D0");
    EXPECT_TRUE(near(player->transform().position(), {kCity1RobotSpotX, 0.0f, kCity1RobotSpotZ}));

    // Level 3 row 4 turns the robot to yaw 0 and steps it 2.8 to the left of
    // where the snap put it.
    TearDown();
    SetUp();
    startLevel(3);
    playRoad(3, "W1:StandtoSitButton");
    const glm::vec3 snapped = player->transform().position();
    EXPECT_TRUE(near(snapped, workingPoint(3, 0).transform().position()));
    EXPECT_NEAR(robotYaw(), 30.0f, 1e-2f) << "snapped to the pose of WorkingPoints[0]";
    playRoad(3, "N2:StandUpButton U3 N4@H");
    EXPECT_TRUE(near(player->transform().position(), snapped + glm::vec3(-2.8f, 0.0f, 0.0f)));
    EXPECT_NEAR(robotYaw(), 0.0f, 1e-2f);

    // Level 14 has no snap at its first zone entry.
    TearDown();
    SetUp();
    startLevel(14);
    playRoad(14, "N1@WP0 W1:StandtoSitButton");
    EXPECT_TRUE(near(player->transform().position(), {5.0f, 0.0f, 5.0f}));
}

TEST_F(RescueSteps, YawFormsLocalWorldAndFromTheControllersQuaternion) {
    // The robot stands under a turned parent, so local and world yaw differ.
    GameObject& holder = obj("RobotHolder");
    holder.transform().setEulerAngles({0.0f, 20.0f, 0.0f});
    player->transform().SetParent(&holder.transform(), true);

    startLevel(7);  // row 1: world yaw -110 after the snap
    playRoad(7, "N1@WP0");
    EXPECT_NEAR(wrap360(player->transform().eulerAngles().y), 250.0f, 1e-2f);
    playRoad(7, "W1:StandtoSitButton N2:StandUpButton U3 N4@D1");  // row 4: world yaw -109
    EXPECT_NEAR(wrap360(player->transform().eulerAngles().y), 251.0f, 1e-2f);

    startLevel(0);
    game->WorkingCount = 6;  // row 7: local yaw 90
    game->NextWorking();
    EXPECT_NEAR(robotYaw(), 90.0f, 1e-2f);
    EXPECT_NEAR(wrap360(player->transform().eulerAngles().y), 110.0f, 1e-2f);

    // yaw q+Y adds the y of the controller's own rotation quaternion as if
    // it were degrees: turned 90 degrees, that is sin 45 = 0.7071.
    game->transform().setLocalEulerAngles({0.0f, 90.0f, 0.0f});
    const float q = game->transform().localRotation().y;
    ASSERT_NEAR(q, 0.70711f, 1e-4f);
    startLevel(9);
    game->WorkingCount = 6;  // row 7: yaw q-318
    game->NextWorking();
    EXPECT_NEAR(robotYaw(), wrap360(q - 318.0f), 1e-2f);
}

TEST_F(RescueSteps, CameraYawKeepsTheQuaternionsXAndZAsDegrees) {
    Transform& cam = game->PlayerCamera->transform();
    cam.setEulerAngles({20.0f, 0.0f, 0.0f});
    const glm::quat before = cam.rotation();
    startLevel(0);
    game->NextWorking();  // row 1: camera yaw 168
    const glm::vec3 e = cam.eulerAngles();
    EXPECT_NEAR(e.x, before.x, 1e-3f);
    EXPECT_NEAR(e.y, 168.0f, 1e-2f);
    EXPECT_NEAR(wrap360(e.z), wrap360(before.z), 1e-3f);
    EXPECT_NEAR(orbit->horizontalAngle, 358.7365f, 1e-4f);
    EXPECT_NEAR(orbit->verticalAngle, -12.77355f, 1e-4f);
}

TEST_F(RescueSteps, DroppedInstrumentKeepsItsPlaceInTheWorldAndFalls) {
    startLevel(2);
    playRoad(2, "N1@D0 W1:OpenVanDoor N2:PickInstrument N3@WP0 W4:SprayingButton N5@WP1 W8:SprayingButton");
    ASSERT_EQ(game->InstrumentCount, 2);
    GameObject& tool = *robot->Instruments[2];
    tool.SetActive(true);
    player->transform().setEulerAngles({0.0f, 60.0f, 0.0f});
    const glm::vec3 at = tool.transform().position();
    const glm::quat turned = tool.transform().rotation();

    playRoad(2, "N9@WP2");
    EXPECT_EQ(tool.transform().parent(), nullptr);
    EXPECT_TRUE(near(tool.transform().position(), at));
    EXPECT_GT(std::abs(glm::dot(tool.transform().rotation(), turned)), 1.0f - 1e-5f);
    auto* body = tool.GetComponent<Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_FALSE(body->isKinematic());
    EXPECT_TRUE(tool.GetComponent<BoxCollider>()->enabled());
    EXPECT_EQ(robot->Instruments[0]->transform().parent(), &player->transform()) << "the others stay on the robot";

    world->runSeconds(0.5, kDt);
    EXPECT_LT(tool.transform().position().y, at.y - 0.5f) << "it falls";
}

TEST_F(RescueSteps, HospitalZonesAndTheCarryingLevelsMinimapAndEndProp) {
    // On foot with the route: the markers switch to the hospital road.
    startLevel(1);
    canvas->SetActive(false);
    playRoad(1, "W1:StandtoSitButton N2:PumpHeartButton N3:StandUpButton U4 N5@H");
    AmbulanceLevels& e1 = entryOf(1);
    EXPECT_TRUE(e1.WaytoDrop->activeSelf());
    EXPECT_FALSE(e1.WayToPick->activeSelf());
    EXPECT_TRUE(canvas->activeSelf());
    EXPECT_EQ(game->AfterIntDropCollider->tag(), "DropCollider");
    EXPECT_NEAR(game->AfterIntDropCollider->transform().eulerAngles().y, 45.0f, 1e-2f);

    // Carrying level 15: the minimap follows the robot; the route stays; the
    // robot at the hospital shows the end prop.
    TearDown();
    SetUp();
    startLevel(15);
    playRoad(15, "N1@WP0");
    EXPECT_TRUE(game->VehicleMinimap->activeSelf());
    EXPECT_EQ(minimap->target.get(), &player->transform());
    playRoad(15, "W1:StandUpButton U2 N3@H");
    AmbulanceLevels& e15 = entryOf(15);
    EXPECT_TRUE(e15.WayToPick->activeSelf());
    EXPECT_FALSE(e15.WaytoDrop->activeSelf());
    EXPECT_FALSE(e15.Objects[0]->activeSelf());
    playRoad(15, "W3");
    EXPECT_TRUE(e15.Objects[0]->activeSelf());
    EXPECT_FALSE(canvas->activeSelf());
}

TEST_F(RescueSteps, RemovingTheCurrentZoneBeforeTheNextLeavesOnlyTheNewOne) {
    // Level 10 rows 4 and 6 remove the current zone at the end of the frame
    // before placing the next; the new zone has already removed it.
    startLevel(10);
    playRoad(10, "N1@WP0 W1:StandtoSitButton N2:StandUpButton U3 N4@D1");
    GameObject* zone = &robotArrow->target->gameObject();
    world->runFrames(1, kDt);
    EXPECT_EQ(workingZones(), 1);
    EXPECT_EQ(world->findWithTag("WorkingCollider"), zone);
    playRoad(10, "W4:OpenVanDoor N5:StraitcherButton N6@D2");
    world->runFrames(1, kDt);
    EXPECT_EQ(workingZones(), 1);
}

// What the scene lacks is skipped with one line naming level, row and list;
// the rest of the row still runs.
TEST_F(RescueSteps, MissingAuthoredPiecesAreSkippedWithOneLine) {
    struct Case {
        const char* name;
        int level;
        int fromCount;  // the counter before the call
        bool entry;     // working instead of NextWorking
        std::function<void(StepsFixture&)> breakScene;
        std::string line;
        std::function<void(StepsFixture&)> stillDone;
    };
    const std::vector<Case> cases = {
        {"placing spots", 9, 5, false, [](StepsFixture& f) { f.entryOf(9).PatientVlc.clear(); },
         "level 9 row 6 (set-up): PatientVlc[0] is missing (0 authored)",
         [](StepsFixture& f) { EXPECT_NEAR(f.orbit->horizontalAngle, 148.0f, 1e-4f); }},
        {"third door point", 0, 6, false, [](StepsFixture& f) { f.ambulance->DoorPosition.resize(2); },
         "level 0 row 7 (set-up): DoorPosition[2] is missing (2 authored)",
         [](StepsFixture& f) { EXPECT_NEAR(f.robotYaw(), 90.0f, 1e-2f); }},
        {"working point 2", 2, 8, false, [](StepsFixture& f) { f.entryOf(2).WorkingPoints.resize(2); },
         "level 2 row 9 (set-up): WorkingPoints[2] is missing (2 authored)",
         [](StepsFixture& f) { EXPECT_NEAR(f.orbit->horizontalAngle, -125.0f, 1e-4f); }},
        {"instrument", 2, 8, false,
         [](StepsFixture& f) {
             f.game->InstrumentCount = 2;
             f.robot->Instruments.resize(2);
         },
         "level 2 row 9 (set-up): Instruments[2] is missing (2 authored)",
         [](StepsFixture& f) { EXPECT_EQ(f.workingZones(), 1); }},
        {"end prop", 15, 3, true, [](StepsFixture& f) { f.entryOf(15).Objects.clear(); },
         "level 15 row 3 (zone entry): Objects[0] is missing (0 authored)",
         [](StepsFixture& f) { EXPECT_FALSE(f.canvas->activeSelf()); }},
        {"destroyed end prop", 17, 3, true, [](StepsFixture& f) { DestroyImmediate(*f.entryOf(17).Objects[0]); },
         "level 17 row 3 (zone entry): Objects[0] is empty", [](StepsFixture&) {}},
        {"step line", 0, 2, false, [](StepsFixture& f) { f.entryOf(0).WorkingText.resize(3); },
         "level 0 row 3 (set-up): WorkingText[3] is missing (3 authored)",
         [](StepsFixture& f) { EXPECT_TRUE(f.game->PickInstrument->activeSelf()); }},
        {"button", 1, 2, false, [](StepsFixture& f) { f.game->StandUpButton = nullptr; },
         "level 1 row 3 (set-up): StandUpButton is empty",
         [](StepsFixture& f) { EXPECT_FALSE(f.canvas->activeSelf()); }},
        {"ambulance", 0, 1, false, [](StepsFixture& f) { f.game->Ambulance = nullptr; },
         "level 0 row 2 (set-up): Ambulance is empty",
         [](StepsFixture& f) { EXPECT_NEAR(f.orbit->verticalAngle, -8.68386f, 1e-4f); }},
        {"zone template", 4, 0, false, 
         [](StepsFixture& f) {
             f.game->WorkingCollider = nullptr;
             f.canvas->SetActive(false);
         },
         "level 4 row 1 (set-up): the WorkingCollider template is empty",
         [](StepsFixture& f) { EXPECT_TRUE(f.canvas->activeSelf()); }},
        {"robot arrow", 4, 0, false, [](StepsFixture& f) { f.robot->Arrow = nullptr; },
         "level 4 row 1 (set-up): the robot's Arrow has no AmbulanceArrow",
         [](StepsFixture& f) { EXPECT_EQ(f.workingZones(), 1); }},
        {"minimap", 17, 0, false, [](StepsFixture& f) { f.game->VehicleMinimap = nullptr; },
         "level 17 row 1 (set-up): VehicleMinimap is empty",
         [](StepsFixture& f) { EXPECT_NEAR(f.orbit->horizontalAngle, -45.0f, 1e-4f); }},
        {"joystick", 3, 1, false, [](StepsFixture& f) { DestroyImmediate(*f.joystick); },
         "level 3 row 2 (set-up): no VirtualJoystick on child 0 of PlayerCanvas",
         [](StepsFixture& f) { EXPECT_TRUE(f.game->StandUpButton->activeSelf()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        game->LevelCount = c.level;
        game->WorkingCount = c.fromCount;
        c.breakScene(*this);
        Log::clear();
        if (c.entry)
            game->working();
        else
            game->NextWorking();
        EXPECT_EQ(Log::count("Rescue step skipped"), 1) << ::testing::PrintToString(Log::lines());
        EXPECT_EQ(Log::count(c.line), 1);
        c.stillDone(*this);
    }
}
