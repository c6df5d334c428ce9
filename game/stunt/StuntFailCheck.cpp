/*
 * Fails the level when the player's car enters the zone, by calling the Ui_Handler directly
 * without a delay.
 */
#include "game/stunt/StuntFailCheck.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Log.h"
#include "engine/reflect/Reflect.h"
#include "game/ui/Ui_Handler.h"

#include "game/Layer.h"

namespace game {

HR_REGISTER_TYPE(StuntFailCheck, [](auto&) {});

void StuntFailCheck::OnTriggerEnter(Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    if (Ui_Handler* ui = Ui_Handler::instance.get()) {
        // Stored before GameFail runs, so that the reason is already there when the failure is
        // handled.
        ui->failReason = Ui_Handler::kFellOff;  // what the failure panel says
        ui->GameFail();
    } else
        Log::warning("StuntFailCheck: no result controller (Ui_Handler); the level isn't failed");
}

}  // namespace game
