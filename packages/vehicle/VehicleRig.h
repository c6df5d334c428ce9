#pragma once
// The Bullet side of a car: a raycast vehicle on the car's body, with its
// wheels, run by an action inside the physics step. Internal to the vehicle
// package (it pulls in Bullet); game code uses VehicleController.
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>
#include <BulletDynamics/Vehicle/btRaycastVehicle.h>

#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <vector>

#include "packages/Layer.h"

namespace packages {

// One wheel as the raycast vehicle takes it, in the body's frame.
struct WheelRigSpec {
    glm::vec3 connection{0.0f};  // where the suspension hangs from the body
    float radius = 0.35f;
    float restLength = 0.25f;
    float travel = 0.2f;
    float stiffness = 40.0f;
    float compressionDamping = 2.5f;
    float relaxationDamping = 4.0f;
    float maxForce = 60000.0f;
    bool front = false;
};

// Every Bullet object the rays may hit except the car itself and triggers.
class VehicleRaycaster : public btVehicleRaycaster {
public:
    VehicleRaycaster(btCollisionWorld& world, const btCollisionObject* self) : world_(world), self_(self) {}
    void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override;

private:
    btCollisionWorld& world_;
    const btCollisionObject* self_;
};

class VehicleRig {
public:
    VehicleRig();
    ~VehicleRig();
    VehicleRig(const VehicleRig&) = delete;
    VehicleRig& operator=(const VehicleRig&) = delete;

    // Builds the vehicle on `chassis` in `world` and starts stepping it: every
    // physics step calls `step(dt)` from inside Bullet's step, after the
    // bodies have moved.
    void build(btDiscreteDynamicsWorld& world, btRigidBody& chassis, const std::vector<WheelRigSpec>& wheels,
               std::function<void(float)> step);
    // Stops stepping and forgets the vehicle (the body stays as it is).
    void clear();
    bool built() const { return vehicle_ != nullptr; }
    btRigidBody* chassis() const { return chassis_; }
    btRaycastVehicle& vehicle() { return *vehicle_; }
    const btRaycastVehicle& vehicle() const { return *vehicle_; }
    int wheelCount() const { return vehicle_ ? vehicle_->getNumWheels() : 0; }

    // Moves the suspension and tyres on by one step.
    void update(float dt) { vehicle_->updateVehicle(dt); }
    // The wheel's pose in the world (steering and spin included).
    void wheelPose(int i, glm::vec3& position, glm::quat& rotation);

private:
    struct Stepper;
    btDiscreteDynamicsWorld* world_ = nullptr;
    btRigidBody* chassis_ = nullptr;
    std::unique_ptr<VehicleRaycaster> raycaster_;
    std::unique_ptr<btRaycastVehicle> vehicle_;
    std::unique_ptr<Stepper> stepper_;
};

}  // namespace packages
