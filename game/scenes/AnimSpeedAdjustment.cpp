/*
 * Finds the clip player on its own object at start and passes it, with the configured clip name
 * and speed, to the shared scene helper.
 */
#include "game/scenes/AnimSpeedAdjustment.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Reflect.h"
#include "game/scenes/SceneMotion.h"

#include "game/Layer.h"

namespace game {

HR_REGISTER_TYPE(AnimSpeedAdjustment, [](auto& t) {
    t.field("animName", &AnimSpeedAdjustment::animName);
    t.field("animSpeed", &AnimSpeedAdjustment::animSpeed);
    t.field("anim", &AnimSpeedAdjustment::anim);
});

void AnimSpeedAdjustment::Start() {
    // Replaces whatever the registered field held, so a player assigned there beforehand isn't
    // used.
    anim = gameObject().GetComponent<Animation>();
    scenemotion::need(*this, anim.get(), "anim (a clip player on the object)");
    scenemotion::clipSpeed(anim.get(), animName, animSpeed);
}

}  // namespace game
