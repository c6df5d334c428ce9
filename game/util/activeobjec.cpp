/*
 * Awake activates obj, or logs a warning when the handle yields no object; nothing here switches
 * it off again.
 */
#include "game/util/activeobjec.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/reflect/Reflect.h"

#include "game/Layer.h"

namespace game {

HR_REGISTER_TYPE(activeobjec, [](auto& t) { t.field("obj", &activeobjec::obj); });

void activeobjec::Awake() {
    if (GameObject* go = obj.get())
        go->SetActive(true);
    else
        Log::warningf("activeobjec '{}': no object to switch on (obj is empty)", gameObject().path());
}

}  // namespace game
