// Rays, and telling which collider a Bullet contact or hit stands for.
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

// Bullet needs a finite end point, so an infinite maxDistance is cut to this length.
constexpr float kLongestRay = 1e6f;

// The user pointer must have been stored as a PhysicsSlot*, as attach() and addBody() do, because
// a cast back from void* does not adjust the address.
const PhysicsSlot* slotOf(const btCollisionObject* object) {
    return object ? static_cast<const PhysicsSlot*>(object->getUserPointer()) : nullptr;
}

// A body's compound child, from Bullet's part and index. Inside a compound
// the part is -1 and the index is the child; a triangle mesh child reports
// its own part and triangle instead, so that case falls back to the body's
// first mesh collider.
ColliderSlot* bodyChild(const BodySlot& b, int partId, int index) {
    if (b.solids.empty()) return nullptr;
    // rebuildBody() adds the children in the order of `solids`, so the child index is also the
    // index here: part -1 with index 2 means solids[2].
    if (partId < 0 && index >= 0 && index < static_cast<int>(b.solids.size())) return b.solids[index];
    for (ColliderSlot* s : b.solids)
        if (s->desc.kind == ColliderShape::Kind::Mesh) return s;
    return b.solids.front();
}

// Decides which colliders a ray may report. It is asked twice: roughly per object before Bullet's
// exact test, then per hit once the collider is known.
struct RayFilter {
    int layerMask;
    QueryTriggers triggers;
    bool accepts(const ColliderSlot* s) const {
        if (!s) return false;
        if (s->trigger && triggers == QueryTriggers::Ignore) return false;
        const int layer = s->collider->gameObject().layer();
        // A collider on layer 3 needs bit 8 in the mask.
        return (layerMask & (1 << layer)) != 0;
    }
    // Before the narrow test: static and trigger objects stand for one
    // collider; a body's children are checked hit by hit.
    bool mayHit(const btBroadphaseProxy* proxy) const {
        const PhysicsSlot* slot = slotOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        if (!slot) return false;
        // The solids of one body can sit on different layers, so the body as a whole can't be
        // turned down yet.
        if (slot->kind == PhysicsSlot::Kind::Body) return true;
        return accepts(static_cast<const ColliderSlot*>(slot));
    }
};

struct RayHitRecord {
    ColliderSlot* slot = nullptr;
    btScalar fraction = 1;
    btVector3 normal{0, 0, 0};
};

// Shape info comes only with hits on compounds and meshes; without it both numbers are -1 and
// colliderAt() falls back on what the object itself tells.
ColliderSlot* rayCollider(const PhysicsScene& scene, const btCollisionWorld::LocalRayResult& r) {
    const int part = r.m_localShapeInfo ? r.m_localShapeInfo->m_shapePart : -1;
    const int index = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    return scene.colliderAt(r.m_collisionObject, part, index);
}

btVector3 worldNormal(const btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) {
    btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                     : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    // A zero normal is passed on as it is, since normalizing it would divide by zero.
    return n.fuzzyZero() ? n : n.normalized();
}

// Keeps the closest accepted hit. Lowering m_closestHitFraction shortens the ray for the tests
// still to come, while a refused hit leaves it alone, so that an ignored trigger doesn't hide the
// wall behind it.
struct NearestHit : btCollisionWorld::RayResultCallback {
    NearestHit(const PhysicsScene& s, RayFilter f) : scene(s), filter(f) {}
    const PhysicsScene& scene;
    RayFilter filter;
    RayHitRecord best;
    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.mayHit(proxy); }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        ColliderSlot* s = rayCollider(scene, r);
        if (!filter.accepts(s) || r.m_hitFraction > m_closestHitFraction) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        m_collisionObject = r.m_collisionObject;
        best = {s, r.m_hitFraction, worldNormal(r, normalInWorldSpace)};
        return r.m_hitFraction;
    }
};

struct EveryHit : btCollisionWorld::RayResultCallback {
    EveryHit(const PhysicsScene& s, RayFilter f) : scene(s), filter(f) {}
    const PhysicsScene& scene;
    RayFilter filter;
    std::vector<RayHitRecord> hits;
    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.mayHit(proxy); }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        ColliderSlot* s = rayCollider(scene, r);
        if (!filter.accepts(s)) return m_closestHitFraction;
        m_collisionObject = r.m_collisionObject;
        auto it = std::find_if(hits.begin(), hits.end(), [s](const RayHitRecord& h) { return h.slot == s; });
        if (it == hits.end())
            hits.push_back({s, r.m_hitFraction, worldNormal(r, normalInWorldSpace)});
        else if (r.m_hitFraction < it->fraction)
            *it = {s, r.m_hitFraction, worldNormal(r, normalInWorldSpace)};
        return m_closestHitFraction;
    }
};

// The ray's ends, or false for a ray that can't hit anything.
bool rayEnds(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, btVector3& from, btVector3& to,
             float& length) {
    const float dirLength = glm::length(direction);
    // The comparisons are written negated so that NaN fails them too; a zero direction or a
    // distance of 0 also ends here.
    if (!(dirLength > 1e-9f) || !std::isfinite(dirLength) || !(maxDistance > 0.0f) ||
        !std::isfinite(origin.x + origin.y + origin.z))
        return false;
    length = std::min(maxDistance, kLongestRay);
    from = toBt(origin);
    // The direction's length doesn't matter: (0,0,2) with a distance of 10 ends 10 units along z.
    to = toBt(origin + direction / dirLength * length);
    return true;
}

RaycastHit makeHit(const RayHitRecord& r, const btVector3& from, const btVector3& to, float length) {
    RaycastHit hit;
    Collider* c = r.slot->collider;
    hit.collider = c;
    // Triggers under a body have an owner as well, so they also name its Rigidbody; a static
    // collider gives null.
    hit.rigidbody = r.slot->owner ? r.slot->owner->rb : nullptr;
    hit.point = toGlm(from.lerp(to, r.fraction));
    hit.normal = toGlm(r.normal);
    // Fraction 0.25 of a 10 unit ray is a distance of 2.5.
    hit.distance = r.fraction * length;
    return hit;
}

}  // namespace

// An object of its own stands for exactly one collider, so part and index matter only for a body.
ColliderSlot* PhysicsScene::colliderAt(const btCollisionObject* object, int partId, int index) const {
    const PhysicsSlot* slot = slotOf(object);
    if (!slot) return nullptr;
    if (slot->kind == PhysicsSlot::Kind::Collider)
        return const_cast<ColliderSlot*>(static_cast<const ColliderSlot*>(slot));
    return bodyChild(*static_cast<const BodySlot*>(slot), partId, index);
}

ColliderSlot* PhysicsScene::colliderOf(const btCollisionObjectWrapper* wrapper, int partId, int index) const {
    // The wrapper of a compound child carries the child's own shape, whose
    // user pointer is its collider; a triangle's wrapper sits below its mesh's.
    for (const btCollisionObjectWrapper* w = wrapper; w; w = w->m_parent)
        if (const btCollisionShape* shape = w->getCollisionShape(); shape && shape->getUserPointer())
            return static_cast<ColliderSlot*>(shape->getUserPointer());
    // Reached when no shape up the chain carries a collider; a body's compound has no user pointer
    // set.
    return colliderAt(wrapper->getCollisionObject(), partId, index);
}

bool PhysicsScene::raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, int layerMask,
                           QueryTriggers triggers, RaycastHit* hit) {
    btVector3 from, to;
    float length = 0;
    if (!rayEnds(origin, direction, maxDistance, from, to, length)) return false;
    // Transforms moved since the last step reach Bullet first, so the ray meets colliders where
    // game code put them.
    if (autoSync) sync();
    NearestHit result(*this, RayFilter{layerMask, triggers});
    world_->rayTest(from, to, result);
    if (!result.best.slot) return false;
    // On a miss the caller's `hit` is left untouched, and a null `hit` just asks whether anything
    // is there.
    if (hit) *hit = makeHit(result.best, from, to, length);
    return true;
}

std::vector<RaycastHit> PhysicsScene::raycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                                 int layerMask, QueryTriggers triggers) {
    std::vector<RaycastHit> out;
    btVector3 from, to;
    float length = 0;
    if (!rayEnds(origin, direction, maxDistance, from, to, length)) return out;
    if (autoSync) sync();
    EveryHit result(*this, RayFilter{layerMask, triggers});
    world_->rayTest(from, to, result);
    // Bullet reports hits in the order it visits objects, not by distance.
    std::sort(result.hits.begin(), result.hits.end(),
              [](const RayHitRecord& a, const RayHitRecord& b) { return a.fraction < b.fraction; });
    for (const RayHitRecord& r : result.hits) out.push_back(makeHit(r, from, to, length));
    return out;
}

}  // namespace engine
