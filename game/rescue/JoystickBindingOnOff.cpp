/*
 * Passes the enable and disable callbacks to one helper that sets the joystick's input to match,
 * looking the joystick up afresh each time so that no pointer is kept between switches.
 */
#include "game/rescue/JoystickBindingOnOff.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/reflect/Reflect.h"
#include "packages/touch/VirtualJoystick.h"

#include "game/Layer.h"

namespace game {

HR_REGISTER_TYPE(JoystickBindingOnOff, [](auto&) {});

void JoystickBindingOnOff::OnEnable() { setBinding(true); }
void JoystickBindingOnOff::OnDisable() { setBinding(false); }

void JoystickBindingOnOff::setBinding(bool on) {
    if (auto* stick = gameObject().GetComponent<VirtualJoystick>())
        stick->setInputEnabled(on);
    else if (on)  // switching off while the object goes away needs no word
        Log::warningf("JoystickBindingOnOff: {} has no virtual joystick", gameObject().path());
}

}  // namespace game
