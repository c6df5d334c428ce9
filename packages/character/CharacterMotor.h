#pragma once
// The walking and flying moves of the character controller, on its capsule:
// slides along what it runs into, steps up ledges no higher than the step
// height, walks slopes up to the slope limit (steeper ones are walls), keeps
// to the ground when walking down slopes and steps (ground snapping), and
// lands when falling.
#include <glm/glm.hpp>

#include "packages/character/CapsuleSweep.h"

namespace engine {
class PhysicsWorld;
class Rigidbody;
}  // namespace engine
#include "packages/Layer.h"

namespace packages {

struct MotorSettings {
    float radius = 0.4f;
    float height = 1.8f;
    glm::vec3 centerOffset{0.0f, 0.9f, 0.0f};  // from the object's position to the capsule's middle, world axes
    float stepHeight = 0.35f;
    float slopeLimit = 45.0f;  // degrees
    float snapDistance = 0.3f;
    float skinWidth = 0.01f;   // the gap kept to what the capsule touches
    int layerMask = kDefaultRaycastLayers;
};

struct MotorResult {
    glm::vec3 position{0.0f};
    bool grounded = false;
    glm::vec3 groundNormal{0.0f, 1.0f, 0.0f};
    bool hitCeiling = false;
};

class CharacterMotor {
public:
    void configure(const MotorSettings& settings);
    const MotorSettings& settings() const { return s_; }

    // Moves from `position` (the object's) by `horizontal` on the ground
    // plane and `vertical` up or down. `grounded` says whether it stood on
    // the ground before the move; walking moves (grounded, not rising, not
    // flying) step up and snap down.
    MotorResult move(PhysicsWorld& physics, const Rigidbody* self, const glm::vec3& position,
                     const glm::vec3& horizontal, float vertical, bool grounded, bool flying);

private:
    struct Slide {
        glm::vec3 center{0.0f};
        bool landed = false;
        bool ceiling = false;
        glm::vec3 groundNormal{0.0f, 1.0f, 0.0f};
    };
    // Moves the capsule along `motion`, sliding along surfaces; in walking
    // moves surfaces too steep to walk are treated as upright walls.
    Slide slide(const glm::vec3& center, glm::vec3 motion, bool walking);
    bool walkable(const glm::vec3& normal) const;
    // A hit that holds the capsule up: a walkable surface, or the edge of a
    // step whose top is walkable and no higher than `highestEdge`.
    bool standsOn(const SweepHit& hit, const glm::vec3& center, float highestEdge = 1e30f);
    float free(const glm::vec3& center, const glm::vec3& motion, SweepHit* hitOut = nullptr);

    MotorSettings s_;
    CapsuleSweep sweep_;
    float minGroundY_ = 0.7071f;
    PhysicsWorld* physics_ = nullptr;
    const Rigidbody* self_ = nullptr;
};

}  // namespace packages
