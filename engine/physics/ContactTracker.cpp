/*
 * Turns the overlaps and contacts left by a Bullet step into enter, stay, exit and collision calls
 * on components. update() raises the step counter, lets findTriggerPairs() and findSolidPairs()
 * report to touch(), then ends the pairs not reported and hands the events to dispatch(), which
 * calls deliver() once for each side. The pair table carries state between steps, and a pair is
 * current when its lastSeen equals step_. Handlers may remove colliders while events go out, so
 * colliderLeaving() edits the same table and dispatch() and deliver() look pairs and handles up
 * again as they go.
 */
#include "engine/physics/ContactTracker.h"

#include "engine/core/GuardedCall.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Log.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {

namespace {

// Overlaps deeper than this count for a trigger (Bullet also reports near
// misses with a positive distance).
constexpr btScalar kTriggerTouch = 0.0f;
// A solid pair starts touching within this gap, and stays touching while
// Bullet keeps any contact point between them.
constexpr btScalar kSolidTouch = 0.01f;

// Everything overlapping one trigger, by Bullet's contact test: for pairs
// with a triangle mesh.
struct MeshOverlaps : btCollisionWorld::ContactResultCallback {
    MeshOverlaps(const PhysicsScene& s, const btCollisionObject* t) : scene(s), self(t) {}
    const PhysicsScene& scene;
    const btCollisionObject* self;
    std::vector<ColliderSlot*> found;

    // Accepts every proxy, so the collision filter groups play no part in this test.
    bool needsCollision(btBroadphaseProxy*) const override { return true; }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int part0, int index0,
                             const btCollisionObjectWrapper* w1, int part1, int index1) override {
        if (cp.getDistance() > kTriggerTouch) return 0;
        // Bullet may pass the two sides in either order, so the trigger is found by its object,
        // and the part and index of the other side name the collider that was hit.
        const bool selfFirst = w0->getCollisionObject() == self;
        ColliderSlot* other = selfFirst ? scene.colliderOf(w1, part1, index1) : scene.colliderOf(w0, part0, index0);
        // One collider can give many contact points, one or more per triangle; it is listed once.
        if (other && std::find(found.begin(), found.end(), other) == found.end()) found.push_back(other);
        return 0;
    }
};

// The objects whose bounds meet a trigger's.
struct Candidates : btBroadphaseAabbCallback {
    const btCollisionObject* self = nullptr;
    std::vector<const btCollisionObject*> objects;
    bool process(const btBroadphaseProxy* proxy) override {
        const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (o != self) objects.push_back(o);
        // Returning true keeps the search going to the next proxy.
        return true;
    }
};

// Whether two convex shapes touch: GJK on the shapes without their margins,
// then the margins (a box's lies inside it, a ball's is its radius).
bool convexTouch(const btConvexShape* a, const btTransform& ta, const btConvexShape* b, const btTransform& tb) {
    btGjkEpaSolver2::sResults r;
    const btVector3 guess = tb.getOrigin() - ta.getOrigin();
    // Distance() succeeds only when the cores are apart. Two balls of radius 0.5 with centres 0.9
    // apart give 0.9 - 0.5 - 0.5 = -0.1, which touches; at 1.2 the result is 0.2 and they do not.
    // Shapes with the same origin give no direction to start from, so the x axis stands in.
    if (btGjkEpaSolver2::Distance(a, ta, b, tb, guess.fuzzyZero() ? btVector3(1, 0, 0) : guess, r))
        return r.distance - a->getMargin() - b->getMargin() <= kTriggerTouch;
    // Overlapping cores need no depth to count as touching. Any other failure means GJK found no
    // answer, and the penetration solver decides.
    if (r.status == btGjkEpaSolver2::sResults::Penetrating) return true;
    return btGjkEpaSolver2::Penetration(a, ta, b, tb, guess, r);
}

// Looks through compounds at any depth, because one concave child is enough to rule out the convex
// test for the whole object.
bool hasMesh(const btCollisionShape* shape) {
    if (shape->isConcave()) return true;
    if (shape->isCompound()) {
        const auto* c = static_cast<const btCompoundShape*>(shape);
        for (int i = 0; i < c->getNumChildShapes(); ++i)
            if (hasMesh(c->getChildShape(i))) return true;
    }
    return false;
}

// Bounds that just meet count as meeting, so a touch at distance zero is not lost here.
bool aabbsMeet(const btVector3& minA, const btVector3& maxA, const btVector3& minB, const btVector3& maxB) {
    return minA.x() <= maxB.x() && maxA.x() >= minB.x() && minA.y() <= maxB.y() && maxA.y() >= minB.y() &&
           minA.z() <= maxB.z() && maxA.z() >= minB.z();
}

// The components that hear about `c`: its object's, and its body's object's
// when the body sits higher up; only those with code of their own for the call.
std::vector<Handle<Component>> receiversOf(const Collider& c, unsigned call) {
    // Handles rather than pointers, since a handler may destroy components that are still waiting
    // for their call.
    std::vector<Handle<Component>> out;
    const auto hears = [call](const Component& comp) { return !comp.type() || (comp.type()->frameCalls & call); };
    for (const auto& comp : c.gameObject().components())
        if (hears(*comp)) out.emplace_back(comp.get());
    // When the body sits on the collider's own object its components are already listed, and a
    // second pass would call them twice.
    if (Rigidbody* rb = c.attachedRigidbody(); rb && &rb->gameObject() != &c.gameObject())
        for (const auto& comp : rb->gameObject().components())
            if (hears(*comp)) out.emplace_back(comp.get());
    return out;
}

}  // namespace

// The smaller id goes first, so ids 7 and 3 give {3, 7} whichever collider is named first, and a
// pair has one entry.
ContactTracker::Key ContactTracker::keyOf(const Collider& a, const Collider& b) {
    const std::uint64_t x = a.instanceId(), y = b.instanceId();
    return x < y ? Key{x, y} : Key{y, x};
}

// May be called many times for one pair in a step, by several contact points or by two triggers
// that find each other; the first call that finds or makes the pair marks it, and later ones
// change nothing. Without a contact, a solid pair can only be kept alive.
void ContactTracker::touch(ColliderSlot& a, ColliderSlot& b, bool trigger, const Event* contact) {
    const Key key = keyOf(*a.collider, *b.collider);
    auto it = pairs_.find(key);
    if (it != pairs_.end() && it->second.trigger != trigger) {
        // A collider turned into a trigger or back: the old pair ends here.
        const Pair& p = it->second;
        // A pair already reported this step keeps its kind until the next one. Triggers are
        // searched first, so a solid contact in the same step does not override a trigger pair.
        if (p.lastSeen == step_) return;
        // The exit is queued before the new enter below, so listeners hear them in that order. A
        // former solid pair ends silently.
        if (p.trigger && p.entered) events_.push_back({Kind::TriggerExit, key, p.a, p.b, p.serial});
        pairs_.erase(it);
        it = pairs_.end();
    }
    if (it != pairs_.end()) {
        Pair& p = it->second;
        if (p.lastSeen == step_) return;
        p.lastSeen = step_;
        if (p.trigger) events_.push_back({Kind::TriggerStay, key, p.a, p.b, p.serial});
        return;
    }
    if (!trigger && !contact) return;  // a solid pair starts only at a close contact
    Pair p;
    p.a = a.collider;
    p.b = b.collider;
    p.trigger = trigger;
    // Serials grow in the order pairs begin; exits are later sorted by them.
    p.serial = nextSerial_++;
    p.lastSeen = step_;
    pairs_.emplace(key, p);
    // A contact brings its point, normal and velocities along; the fields that identify the pair
    // are filled in here.
    Event e = contact ? *contact : Event{};
    e.kind = trigger ? Kind::TriggerEnter : Kind::CollisionEnter;
    e.key = key;
    e.a = p.a;
    e.b = p.b;
    e.serial = p.serial;
    events_.push_back(e);
}

// Collects the colliders overlapping each trigger and reports them to touch(). Pairs with a
// triangle mesh go through Bullet's contact test, all others through the remembered convex test.
void ContactTracker::findTriggerPairs(PhysicsScene& scene) {
    btDiscreteDynamicsWorld& world = scene.bullet();
    std::vector<const btCollisionObject*> candidates;
    std::vector<ColliderSlot*> found;
    for (ColliderSlot* trigger : scene.triggerObjects()) {
        ColliderSlot& t = *trigger;
        const btCollisionObject* self = t.object.get();
        const btCollisionShape* shape = self->getCollisionShape();
        const btTransform& pose = self->getWorldTransform();
        btVector3 lo, hi;
        // Bounds are worked out from the current pose, not taken from those the broadphase has
        // stored.
        shape->getAabb(pose, lo, hi);
        candidatesFor(scene, t, lo, hi, candidates);
        found.clear();
        for (const btCollisionObject* o : candidates) {
            if (hasMesh(shape) || hasMesh(o->getCollisionShape())) {
                MeshOverlaps overlaps(scene, self);
                world.contactPairTest(const_cast<btCollisionObject*>(self), const_cast<btCollisionObject*>(o),
                                      overlaps);
                found.insert(found.end(), overlaps.found.begin(), overlaps.found.end());
                continue;
            }
            // With meshes handled above, the trigger's own shape has to be a single convex shape
            // for this cast to hold; only the other side may be a compound.
            const auto* a = static_cast<const btConvexShape*>(shape);
            if (!o->getCollisionShape()->isCompound()) {
                ColliderSlot* s = scene.colliderAt(o, -1, -1);
                if (s && convexTouching(self, a, pose, o, -1, static_cast<const btConvexShape*>(o->getCollisionShape()),
                                        o->getWorldTransform()))
                    found.push_back(s);
                continue;
            }
            const auto* compound = static_cast<const btCompoundShape*>(o->getCollisionShape());
            // Children of a compound can stand for different colliders, so each is tested alone
            // and mapped back to its collider by its index.
            for (int i = 0; i < compound->getNumChildShapes(); ++i) {
                const auto* child = static_cast<const btConvexShape*>(compound->getChildShape(i));
                const btTransform childPose = o->getWorldTransform() * compound->getChildTransform(i);
                btVector3 clo, chi;
                child->getAabb(childPose, clo, chi);
                // The cheap bounds check comes first, so children out of reach cost no GJK run and
                // get no memo entry.
                if (!aabbsMeet(lo, hi, clo, chi) || !convexTouching(self, a, pose, o, i, child, childPose)) continue;
                if (ColliderSlot* s = scene.colliderAt(o, -1, i)) found.push_back(s);
            }
        }
        // Sorting by serial makes the order of calls independent of memory addresses and of the
        // order of the candidates. It also puts repeats side by side, as std::unique needs.
        std::sort(found.begin(), found.end(),
                  [](const ColliderSlot* x, const ColliderSlot* y) { return x->serial < y->serial; });
        found.erase(std::unique(found.begin(), found.end()), found.end());
        for (ColliderSlot* other : found)
            if (other != &t && !PhysicsScene::sameOwner(t, *other)) touch(t, *other, true, nullptr);
    }
    // Pairs no longer near each other are forgotten, and triggers gone or moving.
    for (auto it = touchMemo_.begin(); it != touchMemo_.end();)
        it = it->second.usedIn == step_ ? std::next(it) : touchMemo_.erase(it);
    // Keys are raw object addresses, so an entry stays only while each step uses it; one skipped
    // step drops it.
    for (auto it = fixedNear_.begin(); it != fixedNear_.end();)
        it = it->second.usedIn == step_ ? std::next(it) : fixedNear_.erase(it);
}

// A trigger without a body keeps its list of fixed neighbours between steps, while moving things
// are added afresh each time. For a zone standing still among unchanged scenery this saves the
// broadphase query from the second step on.
void ContactTracker::candidatesFor(PhysicsScene& scene, const ColliderSlot& t, const btVector3& lo,
                                   const btVector3& hi, std::vector<const btCollisionObject*>& out) {
    const btCollisionObject* self = t.object.get();
    const auto broadphase = [&] {
        Candidates all;
        all.self = self;
        scene.bullet().getBroadphase()->aabbTest(lo, hi, all);
        return std::move(all.objects);
    };
    if (t.owner) {  // a trigger riding on a body: ask the broadphase
        out = broadphase();
        return;
    }
    // The fixed objects near it change only when they or the trigger do.
    auto [it, fresh] = fixedNear_.try_emplace(self);
    FixedNear& near = it->second;
    near.usedIn = step_;
    // The bounds are compared exactly, so even the smallest move or resize asks the broadphase
    // again.
    if (fresh || near.fixedVersion != scene.fixedVersion() || near.lo != lo || near.hi != hi) {
        near.objects.clear();
        for (const btCollisionObject* o : broadphase()) {
            const auto* slot = static_cast<const PhysicsSlot*>(o->getUserPointer());
            const bool fixed = slot && slot->kind == PhysicsSlot::Kind::Collider &&
                               !static_cast<const ColliderSlot*>(slot)->owner;
            // Bodies are kept out of the stored list: they move without changing fixedVersion, and
            // would be stale there and listed twice after the loop below.
            if (fixed) near.objects.push_back(o);
        }
        near.lo = lo;
        near.hi = hi;
        near.fixedVersion = scene.fixedVersion();
    }
    out = near.objects;
    // The bodies, and the triggers they carry, by their bounds where they are now.
    const auto consider = [&](const btCollisionObject* o) {
        // An object without a broadphase handle is not in the world at the moment and cannot be
        // met.
        if (!o->getBroadphaseHandle() || !o->getCollisionShape() || o == self) return;
        btVector3 olo, ohi;
        o->getCollisionShape()->getAabb(o->getWorldTransform(), olo, ohi);
        if (aabbsMeet(lo, hi, olo, ohi)) out.push_back(o);
    };
    for (const auto& b : scene.bodies()) {
        if (b->body && b->inWorld) consider(b->body.get());
        for (const ColliderSlot* carried : b->triggers)
            if (carried->object) consider(carried->object.get());
    }
}

// Answers from the memo when nothing about the two shapes has changed, and otherwise runs
// convexTouch() and stores the result with the step number.
bool ContactTracker::convexTouching(const btCollisionObject* self, const btConvexShape* a, const btTransform& ta,
                                    const btCollisionObject* other, int part, const btConvexShape* b,
                                    const btTransform& tb) {
    // The addresses alone do not prove the shapes are unchanged: a shape can be resized in place,
    // or another can be allocated where one was freed. Types and bounds are therefore compared
    // too.
    btVector3 loA, hiA, loB, hiB;
    a->getAabb(ta, loA, hiA);
    b->getAabb(tb, loB, hiB);
    const int typeA = a->getShapeType(), typeB = b->getShapeType();
    auto [it, fresh] = touchMemo_.try_emplace(MemoKey{self, other, part});
    Memo& m = it->second;
    // The same two shapes where they were, as large as they were: the same answer.
    if (!fresh && m.a == a && m.b == b && m.typeA == typeA && m.typeB == typeB && m.ta == ta && m.tb == tb &&
        m.loA == loA && m.hiA == hiA && m.loB == loB && m.hiB == hiB) {
        // Without this mark the entry would be dropped at the end of findTriggerPairs().
        m.usedIn = step_;
        return m.touching;
    }
    m = Memo{a, b, typeA, typeB, ta, tb, loA, hiA, loB, hiB, convexTouch(a, ta, b, tb), step_};
    return m.touching;
}

// Reads the contact points Bullet holds after the step. Each point is resolved to its own
// colliders, since one manifold between two bodies can cover several collider pairs.
void ContactTracker::findSolidPairs(PhysicsScene& scene) {
    btDispatcher& dispatcher = *scene.bullet().getDispatcher();
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        const int n = m->getNumContacts();
        for (int j = 0; j < n; ++j) {
            const btManifoldPoint& cp = m->getContactPoint(j);
            ColliderSlot* a = scene.colliderAt(m->getBody0(), cp.m_partId0, cp.m_index0);
            ColliderSlot* b = scene.colliderAt(m->getBody1(), cp.m_partId1, cp.m_index1);
            if (!a || !b || a == b || a->trigger || b->trigger) continue;
            // A point 0.02 apart keeps a touching pair alive but starts none; one at 0.005 does
            // both. The gap between the two rules keeps a resting body from entering again and
            // again as its distance wavers.
            if (cp.getDistance() > kSolidTouch) {
                touch(*a, *b, false, nullptr);
                continue;
            }
            Event contact{};
            contact.point = toGlm((cp.getPositionWorldOnA() + cp.getPositionWorldOnB()) * 0.5f);
            contact.normalOnB = toGlm(cp.m_normalWorldOnB);
            // The velocity from before the step is used because the solver has already changed the
            // current one. A side without a body keeps zero.
            if (a->owner) contact.velocityA = toGlm(a->owner->preStepVelocity);
            if (b->owner) contact.velocityB = toGlm(b->owner->preStepVelocity);
            touch(*a, *b, false, &contact);
        }
    }
}

void ContactTracker::update(PhysicsScene& scene) {
    // Raised before the searches, so a lastSeen equal to step_ can only come from this update.
    ++step_;
    events_.clear();
    findTriggerPairs(scene);
    findSolidPairs(scene);
    // Pairs not seen this step came apart; their exits go first.
    std::vector<Event> exits;
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        const Pair& p = it->second;
        if (p.lastSeen == step_) {
            ++it;
            continue;
        }
        // Solid pairs end without a call. A trigger pair whose enter never went out gets no exit
        // either.
        if (p.trigger && p.entered) exits.push_back({Kind::TriggerExit, it->first, p.a, p.b, p.serial});
        it = pairs_.erase(it);
    }
    // The hash map's order means nothing, so exits go out in the order the pairs began.
    std::sort(exits.begin(), exits.end(), [](const Event& x, const Event& y) { return x.serial < y.serial; });
    std::vector<Event> events = std::move(exits);
    events.insert(events.end(), events_.begin(), events_.end());
    // Game code runs from the local list, with the member already empty.
    events_.clear();
    dispatch(events);
}

// Pairs are erased before any handler runs, so enter and stay events still waiting for them in an
// outer dispatch() are skipped. The collider's handle must still resolve at this point, or
// deliver() reaches neither side. With `quiet` the pairs still go, only the calls are left out.
void ContactTracker::colliderLeaving(Collider& c, bool quiet) {
    const std::uint64_t id = c.instanceId();
    std::vector<Event> exits;
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        if (it->first.lo != id && it->first.hi != id) {
            ++it;
            continue;
        }
        const Pair& p = it->second;
        if (p.trigger && p.entered) exits.push_back({Kind::TriggerExit, it->first, p.a, p.b, p.serial});
        it = pairs_.erase(it);
    }
    if (quiet || exits.empty()) return;
    std::sort(exits.begin(), exits.end(), [](const Event& x, const Event& y) { return x.serial < y.serial; });
    dispatch(exits);
}

void ContactTracker::dispatch(std::vector<Event>& events) {
    for (const Event& e : events) {
        // An exit's pair has already been erased, so only the other kinds can be checked against
        // the table.
        if (e.kind != Kind::TriggerExit) {
            auto it = pairs_.find(e.key);
            if (it == pairs_.end()) continue;  // ended by an earlier call
            // Set before the handlers run: if one of them disables the collider, colliderLeaving()
            // then sees an entered pair and sends the exit.
            if (e.kind == Kind::TriggerEnter) it->second.entered = true;
        }
        deliver(e, true);
        deliver(e, false);
    }
}

void ContactTracker::deliver(const Event& e, bool sideA) {
    const Handle<Collider>& selfHandle = sideA ? e.a : e.b;
    const Handle<Collider>& otherHandle = sideA ? e.b : e.a;
    Collider* self = selfHandle.get();
    if (!self) return;
    const unsigned call = e.kind == Kind::TriggerEnter  ? kCallsTriggerEnter
                          : e.kind == Kind::TriggerStay ? kCallsTriggerStay
                          : e.kind == Kind::TriggerExit ? kCallsTriggerExit
                                                        : kCallsCollisionEnter;
    // The list is fixed before the first call, so components added by a handler do not hear this
    // event.
    const std::vector<Handle<Component>> receivers = receiversOf(*self, call);
    for (const Handle<Component>& h : receivers) {
        Component* c = h.get();
        // Checked anew for each receiver, because the handler before it may have destroyed or
        // disabled this one.
        if (!c || !c->isActiveAndEnabled() || !c->gameObject().activeInHierarchy()) continue;
        Collider* other = otherHandle.get();
        if (!other) return;
        // An earlier receiver may have ended the pair; the remaining ones then hear nothing of it.
        if (e.kind != Kind::TriggerExit && !pairs_.contains(e.key)) return;
        switch (e.kind) {
            case Kind::TriggerEnter: guardedCall(*c, "OnTriggerEnter", [&] { c->OnTriggerEnter(*other); }); break;
            case Kind::TriggerStay: guardedCall(*c, "OnTriggerStay", [&] { c->OnTriggerStay(*other); }); break;
            case Kind::TriggerExit: guardedCall(*c, "OnTriggerExit", [&] { c->OnTriggerExit(*other); }); break;
            case Kind::CollisionEnter: {
                Collision collision;
                collision.collider = other;
                collision.rigidbody = other->attachedRigidbody();
                collision.point = e.point;
                // The stored normal points from b towards a, which is already "from the other
                // towards this one" for side a; side b needs it reversed.
                collision.normal = sideA ? e.normalOnB : -e.normalOnB;
                // If a moves at (2, 0, 0) into a static b, a hears (-2, 0, 0) and b hears (2, 0,
                // 0).
                collision.relativeVelocity = sideA ? e.velocityB - e.velocityA : e.velocityA - e.velocityB;
                guardedCall(*c, "OnCollisionEnter", [&] { c->OnCollisionEnter(collision); });
                break;
            }
        }
    }
}

}  // namespace engine
