/*
 * Runs Bullet's convex sweep and ray test for a walker and turns the closest hit into a SweepHit.
 * Both queries hand Bullet a callback that asks blocks() which objects count, and the sweep's
 * callback also drops contacts the motion doesn't push into. setShape must come before cast, which
 * reports no hit without a shape; ray works without one.
 */
#include "packages/character/CapsuleSweep.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

#include "packages/Layer.h"

namespace packages {

namespace {

// Whether a Bullet object stops the walker.
bool under(const GameObject& object, const Transform* root) {
    // A null root means nothing is passed through.
    return root && (&object.transform() == root || object.transform().IsChildOf(*root));
}

// The slot in Bullet's user pointer tells whether the object is a body or a lone collider, and so
// whose layer is tested: an object on layer 3 needs bit 8 in the mask. Objects without a slot
// never block.
bool blocks(const btCollisionObject* object, const Rigidbody* self, int layerMask, const Transform* passThrough = nullptr) {
    const auto* slot = static_cast<const PhysicsSlot*>(object->getUserPointer());
    if (!slot) return false;
    if (slot->kind == PhysicsSlot::Kind::Body) {
        const auto* body = static_cast<const BodySlot*>(slot);
        if (body->rb == self || under(body->rb->gameObject(), passThrough)) return false;
        return (layerMask & (1 << body->rb->gameObject().layer())) != 0;
    }
    const auto* collider = static_cast<const ColliderSlot*>(slot);
    if (collider->trigger || under(collider->collider->gameObject(), passThrough)) return false;
    return (layerMask & (1 << collider->collider->gameObject().layer())) != 0;
}

struct SweepFilter : btCollisionWorld::ClosestConvexResultCallback {
    // `dir` must have unit length, because the result callback compares its dot product with a
    // fixed threshold.
    SweepFilter(const btVector3& from, const btVector3& to, const Rigidbody* s, int mask, const btVector3& dir,
                const Transform* through)
        : ClosestConvexResultCallback(from, to), self(s), layerMask(mask), direction(dir), passThrough(through) {}
    const Rigidbody* self;
    int layerMask;
    btVector3 direction;
    const Transform* passThrough;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return blocks(static_cast<const btCollisionObject*>(proxy->m_clientObject), self, layerMask, passThrough);
    }
    // Returning the current closest fraction leaves the best hit so far in place and lets the
    // sweep go on. Falling along (0, -1, 0), a wall with normal (1, 0, 0) gives 0 and is skipped,
    // while a floor with normal (0, 1, 0) gives -1 and is kept.
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                         : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // A surface the motion doesn't push into: already touching it and
        // moving away or along it.
        if (n.dot(direction) > -1e-4f) return m_closestHitFraction;
        return ClosestConvexResultCallback::addSingleResult(r, normalInWorldSpace);
    }
};

struct RayFilter : btCollisionWorld::ClosestRayResultCallback {
    RayFilter(const btVector3& from, const btVector3& to, const Rigidbody* s, int mask)
        : ClosestRayResultCallback(from, to), self(s), layerMask(mask) {}
    const Rigidbody* self;
    int layerMask;
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return blocks(static_cast<const btCollisionObject*>(proxy->m_clientObject), self, layerMask);
    }
};

}  // namespace

CapsuleSweep::CapsuleSweep() = default;
CapsuleSweep::~CapsuleSweep() = default;

void CapsuleSweep::setShape(float radius, float height) {
    // An unchanged size keeps the existing shape, so callers may set it before every cast.
    if (shape_ && radius == radius_ && height == height_) return;
    radius_ = radius;
    height_ = height;
    // Bullet's capsule height leaves out the two round caps: radius 0.4 and height 1.8 give a
    // middle part of 1.0. At twice the radius or less no middle part is left, hence the sphere.
    if (height <= 2.0f * radius)
        shape_ = std::make_unique<btSphereShape>(radius);
    else
        shape_ = std::make_unique<btCapsuleShape>(radius, height - 2.0f * radius);
}

SweepHit CapsuleSweep::cast(PhysicsWorld& physics, const Rigidbody* self, int layerMask, const glm::vec3& center,
                            const glm::vec3& motion, const Transform* passThrough) const {
    SweepHit out;
    const float length = glm::length(motion);
    // The negated comparison also turns away a NaN length, which `length <= 1e-7f` would let
    // through.
    if (!shape_ || !(length > 1e-7f)) return out;
    const btVector3 from = toBt(center), to = toBt(center + motion);
    SweepFilter result(from, to, self, layerMask, toBt(motion / length), passThrough);
    const btTransform start(btQuaternion::getIdentity(), from), end(btQuaternion::getIdentity(), to);
    physics.scene().bullet().convexSweepTest(shape_.get(), start, end, result, 0.0f);
    if (!result.hasHit()) return out;
    out.hit = true;
    // The hit fraction is relative to the whole motion: 0.25 of a 2 unit motion is a distance of
    // 0.5.
    out.distance = result.m_closestHitFraction * length;
    out.point = toGlm(result.m_hitPointWorld);
    btVector3 n = result.m_hitNormalWorld;
    // A normal too short to normalize is replaced by straight up, so callers always get a usable
    // direction.
    out.normal = n.fuzzyZero() ? glm::vec3(0, 1, 0) : toGlm(n.normalized());
    return out;
}

SweepHit CapsuleSweep::ray(PhysicsWorld& physics, const Rigidbody* self, int layerMask, const glm::vec3& origin,
                           const glm::vec3& direction, float length) const {
    SweepHit out;
    const float d = glm::length(direction);
    if (!(d > 1e-7f) || !(length > 0.0f)) return out;
    // `direction` may have any length; dividing by it makes `length` the reach in world units.
    // With direction (0, -2, 0) and length 0.1 the ray ends 0.1 below its origin.
    const btVector3 from = toBt(origin), to = toBt(origin + direction / d * length);
    RayFilter result(from, to, self, layerMask);
    physics.scene().bullet().rayTest(from, to, result);
    if (!result.hasHit()) return out;
    out.hit = true;
    out.distance = result.m_closestHitFraction * length;
    out.point = toGlm(result.m_hitPointWorld);
    btVector3 n = result.m_hitNormalWorld;
    out.normal = n.fuzzyZero() ? glm::vec3(0, 1, 0) : toGlm(n.normalized());
    return out;
}

}  // namespace packages
