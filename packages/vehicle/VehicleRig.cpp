/*
 * Puts a Bullet raycast vehicle on an existing body and ties it to the physics step. build() makes
 * the raycaster, the vehicle with its wheels, and an action that runs the caller's callback each
 * step. The rig never moves the suspension by itself: that callback has to call update(). World
 * and chassis are borrowed, so both must outlive the rig or its clear().
 */
#include "packages/vehicle/VehicleRig.h"

#include "engine/physics/BulletShapes.h"

#include "packages/Layer.h"

namespace packages {

namespace {

struct RayFilter : btCollisionWorld::ClosestRayResultCallback {
    RayFilter(const btVector3& from, const btVector3& to, const btCollisionObject* s)
        : ClosestRayResultCallback(from, to), self(s) {}
    const btCollisionObject* self;
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        // A ray that starts within the car's own body could otherwise take it for ground.
        if (object == self || !object->hasContactResponse()) return false;
        return ClosestRayResultCallback::needsCollision(proxy);
    }
};

}  // namespace

void* VehicleRaycaster::castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) {
    RayFilter ray(from, to, self_);
    world_.rayTest(from, to, ray);
    if (!ray.hasHit()) return nullptr;
    result.m_hitPointInWorld = ray.m_hitPointWorld;
    // A normal close to zero can't be normalized, so straight up stands in for it.
    result.m_hitNormalInWorld = ray.m_hitNormalWorld.fuzzyZero() ? btVector3(0, 1, 0) : ray.m_hitNormalWorld.normalized();
    // Bullet scales its ray, rest length plus radius, by this fraction. With 0.25 + 0.35 = 0.6 m
    // and a fraction of 0.75 the hit is 0.45 m down, which leaves 0.1 m of suspension.
    result.m_distFraction = ray.m_closestHitFraction;
    return const_cast<btCollisionObject*>(ray.m_collisionObject);
}

// Runs the vehicle inside the physics step.
struct VehicleRig::Stepper : btActionInterface {
    std::function<void(float)> step;
    void updateAction(btCollisionWorld*, btScalar dt) override { step(dt); }
    void debugDraw(btIDebugDraw*) override {}
};

VehicleRig::VehicleRig() = default;
VehicleRig::~VehicleRig() { clear(); }

void VehicleRig::build(btDiscreteDynamicsWorld& world, btRigidBody& chassis, const std::vector<WheelRigSpec>& wheels,
                       std::function<void(float)> step) {
    clear();
    world_ = &world;
    chassis_ = &chassis;
    raycaster_ = std::make_unique<VehicleRaycaster>(world, &chassis);
    btRaycastVehicle::btVehicleTuning tuning;
    vehicle_ = std::make_unique<btRaycastVehicle>(tuning, &chassis, raycaster_.get());
    vehicle_->setCoordinateSystem(0, 1, 2);  // +X right, +Y up, +Z forward
    const btVector3 down(0, -1, 0), axle(-1, 0, 0);
    for (const WheelRigSpec& w : wheels) {
        tuning.m_suspensionStiffness = w.stiffness;
        tuning.m_suspensionCompression = w.compressionDamping;
        tuning.m_suspensionDamping = w.relaxationDamping;
        // Bullet takes the travel in centimetres: 0.2 m becomes 20.
        tuning.m_maxSuspensionTravelCm = w.travel * 100.0f;
        tuning.m_maxSuspensionForce = w.maxForce;
        btWheelInfo& info =
            vehicle_->addWheel(toBt(w.connection), down, axle, w.restLength, w.radius, tuning, w.front);
        // At 1 the side forces roll the body in full; lower values move them towards the height of
        // the centre of mass.
        info.m_rollInfluence = 1.0f;
    }
    vehicle_->resetSuspension();
    // Places the wheels now, so that their transforms are usable before the first step.
    for (int i = 0; i < vehicle_->getNumWheels(); ++i) vehicle_->updateWheelTransform(i, false);
    stepper_ = std::make_unique<Stepper>();
    stepper_->step = std::move(step);
    world.addAction(stepper_.get());
}

void VehicleRig::clear() {
    // The world holds a plain pointer to the action, so it must be removed before the stepper is
    // freed.
    if (stepper_ && world_) world_->removeAction(stepper_.get());
    stepper_.reset();
    // The vehicle goes before the raycaster, which it points to.
    vehicle_.reset();
    raycaster_.reset();
    chassis_ = nullptr;
    world_ = nullptr;
}

void VehicleRig::wheelPose(int i, glm::vec3& position, glm::quat& rotation) {
    // False takes the body's simulated transform, not the interpolated one.
    vehicle_->updateWheelTransform(i, false);
    const btTransform& t = vehicle_->getWheelTransformWS(i);
    position = toGlm(t.getOrigin());
    rotation = glm::normalize(toGlm(t.getRotation()));
}

}  // namespace packages
