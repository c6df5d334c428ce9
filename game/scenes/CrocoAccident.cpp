/*
 * Starts the "Death" clip on this object's own Animation and slows it when Hit is called.
 */
#include "game/scenes/CrocoAccident.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Reflect.h"
#include "game/scenes/SceneMotion.h"

#include "game/Layer.h"

namespace game {

HR_REGISTER_TYPE(CrocoAccident, [](auto& t) {
    t.field("anim", &CrocoAccident::anim);
    t.op("Hit", &CrocoAccident::Hit);
});

// Replaces whatever the anim field held before, so Hit depends on Start having run.
void CrocoAccident::Start() { anim = gameObject().GetComponent<Animation>(); }
void CrocoAccident::Hit() {
    scenemotion::playClip(anim.get(), "Death");
    scenemotion::clipSpeed(anim.get(), "Death", 0.7f);
}

}  // namespace game
