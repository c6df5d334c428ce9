/*
 * Flies a rigidbody by accelerations, with an engine whose spin_ (0 to 1) scales lift, steering,
 * lean and sound. FixedUpdate reads the controls, looks for ground, runs the engine's state and
 * pushes the body. Update only shows the outcome, from the applied_ and spin_ that the last
 * physics step left behind. Start fetches the body, its rest pose and the sound, then calls
 * OnEnable itself, because OnEnable does nothing until the component has started.
 */
#include "packages/heli/HelicopterController.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundChild.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Reflect.h"

#include "packages/Layer.h"

namespace packages {

namespace {

constexpr const char* kSoundChildName = "All Audio Sources";
// Lift or descend below this reads as none.
constexpr float kDeadZone = 0.01f;

// Lands exactly on the target instead of stepping past it, so spin_ really reaches 0, which the
// test in FixedUpdate relies on.
float moveTowards(float from, float to, float maxStep) {
    if (std::abs(to - from) <= maxStep) return to;
    return from + (to > from ? maxStep : -maxStep);
}

// The share of the remaining gap to close in dt. The exponential makes it independent of the frame
// rate: two half steps leave the same gap as one whole step. Rate 3 over 0.1 s closes about 26
// percent; rate 0 jumps straight to the target.
float smoothing(float rate, float dt) { return rate <= 0.0f ? 1.0f : 1.0f - std::exp(-rate * dt); }

}  // namespace

HelicopterController* HelicopterController::on(const GameObject& object) {
    if (auto* h = object.GetComponent<HelicopterController>()) return h;
    return object.GetComponentInChildren<HelicopterController>(true);
}

// ------------------------------------------------------------------ control

void HelicopterController::setInput(const HeliInput& input) {
    override_ = input;
    hasOverride_ = true;
}

void HelicopterController::clearInput() {
    override_ = HeliInput{};
    hasOverride_ = false;
}

void HelicopterController::StartEngine() {
    engineOn_ = true;
    landed_ = false;
    // The landing delay counts from nothing again after a start.
    settle_ = 0.0f;
}

void HelicopterController::StopEngine() {
    // The rotor isn't halted here: spin_ runs down over spinUpTime in FixedUpdate, and lift and
    // steering fade with it.
    engineOn_ = false;
    holding_ = false;
}

HeliInput HelicopterController::readInput() {
    // Reads as centred controls, not as engine off: in the air it goes on holding its height.
    if (!canControl) return HeliInput{};
    if (hasOverride_) return clampedHeliInput(override_);
    if (provider_) return clampedHeliInput(provider_());
    // The on-screen flags add to the keys only; an override or a provider replaces both. A key and
    // a flag for the same direction sum to 2, which the clamp brings back to 1, and opposite ones
    // cancel.
    HeliInput in = keyboardHeliInput();
    in.lift += (lift_ ? 1.0f : 0.0f) - (descend_ ? 1.0f : 0.0f);
    in.yaw += (yawRight_ ? 1.0f : 0.0f) - (yawLeft_ ? 1.0f : 0.0f);
    in.forward += (forward_ ? 1.0f : 0.0f) - (back_ ? 1.0f : 0.0f);
    return clampedHeliInput(in);
}

// --------------------------------------------------------------- lifecycle

void HelicopterController::Start() {
    rb_ = gameObject().GetComponent<Rigidbody>();
    // Added to the constraints it already has. Physics then can't tip it over; the visible lean is
    // put on the body object in Update.
    if (Rigidbody* rb = rb_.get())
        rb->setConstraints(rb->constraints() | RigidbodyConstraints::FreezeRotationX |
                           RigidbodyConstraints::FreezeRotationZ);
    // Taken before the first lean, since Update builds each pose on top of it.
    if (GameObject* b = body.get()) {
        bodyRest_ = b->transform().localRotation();
        bodyRestKnown_ = true;
    }
    prepareSound();
    OnEnable();
}

void HelicopterController::OnEnable() {
    if (!started()) return;
    // Put in the air (a take-off places it high up): it flies on.
    onGround_ = groundBelow();
    // The rotor is at full speed at once; spinning up from 0 in the air would let it drop
    // meanwhile.
    if (startFlying || !onGround_) {
        engineOn_ = true;
        spin_ = 1.0f;
    }
    landed_ = onGround_ && !engineOn_;
    holding_ = false;
    settle_ = 0.0f;
}

void HelicopterController::OnDisable() {
    // A button let go while this is disabled might never report it, and its control would stay on.
    lift_ = descend_ = yawLeft_ = yawRight_ = forward_ = back_ = false;
    holding_ = false;
}

void HelicopterController::checkFields() {
    checks_.atLeast(climbSpeed, 0.0f, 6.0f, "climbSpeed");
    checks_.atLeast(descendSpeed, 0.0f, 5.0f, "descendSpeed");
    checks_.atLeast(verticalResponse, 0.0f, 3.0f, "verticalResponse");
    checks_.atLeast(forwardSpeed, 0.0f, 22.0f, "forwardSpeed");
    checks_.atLeast(backSpeed, 0.0f, 8.0f, "backSpeed");
    checks_.atLeast(horizontalResponse, 0.0f, 0.8f, "horizontalResponse");
    checks_.atLeast(yawSpeed, 0.0f, 60.0f, "yawSpeed");
    checks_.atLeast(yawResponse, 0.0f, 4.0f, "yawResponse");
    checks_.within(maxTilt, 0.0f, 60.0f, 15.0f, "maxTilt");
    checks_.atLeast(tiltSmoothing, 0.0f, 3.0f, "tiltSmoothing");
    checks_.atLeast(spinUpTime, 0.0f, 2.0f, "spinUpTime");
    checks_.atLeast(groundCheckDistance, 0.0f, 0.3f, "groundCheckDistance");
    checks_.atLeast(landDelay, 0.0f, 1.0f, "landDelay");
    // Only has to be finite: unlike the fields above it has no lower limit, so a ceiling below
    // zero is accepted.
    if (!std::isfinite(maxAltitude)) {
        checks_.warnOnce("maxAltitude: not a number; 150 is used");
        maxAltitude = 150.0f;
    }
}

void HelicopterController::prepareSound() {
    if (rotorSoundClip.empty()) return;
    sound_ = &loopingSoundChild(transform(), kSoundChildName, rotorSoundClip, 0.0f);
}

bool HelicopterController::groundBelow() const {
    auto* physics = world().findSystem<PhysicsWorld>();
    if (!physics) return false;
    const Transform& t = transform();
    // Starting above the origin still finds ground that the origin touches or has sunk slightly
    // into. With groundCheckDistance 0.3 the ray is 0.8 long and ends 0.3 below the origin.
    const float lift = 0.5f;  // from a little above the skids
    const Rigidbody* own = rb_.get();
    // All hits are looked at, because the nearest may be the helicopter's own collider.
    for (const RaycastHit& hit :
         physics->raycastAll(t.position() + glm::vec3(0, lift, 0), {0, -1, 0}, lift + groundCheckDistance)) {
        if (own && hit.rigidbody.get() == own) continue;
        const Transform* ht = hit.transform();
        // Catches its own parts that have no rigidbody or a different one.
        if (ht && (ht == &t || ht->IsChildOf(t))) continue;
        return true;
    }
    return false;
}

// -------------------------------------------------------------- each step

void HelicopterController::FixedUpdate() {
    checkFields();
    Rigidbody* rb = rb_.get();
    if (!rb) {
        checks_.warnOnce("no Rigidbody on the helicopter; it can't fly");
        return;
    }
    const float dt = world().time().deltaTime;
    // Kept in a member because Update leans the body by it.
    applied_ = readInput();
    // Has to be fresh before the engine logic: both the automatic stop and landed_ depend on it.
    onGround_ = groundBelow();

    // Asking for lift is enough to start up; yaw and forward are not.
    if (!engineOn_ && applied_.lift > kDeadZone) StartEngine();
    // With spinUpTime 2 and a step of 0.02 it changes by 0.01, so a full spin-up takes about 100
    // steps. A time of 0 switches at once and avoids the division.
    spin_ = spinUpTime > 0.0f ? moveTowards(spin_, engineOn_ ? 1.0f : 0.0f, dt / spinUpTime) : (engineOn_ ? 1.0f : 0.0f);
    // The stop needs landDelay seconds on the ground in one stretch without lift; a bounce or a
    // touch of lift starts the count again. An engine started on the ground and left alone stops
    // this way too.
    if (engineOn_ && autoStopEngine && onGround_ && applied_.lift <= kDeadZone) {
        settle_ += dt;
        if (settle_ >= landDelay) StopEngine();
    } else {
        settle_ = 0.0f;
    }
    landed_ = onGround_ && !engineOn_;
    // A kinematic body doesn't respond to forces. Letting go of the held height makes the next
    // hold choose a new one.
    if (rb->isKinematic() || spin_ <= 0.0f) {
        holding_ = false;
        return;
    }

    const glm::vec3 position = transform().position();
    const glm::vec3 velocity = rb->velocity();
    const glm::vec3 gravity = world().system<PhysicsWorld>().gravity();
    // The quarter is what gives critical damping: with response k the hold accelerates by k * k /
    // 4 per metre off and brakes by k per unit of speed, and k is twice the root of k * k / 4.
    const float holdGain = verticalResponse * 0.25f;  // per second: climb per metre off the held height

    // Up and down: follow the controls, or hold the height it has.
    float wantedClimb = 0.0f;
    if (applied_.lift > kDeadZone) {
        wantedClimb = applied_.lift * climbSpeed;
        holding_ = false;
    } else if (applied_.lift < -kDeadZone) {
        wantedClimb = applied_.lift * descendSpeed;
        holding_ = false;
    } else {
        // Hold the height where the climb or sink it had dies out, pulled
        // back to it just short of overshooting (critically damped).
        if (!holding_) {
            // The height is chosen once per hold; choosing it again each step would let the
            // helicopter drift.
            holding_ = true;
            // Climbing at 6 with verticalResponse 3 it aims 4 metres higher, so it eases out
            // instead of stopping dead and coming back.
            holdHeight_ = position.y + (verticalResponse > 0.0f ? 2.0f * velocity.y / verticalResponse : 0.0f);
        }
        wantedClimb = std::clamp((holdHeight_ - position.y) * holdGain, -descendSpeed, climbSpeed);
    }
    // Acts from the ceiling upwards: 2 metres over it with verticalResponse 3 asks for a sink of
    // 1.5, even at full lift.
    if (position.y >= maxAltitude) wantedClimb = std::min(wantedClimb, (maxAltitude - position.y) * holdGain);
    const float climbAccel = (wantedClimb - velocity.y) * verticalResponse;
    // Cancelling gravity comes first, the correction on top. At half spin only half the weight is
    // carried, so it sinks. The floor of 0 means the rotor can't push down, and no descent is
    // driven harder than a free fall.
    const float liftAccel = std::max(0.0f, (-gravity.y + climbAccel) * spin_);
    rb->AddForce({0.0f, liftAccel, 0.0f}, ForceMode::Acceleration);

    // Along its heading.
    glm::vec3 heading = transform().forward();
    heading.y = 0.0f;
    // Pointing straight up or down leaves no level heading, and normalizing a zero vector would
    // give not-a-number.
    heading = glm::length(heading) > 1e-4f ? glm::normalize(heading) : glm::vec3(0, 0, 1);
    const float along = applied_.forward >= 0.0f ? applied_.forward * forwardSpeed : applied_.forward * backSpeed;
    const glm::vec3 flat(velocity.x, 0.0f, velocity.z);
    // On the ground without lift it is left to rest where it stands. Elsewhere the push follows
    // the gap between wanted and actual velocity, so it also brakes sideways drift and, with the
    // controls centred, brings it to a stop.
    if (!onGround_ || applied_.lift > kDeadZone)
        rb->AddForce((heading * along - flat) * (horizontalResponse * spin_), ForceMode::Acceleration);

    // Turning.
    const float wantedYaw = glm::radians(applied_.yaw * yawSpeed) * spin_;
    const float yawRate = rb->angularVelocity().y;
    // Closes part of the gap each step, 0.08 of it with yawResponse 4 and a step of 0.02; the
    // limit of 1 prevents overshooting on long steps. Spin about the other two axes is cleared.
    rb->setAngularVelocity({0.0f, yawRate + (wantedYaw - yawRate) * std::min(1.0f, yawResponse * dt), 0.0f});
}

// ------------------------------------------------------------- each frame

void HelicopterController::Update() {
    const float dt = world().time().deltaTime;
    // The body leans: nose down flying forward, into the turn when yawing.
    const glm::vec2 wanted(applied_.forward * maxTilt * spin_, -applied_.yaw * maxTilt * 0.5f * spin_);
    // At full spin with maxTilt 15, full forward and full right yaw aim for (15, -7.5). Since
    // spin_ is in the goal, the body levels out as the rotor dies down.
    tilt_ += (wanted - tilt_) * smoothing(tiltSmoothing, dt);
    if (GameObject* b = body.get()) {
        // For a body assigned after Start: its pose now counts as the rest pose.
        if (!bodyRestKnown_) {
            bodyRest_ = b->transform().localRotation();
            bodyRestKnown_ = true;
        }
        // Set from the rest pose each frame rather than turned further, so errors can't build up.
        b->transform().setLocalRotation(bodyRest_ * quatFromEuler({tilt_.x, 0.0f, tilt_.y}));
    }
    const float turn = rotorSpeed * spin_ * dt;
    if (turn != 0.0f) {
        if (GameObject* r = rotor.get()) r->transform().Rotate({0.0f, turn, 0.0f}, Space::Self);
        if (GameObject* r = tailRotor.get()) r->transform().Rotate({turn * 1.5f, 0.0f, 0.0f}, Space::Self);
    }
    if (AudioSource* s = sound_.get()) {
        // Pitch runs from 0.5 to 1.1. With the rotor still the volume is 0, so the sound is
        // silenced rather than stopped.
        s->pitch = 0.5f + 0.6f * spin_;
        s->volume = rotorVolume * spin_;
    }
}

// The on-screen controls are registered as pairs, On for press and Off for release; a name here
// doesn't follow when its member is renamed.
HR_REGISTER_TYPE(HelicopterController, [](auto& t) {
    t.field("climbSpeed", &HelicopterController::climbSpeed);
    t.field("descendSpeed", &HelicopterController::descendSpeed);
    t.field("verticalResponse", &HelicopterController::verticalResponse);
    t.field("forwardSpeed", &HelicopterController::forwardSpeed);
    t.field("backSpeed", &HelicopterController::backSpeed);
    t.field("horizontalResponse", &HelicopterController::horizontalResponse);
    t.field("yawSpeed", &HelicopterController::yawSpeed);
    t.field("yawResponse", &HelicopterController::yawResponse);
    t.field("maxAltitude", &HelicopterController::maxAltitude);
    t.field("maxTilt", &HelicopterController::maxTilt);
    t.field("tiltSmoothing", &HelicopterController::tiltSmoothing);
    t.field("spinUpTime", &HelicopterController::spinUpTime);
    t.field("rotorSpeed", &HelicopterController::rotorSpeed);
    t.field("groundCheckDistance", &HelicopterController::groundCheckDistance);
    t.field("landDelay", &HelicopterController::landDelay);
    t.field("autoStopEngine", &HelicopterController::autoStopEngine);
    t.field("startFlying", &HelicopterController::startFlying);
    t.field("canControl", &HelicopterController::canControl);
    t.field("rotor", &HelicopterController::rotor);
    t.field("tailRotor", &HelicopterController::tailRotor);
    t.field("body", &HelicopterController::body);
    t.field("rotorSoundClip", &HelicopterController::rotorSoundClip);
    t.field("rotorVolume", &HelicopterController::rotorVolume);
    t.op("StartEngine", &HelicopterController::StartEngine);
    t.op("StopEngine", &HelicopterController::StopEngine);
    t.op("LiftOn", &HelicopterController::LiftOn);
    t.op("LiftOff", &HelicopterController::LiftOff);
    t.op("DescendOn", &HelicopterController::DescendOn);
    t.op("DescendOff", &HelicopterController::DescendOff);
    t.op("YawLeftOn", &HelicopterController::YawLeftOn);
    t.op("YawLeftOff", &HelicopterController::YawLeftOff);
    t.op("YawRightOn", &HelicopterController::YawRightOn);
    t.op("YawRightOff", &HelicopterController::YawRightOff);
    t.op("ForwardOn", &HelicopterController::ForwardOn);
    t.op("ForwardOff", &HelicopterController::ForwardOff);
    t.op("BackOn", &HelicopterController::BackOn);
    t.op("BackOff", &HelicopterController::BackOff);
});

}  // namespace packages
