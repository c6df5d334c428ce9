#pragma once
// One hit of a ray: the collider, its body, where and how far.
#include <glm/glm.hpp>

#include "engine/core/Handle.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

class GameObject;
class Transform;

// Which colliders a query sees.
enum class QueryTriggers { Ignore, Collide };

// Layer masks: bit n stands for layer n.
constexpr int kAllLayers = ~0;
constexpr int kIgnoreRaycastLayer = 2;
// What a ray sees unless told otherwise: every layer but "ignore raycast".
constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);

struct RaycastHit {
    Handle<Collider> collider;
    Handle<Rigidbody> rigidbody;  // empty for a static collider
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};  // of the surface hit, facing the ray's origin side
    float distance = 0.0f;   // from the ray's origin

    GameObject* gameObject() const;
    Transform* transform() const;
};

}  // namespace engine
