// Placing equipment at the level's spots (level 9) and the door action that
// puts the robot back in the ambulance for the drive to the hospital.
#include <glm/glm.hpp>

#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Log.h"
#include "game/rescue/ActionParts.h"
#include "game/rescue/AmbulanceController.h"
#include "game/rescue/AmbulanceLevels.h"
#include "game/rescue/GameManager.h"
#include "packages/minimap/Minimap.h"
#include "packages/vehicle/VehicleController.h"

#include "game/Layer.h"

namespace game {

namespace {

// The ambulance's heading for the drive to the hospital, by LevelCount
// (degrees of yaw). Levels without a row never reach the door action.
struct BoardingYaw {
    // Compared with GameManager::LevelCount for an exact match.
    int level;
    float yaw;
};
constexpr BoardingYaw kBoardingYaws[] = {
    {0, -60.9948f}, {2, 0.0f},    {4, -83.0f},   {5, 90.0f},    {7, 170.0f},   {8, 47.546f},  {9, 115.0f},
    {10, -153.2914f}, {11, -150.0f}, {12, -165.0f}, {13, -99.0f}, {14, 130.0f}, {16, -160.0f}, {18, -145.0f},
    {19, -132.8f},
};

// Returns a pointer into the constant table, valid for the whole run, or null for a level without
// a row, such as 1 or 3.
const BoardingYaw* boardingYawFor(int levelCount) {
    for (const BoardingYaw& row : kBoardingYaws)
        if (row.level == levelCount) return &row;
    return nullptr;
}

// Local to this file; RescueTriggerHelpers.h declares the same signature in this namespace, so
// including it here would make the calls ambiguous.
Minimap* minimapOn(GameObject* object) {
    if (!object) return nullptr;
    if (auto* map = object->GetComponent<Minimap>()) return map;
    return object->GetComponentInChildren<Minimap>(true);
}

// Copies position and rotation in world space; the object's scale and parent stay as they are.
void placeAt(GameObject& object, const GameObject& spot) {
    object.transform().setPositionAndRotation(spot.transform().position(), spot.transform().rotation());
}

}  // namespace

// Each call places one piece at spot VlcCount and moves on. With two spots, the first call places
// at 0, raises the count to 1 and moves the zone to spot 1; the second places at 1, raises it to
// 2, removes the zone and opens the working panel.
void GameManager::VlcPlayerFun() {
    const ActionParts parts(*this, "VlcPlayerFun");
    parts.setActive(VlcButton, false, "VlcButton");
    AmbulanceLevels* e = parts.entry();
    if (!e) return;
    const int spots = static_cast<int>(e->PatientVlc.size());
    // Also catches an empty list, where 0 >= 0 returns before anything is placed or counted.
    if (VlcCount >= spots) {
        Log::warningf("GameManager.VlcPlayerFun: no placing spot left (PatientVlc has {} spots, VlcCount is {}); "
                      "skipped",
                      spots, VlcCount);
        return;
    }

    GameObject* spot = parts.element(e->PatientVlc, VlcCount, "PatientVlc");
    GameObject* equipment = parts.element(e->Objects, 1, "Objects (the equipment placed)");
    if (spot && equipment)
        Instantiate(*equipment, spot->transform().position(), spot->transform().rotation());
    // Counted even when the spot or the equipment was missing, so a gap in the level's data can't
    // hold the player at the same spot for good.
    ++VlcCount;

    GameObject* zone = FindWithTag("VlcCollider");
    if (VlcCount < spots) {
        // The zone moves on to the next spot; standing in it shows VlcButton again.
        GameObject* nextSpot = parts.element(e->PatientVlc, VlcCount, "PatientVlc");
        if (!zone)
            parts.missing("the placing zone (tag \"VlcCollider\")");
        else if (nextSpot)
            placeAt(*zone, *nextSpot);
        return;
    }

    // Every spot is done.
    if (zone)
        Destroy(*zone);
    else
        parts.missing("the placing zone (tag \"VlcCollider\")");
    // Reached after the last spot even if the zone was missing, so the step can still finish.
    ActionParts::setActive(parts.instrument(), false);
    parts.canvas(false);
    openWorkingPanel();
}

// Switches from walking to driving: the on-foot objects go off and the vehicle's come on, then the
// ambulance is released, the guides are pointed and the heading is set. Without an ambulance, the
// steps that need it are skipped, while Hospital(), the drop route and the minimap still get their
// turn.
void GameManager::DoorButtonFun() {
    const ActionParts parts(*this, "DoorButtonFun");
    parts.setActive(PlayerCanvas, false, "PlayerCanvas");
    parts.setActive(PlayerCamera, false, "PlayerCamera");
    parts.setActive(TouchPad, false, "TouchPad");
    parts.setActive(Player, false, "Player");
    parts.setActive(VehicleCamera, true, "VehicleCamera");
    parts.setActive(VehicleCanvas, true, "VehicleCanvas");

    if (GameObject* zone = FindWithTag("WorkingCollider")) Destroy(*zone);

    GameObject* vehicle = parts.field(Ambulance, "Ambulance");
    if (vehicle) {
        // The accident zone parked it: the body was made kinematic and the
        // player's input switched off.
        if (auto* body = vehicle->GetComponent<Rigidbody>())
            body->setIsKinematic(false);
        else
            parts.missing("the Rigidbody on Ambulance");
        if (auto* car = vehicle->GetComponent<VehicleController>())
            car->setCanControl(true);
        else
            parts.missing("the VehicleController on Ambulance");
    }

    // Comes before the search for the "DropCollider" zone, so the arrow is pointed at the scene as
    // this call leaves it.
    Hospital();

    if (vehicle) {
        if (auto* controller = vehicle->GetComponent<AmbulanceController>()) {
            parts.setActive(controller->Arrow, true, "AmbulanceController.Arrow");
            GameObject* hospitalZone = FindWithTag("DropCollider");
            if (!hospitalZone) parts.missing("the hospital zone (tag \"DropCollider\")");
            // Called even when no zone was found; the null is passed on after the report.
            controller->pointArrowAt(hospitalZone);
        } else {
            parts.missing("the AmbulanceController on Ambulance");
        }
    }
    if (AmbulanceLevels* e = parts.entry()) parts.setActive(e->WaytoDrop, true, "WaytoDrop");

    parts.setActive(VehicleMinimap, true, "VehicleMinimap");
    // Switched on first, then searched: on the object itself, then among its children, inactive
    // ones included.
    if (Minimap* map = minimapOn(VehicleMinimap.get())) {
        if (vehicle) map->SetTarget(vehicle);
    } else if (VehicleMinimap) {
        parts.missing("the Minimap on VehicleMinimap");
    }

    if (vehicle) {
        // Replaces the whole rotation, so pitch and roll become zero: level 5 faces yaw 90 however
        // the ambulance was parked. A level without a row keeps its present rotation.
        if (const BoardingYaw* row = boardingYawFor(LevelCount))
            vehicle->transform().setRotation(quatFromEuler({0.0f, row->yaw, 0.0f}));
    }
}

}  // namespace game
