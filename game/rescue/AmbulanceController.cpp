#include "game/rescue/AmbulanceController.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"

namespace engine {

HR_REGISTER_TYPE(AmbulanceController, [](auto& t) {
    t.field("PlayerPoint", &AmbulanceController::PlayerPoint);
    t.field("DoorPosition", &AmbulanceController::DoorPosition);
    t.field("Straitcher", &AmbulanceController::Straitcher);
    t.field("Patients", &AmbulanceController::Patients);
    t.field("AmbulanceObjects", &AmbulanceController::AmbulanceObjects);
    t.field("newother", &AmbulanceController::newother);
    t.field("Arrow", &AmbulanceController::Arrow);
    t.field("lights", &AmbulanceController::lights);
    t.field("doors", &AmbulanceController::doors);
    t.field("PickParking", &AmbulanceController::PickParking);
    t.field("DropParking", &AmbulanceController::DropParking);
    t.op("WaitParticlesOff", &AmbulanceController::WaitParticlesOff);
    t.op("LoadInter", &AmbulanceController::LoadInter);
    t.op("DoSomething", &AmbulanceController::DoSomething);
    t.op("OpenDoors", &AmbulanceController::OpenDoors);
    t.op("CloseDoors", &AmbulanceController::CloseDoors);
});

// TODO(ambulance triggers): being written.
void AmbulanceController::OnTriggerEnter(Collider&) {}
void AmbulanceController::WaitParticlesOff() {}
void AmbulanceController::LoadInter() {}
void AmbulanceController::DoSomething() {}
void AmbulanceController::OpenDoors() {}
void AmbulanceController::CloseDoors() {}
void AmbulanceController::pointArrowAt(GameObject*) {}

}  // namespace engine
