/*
 * Deactivates one linked object when this component is disabled; nothing here activates it again,
 * and an empty handle is skipped.
 */
#include "game/ads/Ondisableloadingnative.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/Reflect.h"

#include "game/Layer.h"

namespace game {

HR_REGISTER_TYPE(Ondisableloadingnative, [](auto& t) { t.field("native", &Ondisableloadingnative::native); });

void Ondisableloadingnative::OnDisable() {
    if (GameObject* go = native.get()) go->SetActive(false);
}

}  // namespace game
