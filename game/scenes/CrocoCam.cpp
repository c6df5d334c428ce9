/*
 * Moves a camera according to two flags that a coroutine switches on a clock and Update reads each
 * frame. Between the two moves, from 10.2 to 13.7 s, both flags are off and the camera only turns.
 */
#include "game/scenes/CrocoCam.h"

#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "game/scenes/SceneMotion.h"

#include "game/Layer.h"

namespace game {

using namespace scenemotion;

HR_REGISTER_TYPE(CrocoCam, [](auto& t) {
    t.field("target", &CrocoCam::target);
    t.field("back", &CrocoCam::back);
    t.field("forward", &CrocoCam::forward);
});

void CrocoCam::Start() { StartCoroutine(moves(), "moves"); }

Coroutine CrocoCam::moves() {
    co_await Seconds(7.0f);
    back = true;
    co_await Seconds(3.2f);
    back = false;
    co_await Seconds(3.5f);
    forward = true;
    co_await Seconds(4.2f);
    forward = false;
}

void CrocoCam::Update() {
    if (back)
        move(transform(), kBack, 2.0f);
    else if (forward)
        move(transform(), kForward, 2.0f);
    // Aiming comes after the move, so the view is worked out from this frame's position.
    lookAt(transform(), target.get());
}

}  // namespace game
