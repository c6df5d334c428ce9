/*
 * Steers the camera on each frame by its distance from the target, while two Invoke calls open and
 * close the `right` window for the sideways move. Without a target Update does nothing.
 */
#include "game/scenes/TowerCam.h"

#include <glm/geometric.hpp>

#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "game/scenes/SceneMotion.h"

#include "game/Layer.h"

namespace game {

using namespace scenemotion;

struct TowerCamSteps {
    static void describe(TypeBuilder<TowerCam>& t) {
        t.field("target", &TowerCam::target);
        t.field("right", &TowerCam::right);
        t.op("TrueRight", &TowerCam::TrueRight);
        t.op("FalseRight", &TowerCam::FalseRight);
    }
};
HR_REGISTER_TYPE(TowerCam, [](auto& t) { TowerCamSteps::describe(t); });

void TowerCam::Start() {
    need(*this, target.get(), "target");
    Invoke("TrueRight", 2.2f);
}
void TowerCam::OnDisable() { stopAll(*this); }
void TowerCam::TrueRight() {
    right = true;
    // The window closes at 2.2 + 5.7 = 7.9 s whether or not the camera has arrived; one that gets
    // there at 6 s circles for 1.9 s.
    Invoke("FalseRight", 5.7f);
}
void TowerCam::FalseRight() { right = false; }

void TowerCam::Update() {
    Transform* t = target.get();
    if (!t) return;
    if (glm::distance(transform().position(), t->position()) > 5.0f)
        move(transform(), kForward, 8.0f);
    else if (right)
        move(transform(), kRight, 5.0f);
    // Done after the move, so the view fits this frame's position.
    lookAt(transform(), t);
}

}  // namespace game
