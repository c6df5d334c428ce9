/*
 * Gives game code static calls that pass straight through to the PhysicsWorld of the current
 * World. Nothing is stored here: the world is looked up on each call, so a call made after the
 * current World changes reaches the new one's physics. The ray calls differ only in argument order
 * and in which arguments have defaults.
 */
#pragma once
// The physics as game code uses it: one include for bodies, colliders and
// rays, and the queries on the current world.
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

struct Physics {
    static PhysicsWorld& world() { return World::current().system<PhysicsWorld>(); }
    static glm::vec3 gravity() { return world().gravity(); }
    static void setGravity(const glm::vec3& g) { world().setGravity(g); }

    static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, int layerMask,
                        RaycastHit& hit, QueryTriggers triggers = QueryTriggers::Ignore) {
        return world().raycast(origin, direction, maxDistance, layerMask, hit, triggers);
    }
    // The short form, with the hit ahead of the optional limits. It passes no trigger setting on,
    // so the default of PhysicsWorld::raycast() decides; use the other overload to choose.
    static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                        float maxDistance = std::numeric_limits<float>::infinity(),
                        int layerMask = kDefaultRaycastLayers) {
        return world().raycast(origin, direction, maxDistance, layerMask, hit);
    }
    // Here distance, layers and triggers can all be left out, which gives an unlimited ray on the
    // default layers that ignores triggers.
    static std::vector<RaycastHit> RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                              float maxDistance = std::numeric_limits<float>::infinity(),
                                              int layerMask = kDefaultRaycastLayers,
                                              QueryTriggers triggers = QueryTriggers::Ignore) {
        return world().raycastAll(origin, direction, maxDistance, layerMask, triggers);
    }
};

}  // namespace engine
