#pragma once
// A body the physics moves: gravity, forces, collisions. The colliders on its
// object and on the objects below it make up its shape.
//
// Dynamic (the default): the physics owns the pose and writes it to the
// transform after every step; game code setting the transform teleports the
// body before the next step (velocity kept). Kinematic: the body follows its
// transform (or MovePosition / MoveRotation) and pushes dynamic bodies, but
// forces and gravity don't move it. Switching either way keeps the pose and
// starts from rest.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/PhysicsField.h"

namespace engine {

class PhysicsScene;
struct BodySlot;

enum class ForceMode {
    Force,           // newtons, over the next physics step (scaled by its length)
    Acceleration,    // metres per second squared, over the next step, whatever the mass
    Impulse,         // newton seconds, at once
    VelocityChange,  // metres per second, at once, whatever the mass
};

// Axes the physics may not move or turn the body along (world axes).
struct RigidbodyConstraints {
    enum : int {
        None = 0,
        FreezePositionX = 1 << 1,
        FreezePositionY = 1 << 2,
        FreezePositionZ = 1 << 3,
        FreezeRotationX = 1 << 4,
        FreezeRotationY = 1 << 5,
        FreezeRotationZ = 1 << 6,
        FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
        FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
        FreezeAll = FreezePosition | FreezeRotation,
    };
};

class Rigidbody : public Component {
public:
    // Settings; each setter takes effect at once.
    float mass() const { return mass_; }
    void setMass(float kilograms);  // must be above 0; a bad value is refused with a warning
    float drag() const { return drag_; }
    void setDrag(float drag);  // per second: each step v *= 1 / (1 + drag * dt)
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float drag);
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool on);
    bool isKinematic() const { return isKinematic_; }
    void setIsKinematic(bool on);
    int constraints() const { return constraints_; }
    void setConstraints(int flags);  // RigidbodyConstraints

    // Motion, world axes; angular velocity in radians per second. Zero while
    // the object is inactive. Setting is ignored on a kinematic body.
    glm::vec3 velocity() const;
    void setVelocity(const glm::vec3& v);
    glm::vec3 angularVelocity() const;
    void setAngularVelocity(const glm::vec3& w);
    glm::vec3 GetPointVelocity(const glm::vec3& worldPoint) const;
    // The body's pose as the physics holds it.
    glm::vec3 position() const;
    glm::quat rotation() const;

    // Forces; ignored on a kinematic body and while the object is inactive.
    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);  // body's own axes
    void AddForceAtPosition(const glm::vec3& force, const glm::vec3& worldPoint, ForceMode mode = ForceMode::Force);
    void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);

    // Kinematic: moves there during the next step, pushing what is in the
    // way; the transform shows it after the step. Dynamic: a teleport.
    void MovePosition(const glm::vec3& position);
    void MoveRotation(const glm::quat& rotation);

    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

    // What is wrong with the settings, one "field: what is wrong" per entry.
    std::vector<std::string> validate() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsScene;
    friend struct RigidbodyFields;
    // Watched, since scene files and scripts write them by name.
    PhysicsField<float> mass_ = 1.0f;
    PhysicsField<float> drag_ = 0.0f;
    PhysicsField<float> angularDrag_ = 0.05f;
    PhysicsField<bool> useGravity_ = true;
    PhysicsField<bool> isKinematic_ = false;
    PhysicsField<int> constraints_ = RigidbodyConstraints::None;
    BodySlot* slot_ = nullptr;
};

}  // namespace engine
