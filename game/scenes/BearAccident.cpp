/*
 * Takes the object's clip player at start; a hit then plays the death clip and stops the object's
 * mover.
 */
#include "game/scenes/BearAccident.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Reflect.h"
#include "game/scenes/SceneMotion.h"

#include "game/Layer.h"

namespace game {

HR_REGISTER_TYPE(BearAccident, [](auto& t) {
    t.field("anim", &BearAccident::anim);
    t.op("Hit", &BearAccident::Hit);
});

void BearAccident::Start() { anim = gameObject().GetComponent<Animation>(); }
void BearAccident::Hit() {
    scenemotion::playClip(anim.get(), "Death");
    // The mover is looked up at the hit, not kept from Start like anim.
    scenemotion::stopMover(scenemotion::moverOf(gameObject()));
}

}  // namespace game
