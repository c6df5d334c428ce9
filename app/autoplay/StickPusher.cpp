/*
 * Turns a walking direction on the ground into a stick push seen from the camera, then plays that
 * push as one pointer held down across calls. The first successful push presses at the stick's
 * centre, later ones only drag, and release lifts the pointer where it was last sent. Since the
 * press lasts between frames, callers must release once they stop pushing.
 */
#include "app/autoplay/StickPusher.h"

#include "app/autoplay/ButtonPresser.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIHitTest.h"
#include "packages/character/OrbitCamera.h"
#include "packages/character/ThirdPersonController.h"
#include "engine/ui/UIInput.h"
#include "packages/touch/VirtualJoystick.h"

#include <fmt/format.h>

namespace app {

glm::vec2 pushToward(engine::GameObject& robot, const glm::vec3& direction) {
    auto* walker = robot.GetComponent<packages::ThirdPersonController>();
    const engine::Transform* heading = nullptr;
    if (walker && walker->cameraReference) heading = &walker->cameraReference->transform();
    // Without a camera reference on the controller, an orbit camera following this robot gives the
    // heading; failing both, ahead is world +Z.
    if (!heading)
        for (auto* orbit : robot.world().findObjectsOfType<packages::OrbitCamera>())
            if (orbit->target.get() == &robot) heading = &orbit->transform();
    glm::vec3 forward(0.0f, 0.0f, 1.0f);
    if (heading) {
        glm::vec3 f = heading->forward();
        f.y = 0.0f;
        if (glm::length(f) > 1e-3f) forward = glm::normalize(f);
    }
    // With the camera facing +X, right is -Z, so a direction of (0, 0, -3) gives the push (1, 0).
    const glm::vec3 right = glm::cross(glm::vec3(0.0f, 1.0f, 0.0f), forward);
    glm::vec3 d(direction.x, 0.0f, direction.z);
    if (glm::length(d) < 1e-5f) return glm::vec2(0.0f);
    d = glm::normalize(d);
    return {glm::dot(d, right), glm::dot(d, forward)};
}


StickPusher::~StickPusher() { release(); }

bool StickPusher::push(packages::VirtualJoystick& stick, const glm::vec2& push, std::string& why) {
    auto& input = world_.system<engine::UIInput>();
    // The stick let go of the thumb (its input was switched off), or it is another stick.
    if (down_ && (stick_.get() != &stick || !stick.held() || !input.isDown(pointer_))) release();
    if (!down_) {
        const std::string name = stick.gameObject().path();
        if (!stick.isActiveAndEnabled()) {
            why = name + " is hidden";
            return false;
        }
        if (!stick.inputEnabled()) {
            why = name + " is switched off";
            return false;
        }
        const glm::vec2 screen = engine::currentScreenSize();
        centre_ = screenCentreOf(stick.gameObject());
        if (auto over = overlayAt(world_, centre_)) {
            why = name + " is covered by " + *over;
            return false;
        }
        const engine::UIHit hit = engine::hitTest(world_, centre_, screen);
        // The object handling the hit must be the stick itself, whichever object was hit.
        if (hit.handlerObject != &stick.gameObject()) {
            why = hit ? name + " is covered by " + hit.object->path()
                      : fmt::format("{} is not hit by a pointer at its centre ({:.0f}, {:.0f})", name, centre_.x,
                                    centre_.y);
            return false;
        }
        input.pointerDown(pointer_, centre_);
        stick_ = &stick;
        last_ = centre_;
        down_ = true;
    }
    glm::vec2 p = push;
    // Shorter pushes keep their length; (3, 4) becomes (0.6, 0.8), which at radius 50 drags 30 and
    // 40 from the centre.
    if (glm::length(p) > 1.0f) p = glm::normalize(p);
    const glm::vec2 to = centre_ + p * stick.radius;
    if (to != last_) {
        input.pointerMove(pointer_, to);
        last_ = to;
    }
    return true;
}

void StickPusher::release() {
    if (!down_) return;
    auto& input = world_.system<engine::UIInput>();
    // The UI may have dropped the pointer already; the state below is cleared either way.
    if (input.isDown(pointer_)) input.pointerUp(pointer_, last_);
    down_ = false;
    stick_.reset();
}

}  // namespace app
