/*
 * Turns a running dog into a lying one in a single call: pose, path and agent are stopped first,
 * then the camera is freed and the body turned.
 */
#include "game/scenes/DogAccident.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "game/scenes/SceneMotion.h"
#include "packages/nav/NavAgent.h"

#include "game/Layer.h"

namespace game {

HR_REGISTER_TYPE(DogAccident, [](auto& t) {
    t.field("anim", &DogAccident::anim);
    t.op("Hit", &DogAccident::Hit);
});

void DogAccident::Start() { anim = gameObject().GetComponent<Animator>(); }
void DogAccident::Hit() {
    if (Animator* a = anim.get()) a->SetBool("idle", true);
    scenemotion::stopMover(scenemotion::moverOf(gameObject()));
    if (auto* agent = gameObject().GetComponent<NavAgent>()) agent->setEnabled(false);
    // The camera must leave before the dog is turned, or it would tip over with it. A second Hit
    // finds no such child and skips this.
    if (Transform* cam = transform().Find("Camera1")) cam->SetParent(nullptr, true);
    // On its side: the lean is the quaternion's x read as degrees, as tuned.
    const glm::quat q = transform().localRotation();
    // A unit quaternion's x lies between -1 and 1, so the lean stays within one degree: a
    // 90-degree turn about x has x = 0.707 and gives 0.707 degrees.
    transform().setLocalEulerAngles({q.x, 90.0f, -90.0f});
}

}  // namespace game
