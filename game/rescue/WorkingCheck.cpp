#include "game/rescue/WorkingCheck.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Reflect.h"
#include "game/rescue/AmbulanceController.h"
#include "game/rescue/GameManager.h"
#include "game/rescue/RobotController.h"

#include "game/Layer.h"

namespace game {

HR_REGISTER_TYPE(WorkingCheck, [](auto& t) { t.field("once", &WorkingCheck::once); });

void WorkingCheck::OnEnable() {
    GameManager* game = GameManager::instance.get();
    if (!game) return;  // a zone outside a rescue level guides nothing

    // The previous step's zone goes at once, so only one working zone exists.
    // A zone switched off and on again is the current one and stays.
    GameObject* previous = game->newWorkingCollider.get();
    if (previous && previous != &gameObject()) DestroyImmediate(*previous);

    if (RobotController* robot = game->robotController()) robot->pointArrowAt(&gameObject());
    if (GameObject* ambulance = game->Ambulance.get())
        if (auto* vehicle = ambulance->GetComponent<AmbulanceController>()) vehicle->pointArrowAt(&gameObject());
}

}  // namespace game
