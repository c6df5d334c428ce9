/*
 * Each setting is kept in the component's own fields and passed on to the physics through slot_,
 * the scene's record of this body. While slot_ is null, setters only store their value, velocities
 * read as zero, and the pose comes from the transform. OnEnable asks the scene to add the body and
 * OnDisable asks it to remove the body. Forces and accelerations are summed in the slot, while
 * impulses and velocity changes alter the Bullet body at once.
 */
#include "engine/physics/Rigidbody.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/ShapeChecks.h"
#include "engine/platform/Log.h"
#include "engine/reflect/Reflect.h"

namespace engine {

namespace {

// The isfinite() test is there for infinity, which would pass the comparison with 0; NaN fails
// either way.
bool usableMass(float m) { return std::isfinite(m) && m > 0.0f; }
bool usableDrag(float d) { return std::isfinite(d) && d >= 0.0f; }

}  // namespace

// ------------------------------------------------------------- settings

void Rigidbody::setMass(float kilograms) {
    // The return comes before the field or the slot is touched, so a refused value leaves both as
    // they were.
    if (!usableMass(kilograms)) {
        Log::warningf("Rigidbody on '{}': mass {:g} refused (a body needs a mass above 0); it stays {:g} kg",
                      gameObject().path(), kilograms, mass_);
        return;
    }
    mass_ = kilograms;
    if (slot_) slot_->scene->applySettings(*slot_);
}

void Rigidbody::setDrag(float drag) {
    if (!usableDrag(drag)) {
        Log::warningf("Rigidbody on '{}': drag {:g} refused (drag is 0 or more); it stays {:g}", gameObject().path(),
                      drag, drag_);
        return;
    }
    drag_ = drag;
    if (slot_) slot_->scene->applySettings(*slot_);
}

void Rigidbody::setAngularDrag(float drag) {
    if (!usableDrag(drag)) {
        Log::warningf("Rigidbody on '{}': angular drag {:g} refused (drag is 0 or more); it stays {:g}",
                      gameObject().path(), drag, angularDrag_);
        return;
    }
    angularDrag_ = drag;
    if (slot_) slot_->scene->applySettings(*slot_);
}

void Rigidbody::setUseGravity(bool on) {
    useGravity_ = on;
    if (slot_) slot_->scene->applySettings(*slot_);
}

void Rigidbody::setIsKinematic(bool on) {
    isKinematic_ = on;
    if (slot_) slot_->scene->applySettings(*slot_);
}

void Rigidbody::setConstraints(int flags) {
    // Bits that name no axis are dropped: FreezeAll is 126, so 131 (128 + 2 + 1) is stored as 2.
    constraints_ = flags & RigidbodyConstraints::FreezeAll;
    if (slot_) slot_->scene->applySettings(*slot_);
}

// The fields are also registered by member pointer, so a value can arrive without passing a
// setter's check. Each field is tested on its own, so one call can report several problems.
std::vector<std::string> Rigidbody::validate() const {
    std::vector<std::string> problems;
    if (!usableMass(mass_)) problems.push_back(fmt::format("mass: {:g} is not above 0; 1 kg is used", mass_));
    if (!usableDrag(drag_)) problems.push_back(fmt::format("drag: {:g} is not 0 or more; 0 is used", drag_));
    if (!usableDrag(angularDrag_))
        problems.push_back(fmt::format("angularDrag: {:g} is not 0 or more; 0.05 is used", angularDrag_));
    // Finds bits outside 126. For example, 3 is 2 + 1, and the leftover 1 is reported.
    if (constraints_ & ~RigidbodyConstraints::FreezeAll)
        problems.push_back(fmt::format(
            "constraints: {} has flags that stand for no axis (2, 4, 8 freeze x, y, z position; 16, 32, 64 rotation)",
            constraints_));
    return problems;
}

// --------------------------------------------------------------- motion

glm::vec3 Rigidbody::velocity() const { return slot_ ? toGlm(slot_->body->getLinearVelocity()) : glm::vec3(0.0f); }

void Rigidbody::setVelocity(const glm::vec3& v) {
    if (!slot_ || slot_->kinematic) return;
    // The factor multiplies axis by axis, so a frozen axis with factor 0 gets no speed: (3, 4, 0)
    // with factor (1, 0, 1) becomes (3, 0, 0).
    slot_->body->setLinearVelocity(toBt(v) * slot_->body->getLinearFactor());
    // Bullet doesn't move a sleeping body, so it is woken for the new velocity to show.
    slot_->body->activate();
}

glm::vec3 Rigidbody::angularVelocity() const {
    return slot_ ? toGlm(slot_->body->getAngularVelocity()) : glm::vec3(0.0f);
}

void Rigidbody::setAngularVelocity(const glm::vec3& w) {
    if (!slot_ || slot_->kinematic) return;
    slot_->body->setAngularVelocity(toBt(w) * slot_->body->getAngularFactor());
    slot_->body->activate();
}

glm::vec3 Rigidbody::GetPointVelocity(const glm::vec3& worldPoint) const {
    if (!slot_) return glm::vec3(0.0f);
    const btRigidBody& body = *slot_->body;
    // Bullet wants the point as an offset from the body's origin in world axes, and adds the spin
    // crossed with it. A spin of (0, 0, 2) at offset (1, 0, 0) adds (0, 2, 0).
    return toGlm(body.getVelocityInLocalPoint(toBt(worldPoint) - body.getWorldTransform().getOrigin()));
}

glm::vec3 Rigidbody::position() const {
    if (!slot_) return transform().position();
    // A waiting move target wins over the body's present pose, so a read straight after
    // MovePosition gives the new place.
    if (slot_->hasMoveTarget) return toGlm(slot_->moveTarget.getOrigin());
    return toGlm(slot_->body->getWorldTransform().getOrigin());
}

glm::quat Rigidbody::rotation() const {
    if (!slot_) return transform().rotation();
    if (slot_->hasMoveTarget) return toGlm(slot_->moveTarget.getRotation());
    return toGlm(slot_->body->getWorldTransform().getRotation());
}

// --------------------------------------------------------------- forces

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    // One NaN or infinity would spoil the summed force for the calls that follow, so such input is
    // dropped here.
    if (!slot_ || slot_->kinematic || !shapecheck::finite(force)) return;
    btRigidBody& body = *slot_->body;
    const btVector3 f = toBt(force);
    switch (mode) {
        case ForceMode::Force: slot_->force += f; break;
        // Turned into a force by the mass: 3 m/s² on 2 kg adds 6 N.
        case ForceMode::Acceleration: slot_->force += f * slot_->mass; break;
        case ForceMode::Impulse:
            // An impulse changes speed by impulse / mass, so 10 N s on 2 kg adds 5 m/s, with
            // frozen axes masked out.
            body.setLinearVelocity(body.getLinearVelocity() + f * body.getLinearFactor() / slot_->mass);
            body.activate();
            break;
        case ForceMode::VelocityChange:
            body.setLinearVelocity(body.getLinearVelocity() + f * body.getLinearFactor());
            body.activate();
            break;
    }
}

void Rigidbody::AddRelativeForce(const glm::vec3& force, ForceMode mode) { AddForce(rotation() * force, mode); }

void Rigidbody::AddForceAtPosition(const glm::vec3& force, const glm::vec3& worldPoint, ForceMode mode) {
    if (!slot_ || slot_->kinematic) return;
    // As a force (or impulse) through the body's origin plus the turn it gives.
    glm::vec3 f = force;
    ForceMode asMode = mode;
    // AddTorque reads these two modes as angular changes, which would be wrong for a moment made
    // from a linear one. Scaling by mass first gives a true force or impulse: a VelocityChange of
    // 3 on 2 kg becomes an Impulse of 6, which AddForce divides back to 3.
    if (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange) {
        f *= slot_->mass;
        asMode = mode == ForceMode::Acceleration ? ForceMode::Force : ForceMode::Impulse;
    }
    AddForce(f, asMode);
    // The lever arm runs from the body's origin to the point: an arm of (1, 0, 0) and a force of
    // (0, 6, 0) give a torque of (0, 0, 6).
    AddTorque(glm::cross(worldPoint - position(), f), asMode);
}

void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) {
    if (!slot_ || slot_->kinematic || !shapecheck::finite(torque)) return;
    btRigidBody& body = *slot_->body;
    const btVector3 t = toBt(torque);
    switch (mode) {
        case ForceMode::Force: slot_->torque += t; break;
        case ForceMode::Acceleration: {
            // torque = I * alpha, with I in world axes.
            const btMatrix3x3& basis = body.getWorldTransform().getBasis();
            // Bullet keeps the inertia as three values along the body's own axes. The vector is
            // therefore turned into those axes (the transpose undoes the rotation), scaled axis by
            // axis, and turned back.
            const btVector3 local = basis.transpose() * t;
            slot_->torque += basis * (local * body.getLocalInertia());
            break;
        }
        case ForceMode::Impulse:
            // Bullet applies the inverse inertia and the angular factor inside this call, so
            // neither appears here.
            body.applyTorqueImpulse(t);
            body.activate();
            break;
        case ForceMode::VelocityChange:
            // This sets the spin directly, so the angular factor has to be applied by hand to keep
            // frozen axes still.
            body.setAngularVelocity(body.getAngularVelocity() + t * body.getAngularFactor());
            body.activate();
            break;
    }
}

void Rigidbody::AddRelativeTorque(const glm::vec3& torque, ForceMode mode) { AddTorque(rotation() * torque, mode); }

void Rigidbody::MovePosition(const glm::vec3& p) {
    if (!slot_) return;
    BodySlot& b = *slot_;
    if (b.kinematic) {
        // Only the first move starts from the body's pose. A later one edits the waiting target,
        // so MovePosition followed by MoveRotation keeps both.
        if (!b.hasMoveTarget) b.moveTarget = b.body->getWorldTransform();
        b.moveTarget.setOrigin(toBt(p));
        b.hasMoveTarget = true;
        return;
    }
    btTransform pose = b.body->getWorldTransform();
    pose.setOrigin(toBt(p));
    b.body->setWorldTransform(pose);
    // Bullet derives the pose it hands out between steps from this second transform; left alone,
    // it would still hold the old place.
    b.body->setInterpolationWorldTransform(pose);
    b.body->activate();
}

void Rigidbody::MoveRotation(const glm::quat& q) {
    if (!slot_) return;
    BodySlot& b = *slot_;
    // glm returns the identity for a zero quaternion, so that input gives no rotation instead of a
    // broken one.
    const btQuaternion rot = toBt(glm::normalize(q));
    if (b.kinematic) {
        if (!b.hasMoveTarget) b.moveTarget = b.body->getWorldTransform();
        b.moveTarget.setRotation(rot);
        b.hasMoveTarget = true;
        return;
    }
    btTransform pose = b.body->getWorldTransform();
    pose.setRotation(rot);
    b.body->setWorldTransform(pose);
    b.body->setInterpolationWorldTransform(pose);
    b.body->activate();
}

void Rigidbody::Sleep() {
    if (!slot_ || slot_->kinematic) return;
    btRigidBody& body = *slot_->body;
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
    // Forces still waiting for the next step are dropped too, or they would act on a body meant to
    // be at rest.
    slot_->force = slot_->torque = btVector3(0, 0, 0);
    // Bullet ignores this call on a body whose state is DISABLE_DEACTIVATION or
    // DISABLE_SIMULATION.
    body.setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    if (slot_ && !slot_->kinematic) slot_->body->activate(true);
}

bool Rigidbody::IsSleeping() const { return slot_ && !slot_->kinematic && !slot_->body->isActive(); }

// ------------------------------------------------------------- lifecycle

void Rigidbody::OnEnable() { world().system<PhysicsWorld>().scene().addBody(*this); }

void Rigidbody::OnDisable() {
    // A world with no PhysicsWorld has no scene to leave, so a null result is simply skipped.
    if (auto* physics = world().findSystem<PhysicsWorld>()) physics->scene().removeBody(*this);
}

// Registers the fields, which are private so that setters apply them.
struct RigidbodyFields {
    template <typename Builder>
    static void describe(Builder& t) {
        t.field("mass", &Rigidbody::mass_);
        t.field("drag", &Rigidbody::drag_);
        t.field("angularDrag", &Rigidbody::angularDrag_);
        t.field("useGravity", &Rigidbody::useGravity_);
        t.field("isKinematic", &Rigidbody::isKinematic_);
        t.field("constraints", &Rigidbody::constraints_);
        t.op("Sleep", &Rigidbody::Sleep);
        t.op("WakeUp", &Rigidbody::WakeUp);
    }
};

// The lambda goes through RigidbodyFields because that struct is the friend; the lambda itself
// could not name the private fields.
HR_REGISTER_TYPE(Rigidbody, [](auto& t) { RigidbodyFields::describe(t); });

}  // namespace engine
