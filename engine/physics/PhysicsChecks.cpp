/*
 * Finds out by dynamic_cast whether a component is a collider or a Rigidbody and returns that
 * type's own validate() list, or an empty one otherwise.
 */
#include "engine/physics/PhysicsChecks.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

std::vector<std::string> checkPhysicsFields(const Component& c) {
    if (const auto* collider = dynamic_cast<const Collider*>(&c)) return collider->validate();
    if (const auto* body = dynamic_cast<const Rigidbody*>(&c)) return body->validate();
    return {};
}

}  // namespace engine
