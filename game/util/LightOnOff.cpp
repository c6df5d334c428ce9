/*
 * Blinks a light through two methods that each schedule the other after kHalfPeriod, starting lit
 * whenever the component is enabled.
 */
#include "game/util/LightOnOff.h"

#include "engine/anim/OnceLog.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Light.h"

#include "game/Layer.h"

namespace game {

HR_REGISTER_TYPE(LightOnOff, [](auto& t) {
    t.field("light", &LightOnOff::light);
    t.op("LightOff", &LightOnOff::LightOff);
    t.op("LightOn", &LightOnOff::LightOn);
});

void LightOnOff::OnEnable() {
    // Looked up at every enable, replacing whatever the scene file put in the field.
    light = gameObject().GetComponent<Light>();
    set(true);
    Invoke("LightOff", kHalfPeriod);
}

// Breaks the chain; otherwise a pending call would go on blinking and enabling again would add a
// second chain.
void LightOnOff::OnDisable() { CancelInvoke(); }

void LightOnOff::LightOff() {
    set(false);
    Invoke("LightOn", kHalfPeriod);
}

void LightOnOff::LightOn() {
    set(true);
    Invoke("LightOff", kHalfPeriod);
}

void LightOnOff::set(bool on) {
    if (Light* l = light.get())
        l->setEnabled(on);
    else
        logOnce("LightOnOff:" + gameObject().path(),
                "LightOnOff '" + gameObject().path() + "': no Light on the object; nothing blinks");
}

}  // namespace game
