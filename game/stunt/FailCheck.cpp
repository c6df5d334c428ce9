/*
 * Turns contact with water into a delayed level failure: the reason is stored on the Ui_Handler,
 * and the wait runs there rather than on this object. Without a Ui_Handler the fall is only
 * logged.
 */
#include "game/stunt/FailCheck.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Log.h"
#include "engine/reflect/Reflect.h"
#include "game/ui/Ui_Handler.h"

#include "game/Layer.h"

namespace game {

HR_REGISTER_TYPE(FailCheck, [](auto&) {});

void FailCheck::OnTriggerEnter(Collider& other) {
    if (!other.gameObject().CompareTag("Water")) return;
    if (Ui_Handler* ui = Ui_Handler::instance.get()) {
        ui->failReason = Ui_Handler::kInWater;  // what the failure panel says
        ui->Invoke("GameFail", kFailAfter);
    } else
        Log::warningf("FailCheck: {} fell into water but there is no result controller (Ui_Handler)",
                      gameObject().path());
}

}  // namespace game
