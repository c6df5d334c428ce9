/*
 * Mirrors registered colliders and bodies into a Bullet world and carries the simulated poses back
 * to their transforms. A solid collider with a body above it becomes a child of that body's
 * compound shape, while static colliders and triggers get collision objects of their own. A step
 * first syncs changes made by game code, then applies drag and gathered forces, runs Bullet,
 * writes poses back and updates the contacts. Version numbers kept in the slots tell moves by game
 * code from poses written here. Bullet holds raw pointers into the slots, so a shape must be
 * detached before it is rebuilt or freed.
 */
#include "engine/physics/PhysicsScene.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

// Broadphase groups: dynamic bodies meet everything solid; kinematic bodies
// and static colliders meet only dynamic bodies; triggers take no part in
// Bullet's own pairing (their overlaps are asked for after the step).
constexpr int kDynamicGroup = btBroadphaseProxy::DefaultFilter;
constexpr int kStaticGroup = btBroadphaseProxy::StaticFilter;
constexpr int kKinematicGroup = btBroadphaseProxy::KinematicFilter;
constexpr int kTriggerGroup = btBroadphaseProxy::SensorTrigger;
constexpr int kDynamicMask = btBroadphaseProxy::AllFilter;
// The xor clears the static and kinematic bits from the all-ones filter. Bullet pairs two objects
// when each one's mask contains the other's group, so a static and a kinematic object reject each
// other.
constexpr int kFixedMask = btBroadphaseProxy::AllFilter ^ (kStaticGroup | kKinematicGroup);

// A compound child moved less than this is left alone.
constexpr float kPlacementSlack = 1e-5f;
// Bodies slower than this for two seconds fall asleep.
constexpr btScalar kSleepLinear = 0.1f;
constexpr btScalar kSleepAngular = 0.1f;

// The absolute dot product makes q and -q equal, as both stand for the same rotation. The limit of
// 1e-6 lets through a turn of about 0.0028 rad (0.16 degrees), since the dot product is the cosine
// of half the angle.
bool sameTransform(const btTransform& a, const btTransform& b) {
    const btVector3 d = a.getOrigin() - b.getOrigin();
    if (d.length2() > kPlacementSlack * kPlacementSlack) return false;
    const btQuaternion qa = a.getRotation(), qb = b.getRotation();
    return 1.0f - std::abs(qa.dot(qb)) < 1e-6f;
}

btTransform offsetBy(const btVector3& offset) { return btTransform(btQuaternion::getIdentity(), offset); }

// Zero must be refused because Bullet takes a mass of 0 to mean an immovable body. On an unusable
// value addBody falls back to 1, while applySettings keeps the last mass in use.
bool usableMass(float m) { return std::isfinite(m) && m > 0.0f; }
bool usableDrag(float d) { return std::isfinite(d) && d >= 0.0f; }

}  // namespace

// Scale is left out, since a btTransform here carries rotation and position; buildShape puts the
// scale into the shape instead.
btTransform poseOf(const Transform& t) { return btTransform(toBt(t.rotation()), toBt(t.position())); }

void writePose(Transform& t, const btTransform& pose) {
    t.setPositionAndRotation(toGlm(pose.getOrigin()), toGlm(pose.getRotation()));
}

namespace {

// Bullet keeps pools for its contact manifolds and pair algorithms, 4,096 of
// each by default, written through when the world is made (about 5 MB).
// A scene of ours has a few dozen pairs in contact at once; past the pool,
// Bullet allocates from the heap.
btDefaultCollisionConstructionInfo poolSizes() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 256;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
}

}  // namespace

// The world keeps raw pointers to the four objects made before it. They are declared ahead of
// world_ in the class, so they are built first and destroyed after it; keep that order.
PhysicsScene::PhysicsScene()
    : config_(std::make_unique<btDefaultCollisionConfiguration>(poolSizes())),
      dispatcher_(std::make_unique<btCollisionDispatcher>(config_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       config_.get())) {
    world_->setGravity(toBt(gravity_));
    // Static objects are kept up to date by us when they move.
    world_->setForceUpdateAllAabbs(false);
}

PhysicsScene::~PhysicsScene() {
    // Components normally leave before the world goes; whatever is still
    // here only loses its Bullet side.
    for (auto& s : colliders_)
        if (s->object) world_->removeCollisionObject(s->object.get());
    for (auto& b : bodies_)
        if (b->inWorld) world_->removeRigidBody(b->body.get());
    // The compound is declared after the body in BodySlot and so is destroyed first; clearing the
    // pointer keeps the body from referring to a freed shape.
    for (auto& b : bodies_) b->body->setCollisionShape(nullptr);
    // Bodies go before colliders because their compounds point at shapes owned by the collider
    // slots.
    bodies_.clear();
    triggerObjects_.clear();
    colliders_.clear();
}

// ------------------------------------------------------------- ownership

Rigidbody* PhysicsScene::nearestRegisteredBody(const Transform& t) {
    // The walk starts at the object itself and goes up to the root. A Rigidbody without a slot is
    // passed over, so its colliders fall to the next registered body above.
    for (const Transform* at = &t; at; at = at->parent())
        for (const auto& comp : at->gameObject().components())
            if (auto* rb = dynamic_cast<Rigidbody*>(comp.get()); rb && rb->slot_) return rb;
    return nullptr;
}

BodySlot* PhysicsScene::ownerFor(const Transform& t) const {
    Rigidbody* rb = nearestRegisteredBody(t);
    return rb ? rb->slot_ : nullptr;
}

// With a body on either side, both must have the same one, so a static collider and a body's
// collider give false. Two static colliders count as one owner when they sit on the same object.
bool PhysicsScene::sameOwner(const ColliderSlot& a, const ColliderSlot& b) {
    if (a.owner || b.owner) return a.owner == b.owner;
    return &a.collider->gameObject() == &b.collider->gameObject();
}

// The texts already logged live in the slot: a problem that goes away and returns stays silent,
// but registering the component again starts with an empty list.
template <typename Slot>
void PhysicsScene::report(Slot& s, const Component& c, const std::vector<std::string>& problems) {
    for (const std::string& p : problems) {
        if (std::find(s.reported.begin(), s.reported.end(), p) != s.reported.end()) continue;
        s.reported.push_back(p);
        Log::warningf("{} on '{}': {}", c.typeName(), c.gameObject().path(), p);
    }
}

// ------------------------------------------------------------- colliders

void PhysicsScene::addCollider(Collider& c) {
    if (c.slot_) return;
    auto owned = std::make_unique<ColliderSlot>();
    ColliderSlot& s = *owned;
    s.collider = &c;
    s.transform = &c.transform();
    s.serial = nextSerial_++;
    c.slot_ = &s;
    colliders_.push_back(std::move(owned));
    membersChanged_ = true;
    s.seenVersion = c.transform().version();
    BodySlot* owner = ownerFor(c.transform());
    // The shape has to exist before attach, which reads the trigger flag, the offset and whether
    // anything was built.
    buildShape(s, owner != nullptr);
    attach(s, owner);
}

void PhysicsScene::removeCollider(Collider& c) {
    ColliderSlot* s = c.slot_;
    if (!s || s->leaving) return;
    // If a handler run by the exits below removes this collider again, the flag makes that inner
    // call return at once.
    s->leaving = true;
    membersChanged_ = true;
    // The exits go out while the collider is still whole and in place.
    contacts_.colliderLeaving(c, quiet_);
    // Bullet and the owner's compound must let go of the shape before the slot that owns it is
    // erased.
    detach(*s);
    c.slot_ = nullptr;
    std::erase_if(colliders_, [s](const auto& p) { return p.get() == s; });
}

void PhysicsScene::buildShape(ColliderSlot& s, bool attachedToBody) {
    Collider& c = *s.collider;
    report(s, c, c.validate());
    s.desc = c.shape();
    s.trigger = c.isTrigger;
    s.scale = usableScale(s.transform->lossyScale());
    // Bullet does not support moving concave triangle meshes, so a mesh under a body is built as a
    // hull. The flag is also set for triggers and for meshes already marked convex, which get no
    // warning.
    s.hull = attachedToBody && s.desc.kind == ColliderShape::Kind::Mesh;
    if (s.hull && !s.desc.convex && !s.trigger) report(s, c, {"a mesh collider on a body is used as its convex hull"});
    s.shape = buildBulletShape(s.desc, s.scale, s.hull);
    // The slot is held by a unique_ptr, so its address stays valid when colliders_ grows.
    if (s.shape->shape) s.shape->shape->setUserPointer(&s);
}

// Compares the live collider with the values buildShape stored. The scale is compared exactly and
// only after a move, so even a tiny change of scale leads to a rebuild.
bool PhysicsScene::shapeOutdated(const ColliderSlot& s, bool moved) const {
    const Collider& c = *s.collider;
    if (c.isTrigger != s.trigger) return true;
    if (moved && usableScale(s.transform->lossyScale()) != s.scale) return true;
    if ((s.owner != nullptr && s.desc.kind == ColliderShape::Kind::Mesh) != s.hull) return true;
    return !c.shapeMatches(s.desc);
}

// Takes the slot out of Bullet and away from its owner, but keeps the built shape. A slot with
// neither object nor owner passes through unchanged, which lets attach begin with this call.
void PhysicsScene::detach(ColliderSlot& s) {
    if (s.object) {
        if (!s.owner) ++fixedVersion_;
        std::erase(triggerObjects_, &s);
        world_->removeCollisionObject(s.object.get());
        s.object.reset();
    }
    if (BodySlot* b = s.owner) {
        std::erase(b->triggers, &s);
        // The size tells whether the slot was a solid. Removing a trigger leaves the compound as
        // it is, so the body need not be rebuilt.
        const auto before = b->solids.size();
        std::erase(b->solids, &s);
        if (b->solids.size() != before) rebuildBody(*b);
    }
    s.owner = nullptr;
}

// Expects buildShape to have run. A solid with an owner joins the compound and gets no object; a
// trigger gets its own object even under a body; a solid without an owner becomes a static object.
void PhysicsScene::attach(ColliderSlot& s, BodySlot* owner) {
    detach(s);
    s.owner = owner;
    if (!s.built()) return;  // nothing to collide with; kept for its owner only
    if (owner && !s.trigger) {
        s.local = localInBody(s, *owner);
        owner->solids.push_back(&s);
        rebuildBody(*owner);
        return;
    }
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(s.shape->shape.get());
    // Bullet stores a void pointer, so it is converted to the common base first. Whoever reads it
    // casts back to PhysicsSlot and checks the kind before going further.
    object->setUserPointer(static_cast<PhysicsSlot*>(&s));
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (s.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object->setCollisionFlags(flags);
    object->setWorldTransform(colliderWorldPose(s));
    s.object = std::move(object);
    if (s.trigger)
        world_->addCollisionObject(s.object.get(), kTriggerGroup, 0);
    else
        world_->addCollisionObject(s.object.get(), kStaticGroup, kFixedMask);
    // A static solid need not be looked at again unless it moves. A trigger
    // stays awake: Bullet makes no contacts between two sleeping objects,
    // and a sleeping body in a zone must still be found.
    if (s.trigger) {
        s.object->forceActivationState(DISABLE_DEACTIVATION);
        // Inserts before the first larger serial: with 2, 5 and 9 in the list, serial 7 goes in
        // front of 9. A trigger that is detached and attached again thus returns to its place in
        // the order.
        const auto later = std::find_if(triggerObjects_.begin(), triggerObjects_.end(),
                                        [&](const ColliderSlot* t) { return t->serial > s.serial; });
        triggerObjects_.insert(later, &s);
    } else {
        s.object->setActivationState(ISLAND_SLEEPING);
    }
    if (owner)
        owner->triggers.push_back(&s);
    else
        ++fixedVersion_;
}

// The offset is multiplied on the right, so it turns with the object. For an object at the origin
// rolled 90 degrees about z, an offset of (0, 1, 0) ends up at (-1, 0, 0).
btTransform PhysicsScene::colliderWorldPose(const ColliderSlot& s) const {
    return poseOf(*s.transform) * offsetBy(s.shape ? s.shape->offset : btVector3(0, 0, 0));
}

// Expresses the collider's pose in the body's frame: with an unrotated body at (10, 0, 0) and the
// collider at (12, 1, 0), the local position is (2, 1, 0). On the same object the result is an
// exact identity, free of rounding.
btTransform PhysicsScene::localInBody(const ColliderSlot& s, const BodySlot& b) const {
    const Transform& ct = *s.transform;
    const Transform& bt = *b.transform;
    if (&ct == &bt) return btTransform::getIdentity();
    return poseOf(bt).inverse() * poseOf(ct);
}

void PhysicsScene::placeCollider(ColliderSlot& s) {
    if (s.object) {
        s.object->setWorldTransform(colliderWorldPose(s));
        // Bullet's step skips the bounds of inactive objects here, so a moved static collider
        // would keep its old place in the broadphase.
        world_->updateSingleAabb(s.object.get());
        if (!s.owner) ++fixedVersion_;
        return;
    }
    BodySlot* b = s.owner;
    if (!b || !s.built()) return;
    const btTransform local = localInBody(s, *b);
    // When body and collider moved together their relative pose is unchanged, and the compound and
    // the body's sleep are left alone.
    if (sameTransform(local, s.local)) return;
    s.local = local;
    const auto it = std::find(b->solids.begin(), b->solids.end(), &s);
    if (it == b->solids.end()) return;
    // The position in solids is the child index, because rebuildBody adds the children in that
    // order.
    b->compound->updateChildTransform(static_cast<int>(it - b->solids.begin()), local * offsetBy(s.shape->offset));
    updateMass(*b);
    b->body->activate();
}

// ---------------------------------------------------------------- bodies

void PhysicsScene::addBody(Rigidbody& rb) {
    if (rb.slot_) return;
    auto owned = std::make_unique<BodySlot>();
    BodySlot& b = *owned;
    b.rb = &rb;
    b.transform = &rb.transform();
    b.scene = this;
    b.compound = std::make_unique<btCompoundShape>();
    // Mass and inertia are placeholders until rebuildBody at the end sets the real ones. There is
    // no motion state, so poses are read from and written to the body directly.
    btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, b.compound.get(), btVector3(1, 1, 1));
    b.body = std::make_unique<btRigidBody>(info);
    b.body->setUserPointer(static_cast<PhysicsSlot*>(&b));
    // Without this flag Bullet would overwrite the body's own gravity when it is added to the
    // world, and useGravity = false would have no effect.
    b.body->setFlags(b.body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    b.body->setSleepingThresholds(kSleepLinear, kSleepAngular);
    const btTransform pose = poseOf(rb.transform());
    b.body->setWorldTransform(pose);
    // Bullet derives a kinematic body's velocity from the difference between this pose and the
    // current one, so both must start equal.
    b.body->setInterpolationWorldTransform(pose);
    b.seenVersion = b.transform->version();

    report(b, rb, rb.validate());
    b.mass = usableMass(rb.mass_) ? rb.mass_.value() : 1.0f;
    b.drag = usableDrag(rb.drag_) ? rb.drag_.value() : 0.0f;
    b.angularDrag = usableDrag(rb.angularDrag_) ? rb.angularDrag_.value() : 0.05f;
    b.useGravity = rb.useGravity_;
    b.kinematic = rb.isKinematic_;
    b.constraints = rb.constraints_ & RigidbodyConstraints::FreezeAll;
    int kinematicFlag = b.kinematic ? btCollisionObject::CF_KINEMATIC_OBJECT : 0;
    b.body->setCollisionFlags(b.body->getCollisionFlags() | kinematicFlag);
    const int c = b.constraints;
    // A factor of 0 cancels forces and impulses along that world axis: FreezePositionY alone gives
    // (1, 0, 1).
    b.body->setLinearFactor(btVector3(c & RigidbodyConstraints::FreezePositionX ? 0 : 1,
                                      c & RigidbodyConstraints::FreezePositionY ? 0 : 1,
                                      c & RigidbodyConstraints::FreezePositionZ ? 0 : 1));
    b.body->setAngularFactor(btVector3(c & RigidbodyConstraints::FreezeRotationX ? 0 : 1,
                                       c & RigidbodyConstraints::FreezeRotationY ? 0 : 1,
                                       c & RigidbodyConstraints::FreezeRotationZ ? 0 : 1));

    // Must come before the loop below, as ownerFor finds only bodies whose slot is set.
    rb.slot_ = &b;
    bodies_.push_back(std::move(owned));
    membersChanged_ = true;

    // Colliders already in place on this object or below now belong to it.
    for (Collider* c2 : rb.gameObject().GetComponentsInChildren<Collider>()) {
        ColliderSlot* s = c2->slot_;
        if (!s) continue;
        BodySlot* want = ownerFor(c2->transform());
        // A collider with a nearer body of its own keeps it, since ownerFor returns the nearest
        // one.
        if (want == s->owner) continue;
        detach(*s);
        if ((want != nullptr && s->desc.kind == ColliderShape::Kind::Mesh) != s->hull) buildShape(*s, want != nullptr);
        attach(*s, want);
    }
    // Needed even when no solid was attached: this call is what puts a body without colliders into
    // the world.
    rebuildBody(b);
}

void PhysicsScene::removeBody(Rigidbody& rb) {
    BodySlot* b = rb.slot_;
    if (!b) return;
    // Cleared first, so that the ownerFor calls below pass over this body.
    rb.slot_ = nullptr;
    membersChanged_ = true;
    removeFromWorld(*b);
    // With the lists emptied here and the owner cleared in the loop, detach does not rebuild the
    // departing body and put it back into the world.
    b->solids.clear();
    b->triggers.clear();
    // Its colliders go to the next body up, or become static.
    for (auto& s : colliders_) {
        if (s->owner != b) continue;
        s->owner = nullptr;
        detach(*s);
        BodySlot* want = ownerFor(*s->transform);
        if ((want != nullptr && s->desc.kind == ColliderShape::Kind::Mesh) != s->hull) buildShape(*s, want != nullptr);
        attach(*s, want);
    }
    b->body->setCollisionShape(nullptr);
    std::erase_if(bodies_, [b](const auto& p) { return p.get() == b; });
}

void PhysicsScene::removeFromWorld(BodySlot& b) {
    if (!b.inWorld) return;
    world_->removeRigidBody(b.body.get());
    b.inWorld = false;
}

void PhysicsScene::addToWorld(BodySlot& b) {
    if (b.inWorld) return;
    // Bullet takes group and mask when the body is added, so a change of kinematic state needs a
    // removal and a new add.
    if (b.kinematic)
        world_->addRigidBody(b.body.get(), kKinematicGroup, kFixedMask);
    else
        world_->addRigidBody(b.body.get(), kDynamicGroup, kDynamicMask);
    b.inWorld = true;
    if (b.kinematic)
        b.body->forceActivationState(DISABLE_DEACTIVATION);
    else
        b.body->activate(true);
}

// Makes a new compound from the current solids. The body leaves the world meanwhile, so that
// Bullet drops the pairs and contacts cached for the old shape.
void PhysicsScene::rebuildBody(BodySlot& b) {
    removeFromWorld(b);
    auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.solids.size()));
    for (ColliderSlot* s : b.solids)
        compound->addChildShape(s->local * offsetBy(s->shape->offset), s->shape->shape.get());
    // The body is pointed at the new compound before the next line frees the old one.
    b.body->setCollisionShape(compound.get());
    b.compound = std::move(compound);
    updateMass(b);
    addToWorld(b);
}

void PhysicsScene::updateMass(BodySlot& b) {
    if (b.kinematic) {
        b.body->setMassProps(0.0f, btVector3(0, 0, 0));
    } else {
        btVector3 inertia(0, 0, 0);
        if (b.solids.empty()) {
            // A cube of side 1 has m / 12 * (1 + 1) = m / 6 about each axis, so a mass of 3 gives
            // 0.5. A zero inertia would keep the body from turning.
            inertia = btVector3(1, 1, 1) * (b.mass / 6.0f);  // a unit cube's
        } else if (b.solids.size() == 1 &&
                   sameTransform(b.compound->getChildTransform(0), btTransform::getIdentity())) {
            // A compound takes its inertia from its bounding box, so a lone centred shape is asked
            // directly. For a sphere of mass 5 and radius 1 that gives 2 instead of about 3.33.
            b.solids[0]->shape->shape->calculateLocalInertia(b.mass, inertia);
        } else {
            b.compound->calculateLocalInertia(b.mass, inertia);
        }
        b.body->setMassProps(b.mass, inertia);
    }
    b.body->updateInertiaTensor();
    // Bullet stores gravity as a force, the acceleration times the mass at the time of the call,
    // so it is set again after the mass.
    updateGravity(b);
}

void PhysicsScene::updateGravity(BodySlot& b) {
    b.body->setGravity(b.useGravity && !b.kinematic ? toBt(gravity_) : btVector3(0, 0, 0));
}

void PhysicsScene::setGravity(const glm::vec3& g) {
    gravity_ = g;
    world_->setGravity(toBt(g));
    for (auto& b : bodies_) {
        updateGravity(*b);
        // A sleeping body would not respond to the new gravity until something else woke it.
        if (b->useGravity && !b->kinematic) b->body->activate();
    }
}

// Moves the body without touching its velocity, and drops a pending move target, which would
// otherwise pull a kinematic body away from the new pose.
void PhysicsScene::teleportFromTransform(BodySlot& b) {
    const btTransform pose = poseOf(*b.transform);
    b.body->setWorldTransform(pose);
    b.body->setInterpolationWorldTransform(pose);
    b.hasMoveTarget = false;
    if (b.inWorld) world_->updateSingleAabb(b.body.get());
    if (!b.kinematic) b.body->activate();
}

void PhysicsScene::applySettings(BodySlot& b) {
    Rigidbody& rb = *b.rb;
    if (rb.isKinematic_ != b.kinematic) {
        // Switching keeps the pose (the transform's, if game code moved it)
        // and starts from rest.
        if (b.transform->version() != b.seenVersion) {
            b.seenVersion = b.transform->version();
            teleportFromTransform(b);
        }
        removeFromWorld(b);
        b.kinematic = rb.isKinematic_;
        int flags = b.body->getCollisionFlags();
        flags = b.kinematic ? flags | btCollisionObject::CF_KINEMATIC_OBJECT
                            : flags & ~btCollisionObject::CF_KINEMATIC_OBJECT;
        b.body->setCollisionFlags(flags);
        b.body->setLinearVelocity(btVector3(0, 0, 0));
        b.body->setAngularVelocity(btVector3(0, 0, 0));
        b.body->clearForces();
        b.force = b.torque = btVector3(0, 0, 0);
        b.hasMoveTarget = false;
        b.body->setInterpolationWorldTransform(b.body->getWorldTransform());
        // Leaving DISABLE_DEACTIVATION takes the forced call; the plain setter ignores a change
        // from that state, and the body could then never sleep.
        if (!b.kinematic) b.body->forceActivationState(ACTIVE_TAG);
        updateMass(b);
        addToWorld(b);
    }
    const float mass = usableMass(rb.mass_) ? rb.mass_.value() : b.mass;
    if (mass != b.mass) {
        b.mass = mass;
        updateMass(b);
    }
    if (rb.useGravity_ != b.useGravity) {
        b.useGravity = rb.useGravity_;
        updateGravity(b);
        b.body->activate();
    }
    // Drag needs no call to Bullet, as applyForcesAndDamping reads these values at each step. An
    // unusable value leaves the previous one in force.
    if (usableDrag(rb.drag_)) b.drag = rb.drag_;
    if (usableDrag(rb.angularDrag_)) b.angularDrag = rb.angularDrag_;
    const int c = rb.constraints_ & RigidbodyConstraints::FreezeAll;
    if (c != b.constraints) {
        b.constraints = c;
        b.body->setLinearFactor(btVector3(c & RigidbodyConstraints::FreezePositionX ? 0 : 1,
                                          c & RigidbodyConstraints::FreezePositionY ? 0 : 1,
                                          c & RigidbodyConstraints::FreezePositionZ ? 0 : 1));
        b.body->setAngularFactor(btVector3(c & RigidbodyConstraints::FreezeRotationX ? 0 : 1,
                                           c & RigidbodyConstraints::FreezeRotationY ? 0 : 1,
                                           c & RigidbodyConstraints::FreezeRotationZ ? 0 : 1));
    }
}

// ------------------------------------------------------------ stepping

void PhysicsScene::sync() {
    // A transform's version moves only with the global count (or when its
    // object is new, which came with a registration), and a collider's shape
    // and a body's settings only with a watched field's write.
    const std::uint64_t transforms = Transform::changeCount();
    const std::uint64_t fields = physicsfield::writeCount;
    const bool fieldsChanged = membersChanged_ || fields != syncedFields_;
    if (!fieldsChanged && transforms == syncedTransforms_) return;
    // Poses written by writeBack raise the global count too, so the next sync may go through the
    // loops, but the stored versions keep those poses from being taken for moves.
    syncedTransforms_ = transforms;
    syncedFields_ = fields;
    membersChanged_ = false;
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
        ColliderSlot& s = *colliders_[i];
        const std::uint64_t v = s.transform->version();
        const bool moved = v != s.seenVersion;
        if (!moved && !fieldsChanged) continue;
        s.seenVersion = v;
        BodySlot* owner = s.owner;
        // The owner is looked up again only after a move, so a new parent is noticed through the
        // transform's version.
        if (moved) owner = ownerFor(*s.transform);
        if (owner != s.owner || shapeOutdated(s, moved)) {
            // Detaching comes first, while s.owner is still the old body and its compound still
            // points at the shape that buildShape is about to free.
            detach(s);
            buildShape(s, owner != nullptr);
            attach(s, owner);
            continue;
        }
        if (moved) placeCollider(s);
    }
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
        BodySlot& b = *bodies_[i];
        if (fieldsChanged) applySettings(b);
        // Read after applySettings, which may already have teleported the body and stored this
        // version.
        const std::uint64_t v = b.transform->version();
        if (v != b.seenVersion) {
            b.seenVersion = v;
            teleportFromTransform(b);
        }
    }
}

void PhysicsScene::applyForcesAndDamping(BodySlot& b, float dt) {
    btRigidBody& body = *b.body;
    if (b.kinematic) {
        // The target is set before the step so that Bullet can work out a velocity from the change
        // of pose and push dynamic bodies with it.
        if (b.hasMoveTarget) body.setWorldTransform(b.moveTarget);
        return;
    }
    // Drag: the step scales velocity by 1 / (1 + drag * dt). Done here,
    // since Bullet's (1 - d)^dt form can't hold strong drag in a float.
    if ((b.drag > 0.0f || b.angularDrag > 0.0f) && body.isActive() && dt > 0.0f) {
        // With a velocity of 10, a drag of 2 and dt = 0.02 this gives 10 / 1.04, about 9.62. The
        // divisor is at least 1, so drag can slow a body but not reverse it.
        body.setLinearVelocity(body.getLinearVelocity() / (1.0f + b.drag * dt));
        body.setAngularVelocity(body.getAngularVelocity() / (1.0f + b.angularDrag * dt));
    }
    if (!b.force.isZero() || !b.torque.isZero()) {
        body.applyCentralForce(b.force);
        body.applyTorque(b.torque);
        body.activate();
        // Gathered forces act for one step; Bullet clears its own totals after stepping.
        b.force = b.torque = btVector3(0, 0, 0);
    }
    b.preStepVelocity = body.getLinearVelocity();
}

void PhysicsScene::step(float dt) {
    quiet_ = false;
    sync();
    for (auto& b : bodies_) applyForcesAndDamping(*b, dt);
    // Zero substeps selects Bullet's variable step: one step of exactly dt, with no time carried
    // over, and none when dt is 0.
    world_->stepSimulation(dt, 0, dt);
    // A kinematic body's velocity is known only once Bullet has compared its poses, so it is
    // recorded after the step.
    for (auto& b : bodies_)
        if (b->kinematic) b->preStepVelocity = b->body->getLinearVelocity();
    // Must precede the contact update, so that this sees the new poses and fresh bounds.
    writeBack();
    contacts_.update(*this);
}

void PhysicsScene::writeBack() {
    for (auto& b : bodies_) {
        if (b->kinematic) {
            if (!b->hasMoveTarget) continue;
            b->hasMoveTarget = false;
            writePose(*b->transform, b->moveTarget);
        } else if (b->body->isActive()) {
            // Sleeping bodies are skipped, which leaves their transform versions unchanged.
            writePose(*b->transform, b->body->getWorldTransform());
        }
    }
    // What we wrote is not a move by game code.
    for (auto& b : bodies_) {
        // A separate loop, so versions are read after every pose is written; writing one body can
        // also move another one below it.
        const std::uint64_t v = b->transform->version();
        if (v == b->seenVersion) continue;
        b->seenVersion = v;
        for (ColliderSlot* s : b->solids) s->seenVersion = s->transform->version();
        for (ColliderSlot* s : b->triggers) {
            s->seenVersion = s->transform->version();
            // A body's triggers are separate Bullet objects that the step does not carry along, so
            // they are moved here.
            placeCollider(*s);
        }
    }
    // Bullet's bounds are from before the motion; the overlap tests need now.
    world_->updateAabbs();
}

}  // namespace engine
