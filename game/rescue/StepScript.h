#pragma once
// The rescue step script of the 20 levels, as data. Each level is a list of
// rows keyed by the step counter (GameManager::WorkingCount): the set-up that
// NextWorking carries out when the counter reaches the row, and the zone
// entry that working carries out when the robot walks into that step's
// working zone. Rows are in the order in which they occur in play; counter
// values a level never reaches have no row.
//
// The tables live in StepScriptLevels.cpp (one block per level, so level 9's
// row 6 is found in one place); the operations the rows are made of are
// carried out by runStepOp (StepOperations.cpp).
#include <glm/glm.hpp>

#include <string_view>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}  // namespace engine
#include "game/Layer.h"

namespace game {

class GameManager;

// One thing a row does. The names follow the step notation of the level
// design: "zone WP i", "cam H/V", "yaw q+Y", "show B" and so on.
enum class StepAction {
    ZoneAtWorkingPoint,    // zone WP i: a working zone at the entry's WorkingPoints[i]
    ZoneAtDoor,            // zone D i: a working zone at the ambulance's DoorPosition[i]
    HospitalZone,          // a hospital zone at the entry's HospitalPoint, the arrow on it
    HospitalZoneAndRoute,  // the same, and the route markers switch to the hospital road
    PlacingZone,           // a placing zone at the entry's PatientVlc[0], the arrow on it
    Camera,                // cam H/V: the orbit camera's horizontal and vertical angles
    Yaw,                   // the robot's local rotation (0, Y, 0)
    WorldYaw,              // the robot's world rotation (0, Y, 0)
    YawFromController,     // yaw q+Y: local rotation (0, q + Y, 0), q the controller's quaternion y
    CameraYaw,             // PlayerCamera's rotation (qx, Y, qz) from its own quaternion's x and z
    Snap,                  // the robot to the pose of the entry's WorkingPoints[0]
    MoveRobotTo,           // the robot to a world position
    MoveRobotAlongX,       // the robot moved along the world x axis
    Show,                  // an action button on
    Hide,                  // an action button off
    CanvasOn,              // PlayerCanvas on
    CanvasOff,             // PlayerCanvas off
    DropInstrument,        // the robot lets go of Instruments[InstrumentCount]; it falls
    Interstitial,          // an interstitial now, the next one loaded 5 s later
    Panel,                 // the working panel (it advances the steps when it closes)
    Next,                  // NextWorking at once
    SetWorkingCount,       // WorkingCount = value
    SetInstrumentCount,    // InstrumentCount = value
    DestroyWorkingZone,    // the current working zone goes at the end of the frame
    MinimapFollowsRobot,   // VehicleMinimap on, following the robot
    ShowEndProp,           // the entry's Objects[0] on
    HideMediumBanner,      // the ad manager hides its medium banner
};

// An action button of the controller, with its field name for log lines.
struct StepButton {
    Handle<GameObject> GameManager::*field = nullptr;
    std::string_view name;
};

struct StepOp {
    StepAction action;
    glm::vec3 value{0.0f};  // index in x, angles in x/y, a position, or a count in x
    StepButton button{};
};

struct StepRow {
    int n = 0;
    std::vector<StepOp> setup;  // NextWorking
    std::vector<StepOp> entry;  // working
};

struct LevelScript {
    std::vector<StepRow> rows;
    // The row for counter value n, or null.
    const StepRow* row(int n) const;
};

// The script of LevelCount 0..19; null for any other value.
const LevelScript* levelScript(int levelCount);

// Where an operation runs, for the log line of one that has to be skipped.
struct StepPlace {
    int level = 0;
    int row = 0;
    std::string_view column;  // "set-up" or "zone entry"
};

// Carries out one operation on the controller. Anything it needs that the
// scene does not have (an index past an authored list, an empty reference)
// is skipped with one log line naming the level, row and what is missing.
void runStepOp(GameManager& gm, const StepOp& op, const StepPlace& where);

// One warning line for a skipped part of a step.
void logStepSkipped(const StepPlace& where, std::string_view what);

}  // namespace game
