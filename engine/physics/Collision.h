#pragma once
// What a behaviour hears in OnCollisionEnter: the other collider it touched,
// that collider's body, where they touched and how fast they met.
#include <glm/glm.hpp>

#include "engine/core/Handle.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

class GameObject;
class Transform;

struct Collision {
    Handle<Collider> collider;    // the other collider
    Handle<Rigidbody> rigidbody;  // the other collider's body; empty for a static collider
    glm::vec3 point{0.0f};        // world contact point (the deepest one)
    glm::vec3 normal{0.0f};       // at the contact, pointing from the other collider towards this one
    // Velocity of the other side minus this side's, just before they met.
    glm::vec3 relativeVelocity{0.0f};

    GameObject* gameObject() const;  // the other collider's object
    Transform* transform() const;
};

}  // namespace engine
