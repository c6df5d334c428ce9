#include "game/rescue/FlyingCarController.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/Reflect.h"

namespace engine {

HR_REGISTER_TYPE(FlyingCarController, [](auto& t) {
    t.field("MianGroundAmbulance", &FlyingCarController::MianGroundAmbulance);
    t.field("MianFlyingAmbulance", &FlyingCarController::MianFlyingAmbulance);
    t.field("ambulance", &FlyingCarController::ambulance);
    t.field("GroundControls", &FlyingCarController::GroundControls);
    t.field("FlyingAmbulance", &FlyingCarController::FlyingAmbulance);
    t.field("FlyControls", &FlyingCarController::FlyControls);
    t.field("FlyButton", &FlyingCarController::FlyButton);
    t.field("GroundButton", &FlyingCarController::GroundButton);
    t.field("isFly", &FlyingCarController::isFly);
    t.field("flyingspeed", &FlyingCarController::flyingspeed);
    t.field("checkOnce", &FlyingCarController::checkOnce);
    t.field("pehlidafa", &FlyingCarController::pehlidafa);
    t.op("FlyControlsHandler", &FlyingCarController::FlyControlsHandler);
    t.op("GroundControlsHandler", &FlyingCarController::GroundControlsHandler);
    t.op("Wait", &FlyingCarController::Wait);
    t.op("DisableAllControls", &FlyingCarController::DisableAllControls);
    t.op("DisableAllFlyControls", &FlyingCarController::DisableAllFlyControls);
});

int FlyingCarController::VehiclesIndex = 0;

// TODO(flying ambulance): being written.
void FlyingCarController::Update() {}
void FlyingCarController::FlyControlsHandler() {}
void FlyingCarController::GroundControlsHandler() {}
void FlyingCarController::Wait() {}
void FlyingCarController::DisableAllControls() {}
void FlyingCarController::DisableAllFlyControls() {}

}  // namespace engine
