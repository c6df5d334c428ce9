#pragma once
// The physics of a world (Bullet underneath): bodies, colliders, trigger
// zones, rays. Created on first use with world.system<PhysicsWorld>() (the
// first collider or body does it).
//
// Each physics step of the frame loop, after every FixedUpdate:
//  1. changes made by game code are picked up: bodies and colliders added or
//     removed, fields changed, transforms moved (a moved dynamic body is
//     teleported, a kinematic body or static collider follows);
//  2. Bullet steps by exactly the step time, once;
//  3. dynamic bodies write their poses to their transforms;
//  4. the touching pairs are found, one per pair of colliders, and the calls
//     go out from a list made before the first call, so a behaviour may
//     destroy, disable or move anything inside one (calls for a pair that
//     has ended meanwhile are dropped). In this order: OnTriggerExit for the
//     pairs that came apart; then, zone by zone in the order the triggers
//     were enabled, OnTriggerEnter for a new pair or OnTriggerStay for one
//     that was already in (so stay starts on a pair's second step, and
//     sleeping bodies get it too); last, OnCollisionEnter for solid pairs
//     that started touching.
// Each call goes to the behaviours on the collider's object and, when the
// collider sits below its body, also to those on the body's object. Only
// behaviours that are enabled on an active object receive calls.
//
// A collider that is disabled, deactivated or destroyed leaves its trigger
// pairs at once: OnTriggerExit goes out before the call that switched it off
// returns, to the other side and to its own object's behaviours when that
// object is still active (a disabled collider; not a deactivated or
// destroyed object). No calls go out while a scene is unloaded.
//
// Pairs between two colliders of the same body, or two static colliders of
// the same object, are not reported. Two static colliders are reported when
// one is a trigger. Solid pairs of two kinematic or static sides neither
// collide nor report.
#include <glm/glm.hpp>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class PhysicsScene;

class PhysicsWorld : public WorldSystem {
public:
    explicit PhysicsWorld(World& world);
    ~PhysicsWorld() override;

    glm::vec3 gravity() const;
    void setGravity(const glm::vec3& g);  // (0, -9.81, 0) unless set

    // The nearest hit along the ray within maxDistance on the layers of
    // layerMask. Triggers are seen only with QueryTriggers::Collide.
    bool raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, int layerMask, RaycastHit& hit,
                 QueryTriggers triggers = QueryTriggers::Ignore);
    bool raycast(const glm::vec3& origin, const glm::vec3& direction,
                 float maxDistance = std::numeric_limits<float>::infinity(), int layerMask = kDefaultRaycastLayers,
                 QueryTriggers triggers = QueryTriggers::Ignore);
    // Every collider the ray crosses, once each, nearest first.
    std::vector<RaycastHit> raycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                       float maxDistance = std::numeric_limits<float>::infinity(),
                                       int layerMask = kDefaultRaycastLayers,
                                       QueryTriggers triggers = QueryTriggers::Ignore);

    // Brings the physics up to date with what game code changed (moved
    // transforms, written fields). Every step does it first, and so does
    // every query while autoSyncTransforms is on (the default). With nothing
    // moved, written, added or removed since the last one it costs nothing;
    // after a move it looks at every collider's transform (about 5 us for
    // 2000 colliders), after a field write at every collider's fields (about
    // 15 us for 2000). Code that casts many rays while it moves things in
    // between may turn it off and call syncTransforms() once before them.
    void syncTransforms();
    bool autoSyncTransforms() const;
    void setAutoSyncTransforms(bool on);

    std::size_t bodyCount() const;
    std::size_t colliderCount() const;

    void physicsStep(World& world, float dt) override;
    void sceneUnloading(World& world) override;

    PhysicsScene& scene() { return *scene_; }

private:
    std::unique_ptr<PhysicsScene> scene_;
};

}  // namespace engine
