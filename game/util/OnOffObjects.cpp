/*
 * Enable and disable both pass through apply, which switches the list and reports entries that
 * yield no object.
 */
#include "game/util/OnOffObjects.h"

#include "engine/platform/Log.h"
#include "engine/reflect/Reflect.h"

#include "game/Layer.h"

namespace game {

HR_REGISTER_TYPE(OnOffObjects, [](auto& t) { t.field("objects", &OnOffObjects::objects); });

void OnOffObjects::OnEnable() { apply(true); }

void OnOffObjects::OnDisable() { apply(false); }

void OnOffObjects::apply(bool active) {
    const int empty = setAllActive(objects, active);
    // warned_ is not reset, so repeated toggling logs this once per instance.
    if (empty > 0 && !warned_) {
        warned_ = true;
        Log::warningf("OnOffObjects '{}': {} of its {} objects are empty entries or gone; they are skipped",
                      gameObject().path(), empty, objects.size());
    }
}

}  // namespace game
