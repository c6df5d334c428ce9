#pragma once
// One rescue level's content, an element of the level controller's list (20
// of them, indexed by GameManager::LevelCount: City 0..9, Jungle 10..19). It
// is authored in the play scene and never changed while the game runs.
#include <string>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
#include "game/Layer.h"

namespace game {

struct AmbulanceLevels {
    std::string Name;                         // label in the scene file only
    Handle<GameObject> VehiclePoint;          // start pose (ambulance, or the robot on foot)
    Handle<GameObject> PatientPoint;          // pose of the accident zone
    Handle<GameObject> HospitalPoint;         // pose of the hospital zone
    Handle<Transform> vehiclePickPoint;       // where the ambulance parks at the accident
    std::vector<Handle<GameObject>> WorkingPoints;  // working zone poses, steps use 0..2
    Handle<GameObject> Patient;               // the patient lying at the accident
    std::vector<std::string> WorkingText;     // step line per WorkingCount
    std::string levelInstruction;             // shown on the instruction panel
    Handle<GameObject> levelinstructionsound; // voice-over, activated with the panel
    std::vector<Handle<GameObject>> Objects;  // props the steps use (fires, cut-open object, end props)
    std::vector<Handle<GameObject>> PatientVlc;  // spots of the placing action
    std::vector<Handle<GameObject>> VehicleVlc;  // kept for the scene files
    Handle<GameObject> CutScene;              // the opening scene
    Handle<GameObject> GamePlayObject;        // shown when play starts
    Handle<GameObject> WayToPick;             // route markers to the accident
    Handle<GameObject> WaytoDrop;             // route markers to the hospital
    Handle<GameObject> CallButton;            // the opening scene's call button
    float Timer = 0.0f;                       // time limit in seconds
};

}  // namespace game
