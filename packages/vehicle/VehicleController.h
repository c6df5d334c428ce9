#pragma once
// A car: a raycast vehicle on the Rigidbody of its object (engine torque,
// brakes, speed-sensitive steering, suspension), its wheels shown by child
// objects that turn, steer and bounce with the simulation, the world's
// behaviour preset (VehiclePresets) on top, and an engine sound that follows
// the revs.
//
// Authoring: the car's object carries a Rigidbody (its mass in kg: a car is
// about 1000 to 1500) and its body colliders. The object's origin is the
// centre of mass, so it sits low, near the axles, with the body collider
// raised by its center. Each wheel names a visual child placed where the
// wheel rests with the car standing on flat ground (or, without one, that
// place as `position`). Wheels must not carry colliders of their own (the
// controller switches such colliders off, with a warning).
//
// Control: while `canControl` is on the car takes its input, the first that
// applies: setInput (scripted runs and tests, until clearInput), the input
// provider, then — for the player vehicle (VehicleRegistry) — the held
// driving buttons (GasOn/GasOff ... operations) and the keys. With
// `canControl` off it brakes to a stop and ignores input. While its body is
// kinematic (parked by the rescue, frozen by a pause) the vehicle rests.
//
// The sound child: an AudioSource on a child named "All Audio Sources"
// (made when the car has none and `engineSoundClip` names a clip), looping,
// its pitch following the revs.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "packages/character/FieldChecks.h"
#include "packages/vehicle/VehicleInput.h"

class btRigidBody;

namespace engine {
class AudioSource;
class GameObject;
class Rigidbody;
}  // namespace engine
#include "packages/Layer.h"

namespace packages {

class VehicleRig;
struct VehicleBehaviour;

struct VehicleWheel {
    Handle<GameObject> visual;
    glm::vec3 position{0.0f};  // in the car's frame; used when there is no visual
    float radius = 0.0f;       // 0: the car's wheelRadius
    bool steer = false;
    bool drive = true;
    bool handbrake = false;
};

class VehicleController : public Behaviour {
public:
    // --- authored ----------------------------------------------------------
    std::vector<VehicleWheel> wheels;
    float wheelRadius = 0.35f;
    float suspensionRestLength = 0.3f;  // metres of spring above the resting wheel
    float suspensionTravel = 0.25f;     // metres it may compress or extend from rest
    float suspensionStiffness = 40.0f;  // per second squared: spring force per metre, per kg of car
    float suspensionCompression = 2.5f; // damping while compressing
    float suspensionRelaxation = 4.0f;  // damping while extending
    float tyreGrip = 1.3f;              // friction of the tyres
    float engineTorque = 2200.0f;       // newton metres at the driven wheels together
    float brakeTorque = 4000.0f;
    float handbrakeTorque = 6000.0f;
    float maxSpeed = 140.0f;            // km/h
    float maxReverseSpeed = 30.0f;      // km/h
    float steerAngle = 35.0f;           // degrees, at a standstill
    float highSpeedSteerAngle = 10.0f;  // degrees, at maxSpeed
    float steerSpeed = 180.0f;          // degrees per second the front wheels turn
    bool canControl = true;
    // The vehicle camera turns round to look backwards while this car
    // reverses.
    bool reverseCamera = false;
    std::string engineSoundClip = "CarEngine";
    float idlePitch = 0.7f;
    float maxPitch = 1.9f;
    float engineVolume = 0.7f;
    float idleRpm = 800.0f;
    float maxRpm = 6500.0f;
    int gears = 5;

    // Scales the tyres' grip at run time (for behaviours that take grip
    // into their own hands, like a stunt car's tyre-grip helper).
    float gripScale = 1.0f;

    // --- control -------------------------------------------------------------
    void setCanControl(bool on);
    void SetCanControl(bool on) { setCanControl(on); }
    void setInput(const VehicleInput& input);
    void clearInput();
    bool hasInputOverride() const { return hasOverride_; }
    void setInputProvider(VehicleInputProvider provider) { provider_ = std::move(provider); }
    // What the car drove with in its last physics step.
    const VehicleInput& appliedInput() const { return applied_; }
    // Held driving buttons.
    void GasOn() { buttons_.throttle = 1.0f; }
    void GasOff() { buttons_.throttle = 0.0f; }
    void BrakeOn() { buttons_.brake = 1.0f; }
    void BrakeOff() { buttons_.brake = 0.0f; }
    void LeftOn() { steerLeft_ = true; }
    void LeftOff() { steerLeft_ = false; }
    void RightOn() { steerRight_ = true; }
    void RightOff() { steerRight_ = false; }
    void HandbrakeOn() { buttons_.handbrake = true; }
    void HandbrakeOff() { buttons_.handbrake = false; }
    void ReverseCameraOn() { reverseCamera = true; }
    void ReverseCameraOff() { reverseCamera = false; }
    bool isPlayerVehicle() const;

    // --- state ---------------------------------------------------------------
    // Along the car's forward axis: negative while reversing.
    float forwardSpeed() const;
    float speedKmh() const { return forwardSpeed() * 3.6f; }
    // Velocity in the car's own frame: x sideways, z forward.
    glm::vec3 localVelocity() const;
    float engineRpm() const { return rpm_; }
    int wheelCount() const;
    int wheelsOnGround() const { return wheelsOnGround_; }
    bool isGrounded() const { return wheelsOnGround_ > 0; }
    // 0 resting at full extension .. 1 fully compressed.
    float suspensionCompressionOf(int wheel) const;
    // Degrees the steered wheels point right of straight ahead.
    float steeringAngle() const { return steerDegrees_; }
    // Whether the raycast vehicle runs (it waits for an enabled dynamic body).
    bool simulated() const;

    VehicleController();
    ~VehicleController() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void Update() override;

private:
    struct WheelState {
        glm::vec3 rest{0.0f};             // resting centre, car frame
        glm::quat visualTurn{1, 0, 0, 0}; // the visual's rotation relative to the car's
        float radius = 0.35f;
        int partner = -1;                 // the other wheel of its axle
    };
    void checkFields();
    void prepareWheels();
    void prepareSound();
    bool ensureRig();
    // The body the rig drives, while it is still the car's (a Rigidbody
    // switched off on its own leaves the rig pointing at nothing until the
    // next FixedUpdate clears it).
    btRigidBody* liveChassis() const;
    void stepVehicle(float dt);
    void applyHelpers(float dt, const VehicleBehaviour& b);
    void putBackOnWheels(float dt);
    VehicleInput readInput();
    void updateVisuals();
    void updateSound();

    FieldChecks checks_{*this};
    std::unique_ptr<VehicleRig> rig_;
    Handle<Rigidbody> body_;
    Handle<AudioSource> sound_;
    std::vector<WheelState> wheelStates_;
    VehicleInputProvider provider_;
    VehicleInput override_;
    VehicleInput buttons_;
    VehicleInput applied_;
    bool steerLeft_ = false, steerRight_ = false;
    bool hasOverride_ = false;
    bool prepared_ = false;
    // Worked out in FixedUpdate, applied inside the physics step.
    float engineForce_ = 0.0f;    // per driven wheel, newtons
    float brakeForce_ = 0.0f;     // per wheel, newtons
    float handbrakeForce_ = 0.0f; // per handbrake wheel, newtons
    float steerDegrees_ = 0.0f;
    int wheelsOnGround_ = 0;
    float rpm_ = 0.0f;
    float stuckTime_ = 0.0f;
};

}  // namespace packages
