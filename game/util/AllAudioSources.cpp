/*
 * Searches the direct children in order and keeps the first whose name matches; deeper descendants
 * are not searched, and without a match source is unchanged.
 */
#include "game/util/AllAudioSources.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/Reflect.h"

#include "game/Layer.h"

namespace game {

HR_REGISTER_TYPE(AllAudioSources, [](auto& t) { t.field("source", &AllAudioSources::source); });

void AllAudioSources::Start() {
    for (Transform* child : transform().children())
        if (child->gameObject().name() == kChildName) {
            source = &child->gameObject();
            return;
        }
}

}  // namespace game
