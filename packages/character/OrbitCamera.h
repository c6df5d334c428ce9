#pragma once
// The on-foot camera: circles a target at a distance, at a horizontal angle
// (around the vertical, 0 looks along +Z, 90 along +X) and a vertical angle
// (negative raises the camera to look down on the target, as the rescue
// steps' angles are written), around a point `height` above the
// target's origin. The game sets the angles directly ("cam H/V"); the camera
// works out its rotation and position from them on its next update
// (LateUpdate), so whatever set its rotation in between is overridden.
//
// Dragging orbits it: addDrag (or the drag provider, asked once a frame)
// adds degrees, x to the horizontal angle and y to the vertical one, which
// stays within its limits. Optionally it keeps out of walls: a sphere of
// `collisionRadius` is cast from the pivot towards the camera (the target's
// own colliders let it through) and the camera stops where it touches. It
// never comes nearer the pivot than `minDistance`, which keeps it outside the
// robot: when a wall stands closer than that, it rises over the target
// (looking further down) until the way back is clear.
#include <functional>
#include <memory>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics/RaycastHit.h"
#include "packages/character/CapsuleSweep.h"
#include "packages/character/FieldChecks.h"

namespace engine {
class GameObject;
}  // namespace engine
#include "packages/Layer.h"

namespace packages {

using DragProvider = std::function<glm::vec2()>;

class OrbitCamera : public Behaviour {
public:
    // --- authored ----------------------------------------------------------
    Handle<GameObject> target;
    float distance = 4.0f;
    float height = 1.6f;
    float horizontalAngle = 0.0f;  // degrees ("cam H")
    float verticalAngle = -15.0f;  // degrees ("cam V"), negative looks down
    float minVerticalAngle = -80.0f;
    float maxVerticalAngle = 40.0f;
    float dragSpeed = 1.0f;        // times the dragged degrees
    float followSmoothing = 0.0f;  // per second; 0 keeps the pivot on the target
    bool avoidCollisions = false;
    float collisionRadius = 0.2f;  // kept between the camera and a wall
    float minDistance = 0.5f;      // nearest the camera comes to the pivot
    int collisionMask = kDefaultRaycastLayers;

    void setTarget(GameObject* t);
    void setAngles(float horizontal, float vertical);
    void addDrag(const glm::vec2& degrees) { drag_ += degrees; }
    void setDragProvider(DragProvider provider) { dragProvider_ = std::move(provider); }
    // Jumps to where the angles and target put it now (no smoothing).
    void Snap();

    // Where it looks from and at, as of its last update.
    glm::vec3 pivot() const { return pivot_; }
    // The rotation the angles give.
    glm::quat orbitRotation() const;

    void OnEnable() override;
    void LateUpdate() override;

private:
    void place(float dt, bool snap);
    // How far back along `back` a sphere can go from `from`, up to `wanted`.
    float clearDistance(const glm::vec3& from, const glm::vec3& back, float wanted) const;

    FieldChecks checks_{*this};
    DragProvider dragProvider_;
    glm::vec2 drag_{0.0f};
    glm::vec3 pivot_{0.0f};
    bool placed_ = false;
    mutable std::unique_ptr<CapsuleSweep> sweep_;  // made on first use
};

}  // namespace packages
