/*
 * Places the camera in LateUpdate from the followed car's pose, easing a yaw angle and a position
 * separately. The yaw decides which side of the car the goal lies on, and the camera then looks at
 * the car from the eased position. A snap skips both easings; it happens on request, after
 * enabling or setTarget, and when the followed car changes.
 */
#include "packages/vehicle/VehicleCamera.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/reflect/Reflect.h"
#include "packages/vehicle/VehicleController.h"
#include "packages/vehicle/VehicleRegistry.h"

#include "packages/Layer.h"

namespace packages {

namespace {

// Reversing faster than this turns the camera round (when the car asks for it).
constexpr float kReverseLookSpeed = 1.0f;  // m/s

// Brings an angle into -180 up to but not including 180: 350 becomes -10 and -190 becomes 170.
float wrapDegrees(float d) {
    d = std::fmod(d + 180.0f, 360.0f);
    if (d < 0.0f) d += 360.0f;
    return d - 180.0f;
}

// The share of the remaining gap to close in this frame. Rate 4 at 0.02 s gives about 0.08; the
// exponential makes two half steps equal one whole step towards a fixed goal.
float smoothing(float rate, float dt) { return rate <= 0.0f ? 1.0f : 1.0f - std::exp(-rate * dt); }

}  // namespace

void VehicleCamera::setTarget(GameObject* car) {
    target = car;
    placed_ = false;
}

GameObject* VehicleCamera::followed() const {
    if (GameObject* t = target.get()) return t;
    auto* registry = world().findSystem<VehicleRegistry>();
    VehicleController* player = registry ? registry->player() : nullptr;
    return player ? &player->gameObject() : nullptr;
}

void VehicleCamera::Snap() { place(0.0f, true); }

void VehicleCamera::OnEnable() { placed_ = false; }

void VehicleCamera::LateUpdate() { place(world().time().deltaTime, !placed_); }

void VehicleCamera::place(float dt, bool snap) {
    checks_.atLeast(distance, 0.0f, 7.0f, "distance");
    checks_.atLeast(positionSmoothing, 0.0f, 6.0f, "positionSmoothing");
    checks_.atLeast(turnSmoothing, 0.0f, 4.0f, "turnSmoothing");
    GameObject* car = followed();
    if (!car) return;
    // This also catches a new player vehicle from the registry, which doesn't go through
    // setTarget.
    if (car != last_) snap = true;
    last_ = car;

    const Transform& t = car->transform();
    glm::vec3 ahead = t.forward();
    ahead.y = 0.0f;
    // Yaw 0 faces +z. A car pointing straight up or down has no heading, so the present yaw is
    // kept.
    float wanted = glm::length(ahead) > 1e-4f ? glm::degrees(std::atan2(ahead.x, ahead.z)) : yaw_;
    lookingBack_ = false;
    if (auto* controller = car->GetComponent<VehicleController>();
        controller && controller->reverseCamera && controller->forwardSpeed() < -kReverseLookSpeed) {
        wanted += 180.0f;
        lookingBack_ = true;
    }
    // Easing the wrapped difference takes the short way round: from 170 to -170 it turns 20
    // degrees, not 340.
    if (snap)
        yaw_ = wanted;
    else
        yaw_ += wrapDegrees(wanted - yaw_) * smoothing(turnSmoothing, dt);

    const float yawRad = glm::radians(yaw_);
    // At yaw 0 this is (0, 0, -1), the far side of a car facing +z.
    const glm::vec3 behind(-std::sin(yawRad), 0.0f, -std::cos(yawRad));
    const glm::vec3 goal = t.position() + behind * distance + glm::vec3(0.0f, height, 0.0f);
    position_ = snap ? goal : glm::mix(position_, goal, smoothing(positionSmoothing, dt));
    placed_ = true;
    transform().setPosition(position_);
    transform().LookAt(t.position() + glm::vec3(0.0f, lookHeight, 0.0f));
}

HR_REGISTER_TYPE(VehicleCamera, [](auto& t) {
    t.field("target", &VehicleCamera::target);
    t.field("distance", &VehicleCamera::distance);
    t.field("height", &VehicleCamera::height);
    t.field("lookHeight", &VehicleCamera::lookHeight);
    t.field("positionSmoothing", &VehicleCamera::positionSmoothing);
    t.field("turnSmoothing", &VehicleCamera::turnSmoothing);
    t.op("Snap", &VehicleCamera::Snap);
});

}  // namespace packages
