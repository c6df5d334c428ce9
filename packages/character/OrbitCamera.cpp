#include "packages/character/OrbitCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Reflect.h"

#include "packages/Layer.h"

namespace packages {

void OrbitCamera::setTarget(GameObject* t) {
    target = t;
    placed_ = false;  // a new target: no gliding over from the old one
}

void OrbitCamera::setAngles(float horizontal, float vertical) {
    horizontalAngle = horizontal;
    verticalAngle = vertical;
}

// A negative vertical angle raises the camera, so it pitches down by minus that.
glm::quat OrbitCamera::orbitRotation() const { return quatFromEuler({-verticalAngle, horizontalAngle, 0.0f}); }

void OrbitCamera::Snap() { place(0.0f, true); }

// The pivot may be out of date after a time disabled, so the next update jumps to the target.
void OrbitCamera::OnEnable() { placed_ = false; }

void OrbitCamera::LateUpdate() {
    // Provider drag adds to whatever addDrag gathered since the last update. The sum is cleared
    // once applied, so it counts only once.
    if (dragProvider_) drag_ += dragProvider_();
    if (drag_ != glm::vec2(0.0f)) {
        horizontalAngle += drag_.x * dragSpeed;
        verticalAngle -= drag_.y * dragSpeed;  // dragging up looks further down
        drag_ = glm::vec2(0.0f);
    }
    place(world().time().deltaTime, !placed_);
}

void OrbitCamera::place(float dt, bool snap) {
    checks_.atLeast(distance, 0.0f, 4.0f, "distance");
    checks_.atLeast(minDistance, 0.0f, 0.5f, "minDistance");
    checks_.atLeast(collisionRadius, 0.0f, 0.2f, "collisionRadius");
    checks_.atLeast(followSmoothing, 0.0f, 0.0f, "followSmoothing");
    checks_.within(minVerticalAngle, -89.0f, 89.0f, -80.0f, "minVerticalAngle");
    checks_.within(maxVerticalAngle, minVerticalAngle, 89.0f, 40.0f, "maxVerticalAngle");
    if (!std::isfinite(horizontalAngle)) {
        checks_.warnOnce("horizontalAngle: not a number; 0 is used");
        horizontalAngle = 0.0f;
    }
    if (!std::isfinite(verticalAngle)) {
        checks_.warnOnce("verticalAngle: not a number; 0 is used");
        verticalAngle = 0.0f;
    }
    verticalAngle = std::clamp(verticalAngle, minVerticalAngle, maxVerticalAngle);

    const glm::quat rotation = orbitRotation();
    GameObject* followed = target.get();
    if (!followed) {
        transform().setRotation(rotation);
        return;
    }
    const glm::vec3 wanted = followed->transform().position() + glm::vec3(0.0f, height, 0.0f);
    if (snap || followSmoothing <= 0.0f)
        pivot_ = wanted;
    else
        pivot_ = glm::mix(pivot_, wanted, 1.0f - std::exp(-followSmoothing * dt));
    placed_ = true;

    glm::vec3 back = rotation * glm::vec3(0.0f, 0.0f, -1.0f);
    float reach = distance;
    glm::quat look = rotation;
    if (avoidCollisions) {
        const float nearest = std::min(minDistance, distance);
        reach = clearDistance(pivot_, back, distance);
        // A wall closer than the nearest the camera may come: rise over the
        // target in steps until the way back is clear (the steepest look
        // down otherwise), never into the robot.
        for (float v = verticalAngle - 10.0f; reach < nearest; v -= 10.0f) {
            const float pitch = std::max(v, minVerticalAngle);
            look = quatFromEuler({-pitch, horizontalAngle, 0.0f});
            back = look * glm::vec3(0.0f, 0.0f, -1.0f);
            reach = clearDistance(pivot_, back, distance);
            if (pitch <= minVerticalAngle) break;
        }
        reach = std::max(reach, nearest);
    }
    transform().setPositionAndRotation(pivot_ + back * reach, look);
}

float OrbitCamera::clearDistance(const glm::vec3& from, const glm::vec3& back, float wanted) const {
    auto* physics = world().findSystem<PhysicsWorld>();
    const GameObject* followed = target.get();
    if (!physics || !followed || wanted <= 0.0f) return wanted;
    // A sphere: a capsule as tall as it is wide.
    const float radius = std::max(collisionRadius, 0.01f);
    if (!sweep_) sweep_ = std::make_unique<CapsuleSweep>();
    sweep_->setShape(radius, 2.0f * radius);
    const SweepHit hit = sweep_->cast(*physics, followed->GetComponent<Rigidbody>(), collisionMask, from,
                                      back * wanted, &followed->transform());
    if (!hit.hit) return wanted;
    // The cast stops a little short; the touched point tells the rest (the
    // sphere's centre can come to the point's depth less the radius, never
    // further, however sideways the touch).
    const float touch = glm::dot(hit.point - from, back) - radius;
    return std::clamp(std::max(hit.distance, touch), 0.0f, wanted);
}

HR_REGISTER_TYPE(OrbitCamera, [](auto& t) {
    t.field("target", &OrbitCamera::target);
    t.field("distance", &OrbitCamera::distance);
    t.field("height", &OrbitCamera::height);
    t.field("horizontalAngle", &OrbitCamera::horizontalAngle);
    t.field("verticalAngle", &OrbitCamera::verticalAngle);
    t.field("minVerticalAngle", &OrbitCamera::minVerticalAngle);
    t.field("maxVerticalAngle", &OrbitCamera::maxVerticalAngle);
    t.field("dragSpeed", &OrbitCamera::dragSpeed);
    t.field("followSmoothing", &OrbitCamera::followSmoothing);
    t.field("avoidCollisions", &OrbitCamera::avoidCollisions);
    t.field("collisionRadius", &OrbitCamera::collisionRadius);
    t.field("minDistance", &OrbitCamera::minDistance);
    t.field("collisionMask", &OrbitCamera::collisionMask);
    t.op("Snap", &OrbitCamera::Snap);
});

}  // namespace packages
