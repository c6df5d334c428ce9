/*
 * Steers a camera with two shared values: count picks the target in Update, and forward allows the
 * flight. The coroutine changes both on a clock, while Update reads them each frame.
 */
#include "game/scenes/CameraBomb.h"

#include <glm/geometric.hpp>

#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "game/scenes/SceneMotion.h"

#include "game/Layer.h"

namespace game {

using namespace scenemotion;

HR_REGISTER_TYPE(CameraBomb, [](auto& t) {
    t.field("targets", &CameraBomb::targets);
    t.field("count", &CameraBomb::count);
    t.field("forward", &CameraBomb::forward);
});

void CameraBomb::Start() {
    count = 0;
    StartCoroutine(moves(), "moves");
}
void CameraBomb::OnDisable() { StopAllCoroutines(); }

Coroutine CameraBomb::moves() {
    co_await Seconds(13.0f);
    forward = true;
    co_await Seconds(1.0f);
    // A camera without a parent stays where it is; one whose parent is a root becomes a root
    // itself.
    if (Transform* parent = transform().parent()) transform().SetParent(parent->parent(), true);
    ++count;
}

void CameraBomb::Update() {
    Transform* target = element(*this, targets, count, "targets");
    if (!target) return;
    // The distance is measured to the current target, so a camera that has stopped flies on when
    // count moves to a farther one.
    if (forward && glm::distance(transform().position(), target->position()) > kNear)
        move(transform(), kForward, kSpeed);
    lookAt(transform(), target);
}

}  // namespace game
