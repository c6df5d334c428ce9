/*
 * Forwards the public physics interface to a PhysicsScene that each PhysicsWorld owns, so code
 * including only the public header needs no Bullet headers.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/PhysicsScene.h"

namespace engine {

PhysicsWorld::PhysicsWorld(World&) : scene_(std::make_unique<PhysicsScene>()) {}
// Defined here because deleting through the unique_ptr needs the complete PhysicsScene, which the
// header only forward declares.
PhysicsWorld::~PhysicsWorld() = default;

glm::vec3 PhysicsWorld::gravity() const { return scene_->gravity(); }
void PhysicsWorld::setGravity(const glm::vec3& g) { scene_->setGravity(g); }

bool PhysicsWorld::raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, int layerMask,
                           RaycastHit& hit, QueryTriggers triggers) {
    return scene_->raycast(origin, direction, maxDistance, layerMask, triggers, &hit);
}

bool PhysicsWorld::raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, int layerMask,
                           QueryTriggers triggers) {
    // The null pointer marks a caller that wants only the yes or no, with no hit to fill in.
    return scene_->raycast(origin, direction, maxDistance, layerMask, triggers, nullptr);
}

std::vector<RaycastHit> PhysicsWorld::raycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                                 int layerMask, QueryTriggers triggers) {
    return scene_->raycastAll(origin, direction, maxDistance, layerMask, triggers);
}

void PhysicsWorld::syncTransforms() { scene_->sync(); }
bool PhysicsWorld::autoSyncTransforms() const { return scene_->autoSync; }
void PhysicsWorld::setAutoSyncTransforms(bool on) { scene_->autoSync = on; }
// Counts registered slots, not Bullet objects: a body with three solid colliders adds 1 here and 3
// to colliderCount().
std::size_t PhysicsWorld::bodyCount() const { return scene_->bodies().size(); }
std::size_t PhysicsWorld::colliderCount() const { return scene_->colliders().size(); }

void PhysicsWorld::physicsStep(World&, float dt) { scene_->step(dt); }
// This only sets a flag; it unregisters no body or collider.
void PhysicsWorld::sceneUnloading(World&) { scene_->setQuiet(true); }

}  // namespace engine
