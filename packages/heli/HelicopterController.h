#pragma once
// The flying ambulance's flight: a dynamic Rigidbody held level (its tilt is
// only shown, on the `body` child) and flown by the flying controls. Lift
// climbs and descend sinks at up to a vertical speed; with neither it holds
// its height (hover stability). Forward and back fly along its heading; yaw
// turns it. The rotor (and tail rotor) children spin with the engine.
//
// Engine and landing: standing on the ground with the engine off it is
// landed. Lift starts the engine; the rotor spins up over `spinUpTime` and
// lift comes with it. Set down on the ground without lift, it stops the
// engine after `landDelay` seconds (with autoStopEngine) and is landed again.
//
// Input, while canControl is on, the first that applies: setInput (tests and
// scripted runs, until clearInput), the provider, then the held flying
// buttons (LiftOn/LiftOff ... operations) together with the keys.
//
// A sound child like the cars': an AudioSource on "All Audio Sources" playing
// `rotorSoundClip`, its pitch and volume following the rotor.
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "packages/character/FieldChecks.h"
#include "packages/heli/HeliInput.h"

namespace engine {
class AudioSource;
class GameObject;
class Rigidbody;
}  // namespace engine
#include "packages/Layer.h"

namespace packages {

class HelicopterController : public Behaviour {
public:
    // --- authored ----------------------------------------------------------
    float climbSpeed = 6.0f;        // m/s at full lift
    float descendSpeed = 5.0f;      // m/s at full descend
    float verticalResponse = 3.0f;  // per second: how fast the vertical speed follows the controls
    float forwardSpeed = 22.0f;     // m/s at full forward
    float backSpeed = 8.0f;         // m/s at full back
    float horizontalResponse = 0.8f;  // per second
    float yawSpeed = 60.0f;         // degrees per second at full yaw
    float yawResponse = 4.0f;       // per second
    float maxAltitude = 150.0f;     // world height it climbs no higher than
    float maxTilt = 15.0f;          // degrees the body leans into its motion
    float tiltSmoothing = 3.0f;     // per second
    float spinUpTime = 2.0f;        // seconds for the rotor to come up to speed (and down again)
    float rotorSpeed = 1080.0f;     // degrees per second at full speed
    float groundCheckDistance = 0.3f;  // below the object's origin (the skids)
    float landDelay = 1.0f;
    bool autoStopEngine = true;
    bool startFlying = false;       // engine running and rotor at speed from the start
    bool canControl = true;
    Handle<GameObject> rotor;       // spun about its own vertical
    Handle<GameObject> tailRotor;   // spun about its own right axis
    Handle<GameObject> body;        // leans with the motion
    std::string rotorSoundClip = "Helicopter";
    float rotorVolume = 0.8f;

    // The flight controller an ambulance carries (on it or below it), or null.
    static HelicopterController* on(const GameObject& object);

    // --- control -------------------------------------------------------------
    void setInput(const HeliInput& input);
    void clearInput();
    void setInputProvider(HeliInputProvider provider) { provider_ = std::move(provider); }
    const HeliInput& appliedInput() const { return applied_; }
    void StartEngine();
    void StopEngine();
    void LiftOn() { lift_ = true; }
    void LiftOff() { lift_ = false; }
    void DescendOn() { descend_ = true; }
    void DescendOff() { descend_ = false; }
    void YawLeftOn() { yawLeft_ = true; }
    void YawLeftOff() { yawLeft_ = false; }
    void YawRightOn() { yawRight_ = true; }
    void YawRightOff() { yawRight_ = false; }
    void ForwardOn() { forward_ = true; }
    void ForwardOff() { forward_ = false; }
    void BackOn() { back_ = true; }
    void BackOff() { back_ = false; }

    // --- state ---------------------------------------------------------------
    bool engineOn() const { return engineOn_; }
    // On the ground with the engine off.
    bool isLanded() const { return landed_; }
    bool onGround() const { return onGround_; }
    // 0 (still) .. 1 (full speed).
    float rotorSpin() const { return spin_; }
    // The lean of the body: x pitch (positive: nose down), z roll, degrees.
    glm::vec2 tilt() const { return tilt_; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void Update() override;

private:
    void checkFields();
    HeliInput readInput();
    bool groundBelow() const;
    void prepareSound();

    FieldChecks checks_{*this};
    Handle<Rigidbody> rb_;
    Handle<AudioSource> sound_;
    HeliInputProvider provider_;
    HeliInput override_;
    HeliInput applied_;
    bool hasOverride_ = false;
    bool lift_ = false, descend_ = false, yawLeft_ = false, yawRight_ = false, forward_ = false, back_ = false;
    bool engineOn_ = false;
    bool landed_ = false;
    bool onGround_ = false;
    float spin_ = 0.0f;
    float settle_ = 0.0f;     // seconds on the ground without lift
    bool holding_ = false;    // keeping a height
    float holdHeight_ = 0.0f;
    glm::vec2 tilt_{0.0f};
    glm::quat bodyRest_{1, 0, 0, 0};
    bool bodyRestKnown_ = false;
};

}  // namespace packages
