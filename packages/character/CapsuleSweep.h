#pragma once
// Moving a capsule through the level for the character controller: casts of
// the capsule and of short rays against what stops a walker — solid
// colliders, static or on bodies, on the layers of a mask. The walker's own
// body and trigger zones are passed through.
#include <glm/glm.hpp>
#include <memory>

#include "engine/physics/RaycastHit.h"

class btConvexShape;

namespace engine {
class PhysicsWorld;
class Rigidbody;
class Transform;
}  // namespace engine
#include "packages/Layer.h"

namespace packages {

struct SweepHit {
    bool hit = false;
    float distance = 0.0f;  // how far the capsule can go before it touches
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};  // of the surface, towards the capsule
};

class CapsuleSweep {
public:
    CapsuleSweep();
    ~CapsuleSweep();
    CapsuleSweep(const CapsuleSweep&) = delete;
    CapsuleSweep& operator=(const CapsuleSweep&) = delete;

    // A capsule standing upright: `radius` and end-to-end `height` (no taller
    // than it is wide: a sphere).
    void setShape(float radius, float height);
    float radius() const { return radius_; }
    float height() const { return height_; }

    // Sweeps the capsule centred at `center` along `motion`. Touching
    // surfaces the motion leaves (or runs along) don't stop it.
    // Colliders of objects under `passThrough` (when given) don't stop it either.
    SweepHit cast(PhysicsWorld& physics, const Rigidbody* self, int layerMask, const glm::vec3& center,
                  const glm::vec3& motion, const Transform* passThrough = nullptr) const;
    // The nearest surface along a ray, with the same filter.
    SweepHit ray(PhysicsWorld& physics, const Rigidbody* self, int layerMask, const glm::vec3& origin,
                 const glm::vec3& direction, float length) const;

private:
    std::unique_ptr<btConvexShape> shape_;
    float radius_ = 0.0f;
    float height_ = 0.0f;
};

}  // namespace packages
