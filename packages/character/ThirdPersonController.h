#pragma once
// The hero robot's walking: a kinematic capsule body (so trigger zones see
// it) moved each frame by a push relative to the camera's heading, with
// gravity, steps, slopes, ground snapping and an optional jump, turning to
// face where it goes. Fly mode switches gravity off and lets the climb input
// move it up and down.
//
// Needs a CapsuleCollider on its object (a 0.4 x 1.8 capsule standing on the
// object's origin is assumed, with a warning, when there is none); adds a
// kinematic Rigidbody when the object has none and makes an existing one
// kinematic.
//
// Input, first that applies: setInput / setMoveInput (scripted runs and
// tests, until clearInput), the provider (the touch controls), the keys.
// Animator hook: when the object has an Animator, "Speed" (metres per
// second on the ground plane) and "Run" are set on it each frame, if its
// controller has them (the parameter names are fields; empty skips one).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics/RaycastHit.h"
#include "packages/character/CharacterMotor.h"
#include "packages/character/FieldChecks.h"
#include "packages/character/MoveInput.h"

namespace engine {
class GameObject;
class Transform;
class Rigidbody;
}  // namespace engine
#include "packages/Layer.h"

namespace packages {

class ThirdPersonController : public Behaviour {
public:
    // --- authored ----------------------------------------------------------
    float walkSpeed = 3.0f;      // metres per second at a full push
    float runSpeed = 6.0f;       // while running
    bool alwaysRun = false;
    float turnSpeed = 720.0f;    // degrees per second towards the motion; 0 turns at once
    float gravityScale = 1.0f;   // times the physics world's gravity
    float stepHeight = 0.35f;
    float slopeLimit = 45.0f;    // degrees
    float snapDistance = 0.3f;   // keeps it on the ground walking down slopes and steps
    float skinWidth = 0.01f;
    bool canJump = false;
    float jumpSpeed = 5.0f;      // metres per second upwards
    float flySpeed = 4.0f;       // fly mode: metres per second up or down
    bool flyMode = false;
    int collisionMask = kDefaultRaycastLayers;
    // Whose heading the push is relative to; empty: the orbit camera that
    // follows this object (world axes when there is none).
    Handle<GameObject> cameraReference;
    std::string speedParameter = "Speed";
    std::string runParameter = "Run";

    // --- input -------------------------------------------------------------
    void setMoveInput(const glm::vec2& move);
    void setInput(const MoveInput& input);
    void clearInput();
    void setInputProvider(MoveInputProvider provider) { provider_ = std::move(provider); }
    bool hasInputOverride() const { return hasOverride_; }

    // --- fly mode and jumping ----------------------------------------------
    void setFlyMode(bool on);
    void ToggleFlyMode() { setFlyMode(!flyMode); }
    void FlyModeOn() { setFlyMode(true); }
    void FlyModeOff() { setFlyMode(false); }
    // One jump, when on the ground (and canJump is set).
    void Jump();

    // --- state -------------------------------------------------------------
    bool isGrounded() const { return grounded_; }
    bool isRunning() const { return running_; }
    // Movement of the last frame, per second.
    glm::vec3 velocity() const { return velocity_; }
    // Puts the robot at `position` at once, standing still.
    void Teleport(const glm::vec3& position);

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    MoveInput readInput();
    glm::vec3 planarFromInput(const glm::vec2& push);
    const Transform* headingSource();
    void configureMotor();
    void turnTowards(const glm::vec3& direction, float dt);
    void feedAnimator(float planarSpeed);

    CharacterMotor motor_;
    MoveInputProvider provider_;
    MoveInput override_;
    bool hasOverride_ = false;
    bool jumpQueued_ = false;
    bool grounded_ = false;
    bool running_ = false;
    float verticalSpeed_ = 0.0f;
    glm::vec3 velocity_{0.0f};
    Handle<Rigidbody> body_;
    Handle<Transform> foundCamera_;
    int cameraSearchCooldown_ = 0;
    FieldChecks checks_{*this};
};

}  // namespace packages
