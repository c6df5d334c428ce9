/*
 * Ties a collider to the physics: enabling adds it to the PhysicsScene, disabling removes it, and
 * while it has a slot, that slot tells which body it belongs to.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/ShapeChecks.h"
#include "engine/reflect/Reflect.h"

namespace engine {

Rigidbody* Collider::attachedRigidbody() const {
    // A slot without an owner means a static collider. Without a slot, the body is looked up from
    // the transform.
    if (slot_) return slot_->owner ? slot_->owner->rb : nullptr;
    return PhysicsScene::nearestRegisteredBody(transform());
}

std::vector<std::string> Collider::validate() const {
    std::vector<std::string> problems;
    if (!shapecheck::finite(center))
        problems.push_back("center: " + shapecheck::show(center) +
                           " is not a usable position; the object's origin is used");
    return problems;
}

void Collider::OnEnable() { world().system<PhysicsWorld>().scene().addCollider(*this); }

void Collider::OnDisable() {
    // findSystem() may give null; then there is nothing to leave.
    if (auto* physics = world().findSystem<PhysicsWorld>()) physics->scene().removeCollider(*this);
}

HR_REGISTER_TYPE(Collider, [](auto& t) {
    t.field("isTrigger", &Collider::isTrigger);
    t.field("center", &Collider::center);
});

}  // namespace engine
