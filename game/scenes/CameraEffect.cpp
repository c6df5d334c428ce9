/*
 * Moves and aims a camera from two values that the coroutine changes and Update reads each frame.
 * Counted from Start, the changes fall at 4.3, 8.1, 12.3, 15.3 and 20.3 s.
 */
#include "game/scenes/CameraEffect.h"

#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "game/scenes/SceneMotion.h"

#include "game/Layer.h"

namespace game {

using namespace scenemotion;

HR_REGISTER_TYPE(CameraEffect, [](auto& t) {
    t.field("targets", &CameraEffect::targets);
    t.field("forward", &CameraEffect::forward);
    t.field("count", &CameraEffect::count);
});

void CameraEffect::Start() {
    count = 0;
    forward = true;
    StartCoroutine(moves(), "moves");
}
void CameraEffect::OnDisable() { StopAllCoroutines(); }

Coroutine CameraEffect::moves() {
    co_await Seconds(4.3f);
    forward = false;
    ++count;
    co_await Seconds(3.8f);
    forward = true;
    ++count;
    co_await Seconds(4.2f);
    // Only the movement ends here; count stays at 2, so the camera stands looking at target 2 for
    // 3 s more.
    forward = false;
    co_await Seconds(3.0f);
    ++count;
    co_await Seconds(5.0f);
    ++count;
}

void CameraEffect::Update() {
    if (forward) move(transform(), kForward, 3.5f);
    lookAt(transform(), element(*this, targets, count, "targets"));
}

}  // namespace game
