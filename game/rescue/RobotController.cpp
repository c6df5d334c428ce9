#include "game/rescue/RobotController.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/Reflect.h"
#include "game/rescue/GameManager.h"

namespace engine {

HR_REGISTER_TYPE(RobotController, [](auto& t) {
    t.field("pos", &RobotController::pos);
    t.field("Instruments", &RobotController::Instruments);
    t.field("patient", &RobotController::patient);
    t.field("Arrow", &RobotController::Arrow);
    t.field("once", &RobotController::once);
    t.field("game1", &RobotController::game1);
    t.op("CallLevelComplete", &RobotController::CallLevelComplete);
    t.op("WaitParticlesOff", &RobotController::WaitParticlesOff);
});

Handle<RobotController> RobotController::instance;

// TODO(robot triggers): being written.
void RobotController::Start() {}
void RobotController::OnTriggerEnter(Collider&) {}
void RobotController::OnTriggerStay(Collider&) {}
void RobotController::CallLevelComplete() {}
void RobotController::WaitParticlesOff() {}
void RobotController::pointArrowAt(GameObject*) {}

}  // namespace engine
