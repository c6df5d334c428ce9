/*
 * Copies its own enabled state into the ikActive flag of an IKHandler, looked up afresh at each
 * change; finding none does nothing.
 */
#include "game/util/EnableIK.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/Reflect.h"
#include "game/util/IKHandler.h"

#include "game/Layer.h"

namespace game {

HR_REGISTER_TYPE(EnableIK, [](auto&) {});

void EnableIK::OnEnable() { set(true); }

void EnableIK::OnDisable() { set(false); }

void EnableIK::set(bool on) {
    if (IKHandler* handler = gameObject().GetComponentInParent<IKHandler>()) handler->ikActive = on;
}

}  // namespace game
