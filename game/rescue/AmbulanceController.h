#pragma once
// The behaviour on every ambulance (the ground ambulances copied from
// GameManager::Vehicles and the flying ambulance): its door points, stretcher,
// patients, stored instruments, guide arrow, lights and doors, and its trigger
// zones (accident zone, hospital zone, checkpoints).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Animator;
class Collider;
class GameObject;
}  // namespace engine
#include "game/Layer.h"

namespace game {

class AmbulanceController : public Behaviour {
public:
    Handle<GameObject> PlayerPoint;                 // where the robot steps out
    std::vector<Handle<GameObject>> DoorPosition;   // door points 0..2
    Handle<GameObject> Straitcher;                  // stretcher, animator bool "Straticher"
    std::vector<Handle<GameObject>> Patients;       // patient in the ambulance, per LevelCount
    std::vector<Handle<GameObject>> AmbulanceObjects;  // stored instruments, like RobotController::Instruments
    Handle<Collider> newother;
    Handle<GameObject> Arrow;                       // guide arrow (AmbulanceArrow)
    Handle<GameObject> lights;                      // warning lights, toggled with the siren
    std::vector<Handle<Animator>> doors;            // door animators, bool "Open"
    bool PickParking = false;
    bool DropParking = false;

    void OnTriggerEnter(Collider& other) override;

    void WaitParticlesOff();
    void LoadInter();
    void DoSomething();
    void OpenDoors();
    void CloseDoors();

    // Points the guide arrow at `target` (nothing when either is missing).
    void pointArrowAt(GameObject* target);
};

}  // namespace game
