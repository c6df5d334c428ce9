/*
 * Drives a camera through timed phases with a chain of delayed calls, each scheduling the next by
 * name. Update only reads the state they leave: forward switches the motion on and count picks the
 * target to look at.
 */
#include "game/scenes/AnimalShootCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "game/scenes/SceneMotion.h"

#include "game/Layer.h"

namespace game {

using namespace scenemotion;

struct AnimalShootCameraSteps {
    static void describe(TypeBuilder<AnimalShootCamera>& t) {
        t.field("targets", &AnimalShootCamera::targets);
        t.field("forward", &AnimalShootCamera::forward);
        t.field("count", &AnimalShootCamera::count);
        t.field("speed", &AnimalShootCamera::speed);
        // Invoke is given these same names as strings, so renaming a step means changing both.
        t.op("ForwardFalse", &AnimalShootCamera::ForwardFalse);
        t.op("ForwardTrue", &AnimalShootCamera::ForwardTrue);
        t.op("AgainFalse", &AnimalShootCamera::AgainFalse);
    }
};
HR_REGISTER_TYPE(AnimalShootCamera, [](auto& t) { AnimalShootCameraSteps::describe(t); });

namespace {
void firstChild(Transform& t, bool active) {
    if (t.childCount() > 0) t.GetChild(0)->gameObject().SetActive(active);
}
}  // namespace

void AnimalShootCamera::Start() {
    count = 0;
    speed = 4.0f;
    forward = true;
    Invoke("ForwardFalse", 5.7f);
}
void AnimalShootCamera::Update() {
    if (forward) move(transform(), kForward, speed);
    // Aimed on every frame, standing or moving, and after the move, so the aim fits the new
    // position.
    lookAt(transform(), element(*this, targets, count, "targets"));
}
void AnimalShootCamera::OnDisable() { stopAll(*this); }
void AnimalShootCamera::ForwardFalse() {
    forward = false;
    ++count;
    Invoke("ForwardTrue", 3.1f);
}
void AnimalShootCamera::ForwardTrue() {
    forward = true;
    ++count;
    speed += 15.565f;
    firstChild(transform(), true);
    Invoke("AgainFalse", 5.1f);
}
// Due 13.9 s after Start (5.7 + 3.1 + 5.1). The count stays at 2, so the camera keeps looking at
// the third target.
void AnimalShootCamera::AgainFalse() {
    forward = false;
    firstChild(transform(), false);
}

}  // namespace game
