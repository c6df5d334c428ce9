/*
 * Moves a camera in three stages: it rides on its parent for 1.8 s, slides left until 2.8 s, then
 * is detached and stays put.
 */
#include "game/scenes/DogCam.h"

#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "game/scenes/SceneMotion.h"

#include "game/Layer.h"

namespace game {

using namespace scenemotion;

HR_REGISTER_TYPE(DogCam, [](auto& t) {
    t.field("target", &DogCam::target);
    t.field("left", &DogCam::left);
});

void DogCam::Start() { StartCoroutine(moves(), "moves"); }
void DogCam::OnDisable() { StopAllCoroutines(); }

Coroutine DogCam::moves() {
    co_await Seconds(1.8f);
    left = true;
    co_await Seconds(1.0f);
    left = false;
    transform().SetParent(nullptr, true);
}

void DogCam::Update() {
    if (left) move(transform(), kLeft, 1.0f);
    // Aimed after the slide, so the view matches the position reached in this frame.
    lookAt(transform(), target.get());
}

}  // namespace game
