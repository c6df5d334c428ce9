/*
 * Drives a car on Bullet's raycast vehicle. FixedUpdate makes sure the rig matches the current
 * body and wheels, picks an input source and turns it into engine, brake and steering values.
 * Those are kept in members until the rig calls stepVehicle, which hands them to the wheels,
 * advances the vehicle and then applies the handling helpers of the current preset. Update copies
 * the resulting wheel poses to the visuals and the revs to the engine sound. The physics body can
 * vanish or be replaced between these calls, so they look it up again before touching it.
 */
#include "packages/vehicle/VehicleController.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundChild.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Reflect.h"
#include "packages/vehicle/VehiclePresets.h"
#include "packages/vehicle/VehicleRegistry.h"
#include "packages/vehicle/VehicleRig.h"

#include "packages/Layer.h"

namespace packages {

namespace {

constexpr const char* kSoundChildName = "All Audio Sources";
// Without throttle or brake: a little engine braking, and a parking brake
// once nearly stopped so that the car doesn't creep.
constexpr float kCoastBrake = 0.03f;
constexpr float kParkingBrake = 0.3f;
constexpr float kParkingSpeed = 0.5f;  // m/s
// Braking turns into reversing (and throttle into braking a reversing car)
// below this speed.
constexpr float kReverseSwitchSpeed = 1.0f;  // m/s
// A car on its roof or side this long, slower than 1 m/s, is put back.
constexpr float kStuckSeconds = 2.0f;

// A linear search by Rigidbody pointer; null means the physics scene holds no body for it at
// present.
btRigidBody* bulletBodyOf(PhysicsWorld& physics, const Rigidbody* rb) {
    if (!rb) return nullptr;
    for (const auto& b : physics.scene().bodies())
        if (b->rb == rb) return b->body.get();
    return nullptr;
}

// Lands exactly on the target instead of overshooting: with a step of 3.6, going from 0 to 35
// gives 3.6, and from 33 gives 35.
float moveTowards(float from, float to, float maxStep) {
    if (std::abs(to - from) <= maxStep) return to;
    return from + (to > from ? maxStep : -maxStep);
}

}  // namespace

VehicleController::VehicleController() : rig_(std::make_unique<VehicleRig>()) {}
// Defined here, where VehicleRig is a complete type, as unique_ptr needs that to delete it.
VehicleController::~VehicleController() = default;

// ------------------------------------------------------------------ control

void VehicleController::setCanControl(bool on) { canControl = on; }

// The input stays in force on later steps until clearInput is called.
void VehicleController::setInput(const VehicleInput& input) {
    override_ = input;
    hasOverride_ = true;
}

void VehicleController::clearInput() {
    override_ = VehicleInput{};
    hasOverride_ = false;
}

bool VehicleController::isPlayerVehicle() const {
    auto* registry = world().findSystem<VehicleRegistry>();
    return registry && registry->player() == this;
}

// The first source that applies wins: loss of control (full brake), input set by code, the
// provider, then keyboard and on-screen buttons for the player's car. Other cars get neutral input
// and coast.
VehicleInput VehicleController::readInput() {
    if (!canControl) {
        VehicleInput stop;
        stop.brake = 1.0f;
        return stop;
    }
    if (hasOverride_) return clampedVehicleInput(override_);
    if (provider_) return clampedVehicleInput(provider_());
    if (!isPlayerVehicle()) return VehicleInput{};
    VehicleInput in = keyboardVehicleInput();
    in.throttle = std::max(in.throttle, buttons_.throttle);
    in.brake = std::max(in.brake, buttons_.brake);
    // Left and right held together cancel out. Keyboard and buttons may add up to more than full
    // steering, hence the clamping at the end.
    in.steer += (steerRight_ ? 1.0f : 0.0f) - (steerLeft_ ? 1.0f : 0.0f);
    in.handbrake = in.handbrake || buttons_.handbrake;
    return clampedVehicleInput(in);
}

// ------------------------------------------------------------------- state

float VehicleController::forwardSpeed() const {
    const Rigidbody* rb = body_.get();
    if (!rb) return 0.0f;
    // Signed: negative while the car rolls backwards. Sideways motion doesn't count.
    return glm::dot(rb->velocity(), transform().forward());
}

glm::vec3 VehicleController::localVelocity() const {
    const Rigidbody* rb = body_.get();
    if (!rb) return glm::vec3(0.0f);
    return glm::inverse(transform().rotation()) * rb->velocity();
}

int VehicleController::wheelCount() const { return static_cast<int>(wheels.size()); }

// Runs from 0 (fully extended) to 1 (fully compressed). With rest length 0.3 and travel 0.25 the
// spring spans 0.05 to 0.55, so a length of 0.3 gives 0.5. A wheel in the air is taken as fully
// extended and gives 0.
float VehicleController::suspensionCompressionOf(int wheel) const {
    if (!rig_->built() || wheel < 0 || wheel >= rig_->wheelCount()) return 0.0f;
    const btWheelInfo& w = rig_->vehicle().getWheelInfo(wheel);
    const float travel = std::max(suspensionTravel, 1e-4f);
    const float length = w.m_raycastInfo.m_isInContact ? w.m_raycastInfo.m_suspensionLength
                                                        : w.getSuspensionRestLength() + travel;
    return std::clamp((w.getSuspensionRestLength() + travel - length) / (2.0f * travel), 0.0f, 1.0f);
}

// Compares the rig's chassis pointer with a fresh lookup and returns it just when they match, so a
// pointer to a body that has since been removed is not dereferenced.
btRigidBody* VehicleController::liveChassis() const {
    if (!rig_->built()) return nullptr;
    auto* physics = world().findSystem<PhysicsWorld>();
    if (!physics || bulletBodyOf(*physics, body_.get()) != rig_->chassis()) return nullptr;
    return rig_->chassis();
}

bool VehicleController::simulated() const {
    const btRigidBody* chassis = liveChassis();
    return chassis && !chassis->isStaticOrKinematicObject();
}

// --------------------------------------------------------------- lifecycle

// Wheels and sound are set up on the first frame, when the fields are set
// however the car was made (a scene file, a copy, code).
void VehicleController::Start() {
    body_ = gameObject().GetComponent<Rigidbody>();
    prepareWheels();
    prepareSound();
    ensureRig();
}

void VehicleController::OnEnable() {
    world().system<VehicleRegistry>().enabled(*this);
    stuckTime_ = 0.0f;
    // On the first enable Start hasn't run and the wheels aren't prepared, so building is left to
    // Start. Later enables rebuild the rig that OnDisable cleared.
    if (started()) ensureRig();
}

void VehicleController::OnDisable() {
    rig_->clear();
    if (auto* registry = world().findSystem<VehicleRegistry>()) registry->disabled(*this);
    wheelsOnGround_ = 0;
    // Forget the on-screen buttons, or one held at this moment would go on driving the car after
    // it is enabled again.
    buttons_ = VehicleInput{};
    steerLeft_ = steerRight_ = false;
    engineForce_ = brakeForce_ = handbrakeForce_ = 0.0f;
}

void VehicleController::checkFields() {
    checks_.atLeast(wheelRadius, 0.01f, 0.35f, "wheelRadius");
    checks_.atLeast(suspensionRestLength, 0.01f, 0.3f, "suspensionRestLength");
    checks_.atLeast(suspensionTravel, 0.01f, 0.25f, "suspensionTravel");
    checks_.atLeast(suspensionStiffness, 1.0f, 40.0f, "suspensionStiffness");
    checks_.atLeast(suspensionCompression, 0.0f, 2.5f, "suspensionCompression");
    checks_.atLeast(suspensionRelaxation, 0.0f, 4.0f, "suspensionRelaxation");
    checks_.atLeast(tyreGrip, 0.0f, 1.3f, "tyreGrip");
    checks_.atLeast(engineTorque, 0.0f, 2200.0f, "engineTorque");
    checks_.atLeast(brakeTorque, 0.0f, 4000.0f, "brakeTorque");
    checks_.atLeast(handbrakeTorque, 0.0f, 6000.0f, "handbrakeTorque");
    checks_.atLeast(maxSpeed, 1.0f, 140.0f, "maxSpeed");
    checks_.atLeast(maxReverseSpeed, 0.0f, 30.0f, "maxReverseSpeed");
    checks_.within(steerAngle, 0.0f, 80.0f, 35.0f, "steerAngle");
    checks_.within(highSpeedSteerAngle, 0.0f, 80.0f, 10.0f, "highSpeedSteerAngle");
    checks_.atLeast(steerSpeed, 0.0f, 180.0f, "steerSpeed");
    checks_.atLeast(maxRpm, 1.0f, 6500.0f, "maxRpm");
    // The upper limit is maxRpm, so maxRpm has to be checked first.
    checks_.within(idleRpm, 0.0f, maxRpm, 800.0f, "idleRpm");
    if (!std::isfinite(gripScale) || gripScale < 0.0f) {
        checks_.warnOnce(fmt::format("gripScale: {:g} is not 0 or more; 1 is used", gripScale));
        gripScale = 1.0f;
    }
    if (gears < 1) {
        checks_.warnOnce(fmt::format("gears: {} is below 1; 1 is used", gears));
        gears = 1;
    }
}

// Records where each wheel sits relative to the car. This reads the visuals' current transforms,
// so it relies on them standing in their rest pose when it runs.
void VehicleController::prepareWheels() {
    wheelStates_.clear();
    prepared_ = true;
    const Transform& car = transform();
    const glm::quat carTurn = glm::inverse(car.rotation());
    for (std::size_t i = 0; i < wheels.size(); ++i) {
        const VehicleWheel& w = wheels[i];
        WheelState s;
        // A wheel radius of 0 or less means the car's common wheelRadius.
        s.radius = w.radius > 0.0f ? w.radius : wheelRadius;
        if (GameObject* visual = w.visual.get()) {
            const Transform& t = visual->transform();
            if (&t == &car || !t.IsChildOf(car))
                checks_.warnOnce(fmt::format("wheels[{}]: visual '{}' is not below the car; it is moved with the "
                                             "wheel all the same",
                                             i, visual->path()));
            // Only the car's rotation is undone, not its scale, so the offset stays in world
            // units.
            s.rest = carTurn * (t.position() - car.position());
            // The model's own turn relative to the car; updateVisuals puts it back on top of the
            // wheel's rotation.
            s.visualTurn = carTurn * t.rotation();
            for (Collider* c : visual->GetComponentsInChildren<Collider>(true)) {
                if (!c->enabled()) continue;
                checks_.warnOnce(fmt::format("wheels[{}]: '{}' has a collider, which would fight the suspension; "
                                             "it is switched off",
                                             i, c->gameObject().path()));
                c->setEnabled(false);
            }
        } else {
            s.rest = w.position;
        }
        wheelStates_.push_back(s);
    }
    // Axles: each wheel pairs with the wheel on the other side nearest along
    // the car, for the anti-roll bars.
    for (std::size_t i = 0; i < wheelStates_.size(); ++i) {
        // Wheels half a metre or more apart along the car don't count as an axle. With axles at z
        // = 1.3 and -1.3, a front wheel skips the rear one (2.6 away) and pairs with the other
        // front wheel.
        float best = 0.5f;
        for (std::size_t j = 0; j < wheelStates_.size(); ++j) {
            // The product of the x offsets is negative just for wheels on opposite sides; a wheel
            // on the centre line gives 0 and gets no partner.
            if (i == j || wheelStates_[i].rest.x * wheelStates_[j].rest.x >= 0.0f) continue;
            const float dz = std::abs(wheelStates_[i].rest.z - wheelStates_[j].rest.z);
            if (dz < best) {
                best = dz;
                wheelStates_[i].partner = static_cast<int>(j);
            }
        }
    }
    if (wheels.empty()) checks_.warnOnce("wheels: none; the car rests on its body and can't drive");
}

void VehicleController::prepareSound() {
    if (engineSoundClip.empty()) return;
    sound_ = &loopingSoundChild(transform(), kSoundChildName, engineSoundClip, engineVolume);
}

// Cheap to call on every step: it returns early while the rig still stands on the current body
// with the same number of wheels, and rebuilds otherwise. False means there is nothing to drive on
// this step, and the next call tries again.
bool VehicleController::ensureRig() {
    auto* physics = world().findSystem<PhysicsWorld>();
    if (!physics) return false;
    Rigidbody* rb = body_.get();
    // Picks up a Rigidbody that was added after Start.
    if (!rb) body_ = rb = gameObject().GetComponent<Rigidbody>();
    if (!rb) {
        checks_.warnOnce("no Rigidbody on the car; it can't drive");
        rig_->clear();
        return false;
    }
    btRigidBody* chassis = bulletBodyOf(*physics, rb);
    if (!chassis) {
        rig_->clear();
        return false;
    }
    // Only the count is compared. A new wheel position or radius, or new suspension values, reach
    // Bullet at the next rebuild, while the steer, drive and handbrake flags are read on each
    // step.
    const bool wheelsChanged = !prepared_ || wheels.size() != wheelStates_.size();
    if (wheelsChanged) prepareWheels();
    if (rig_->built() && rig_->chassis() == chassis && !wheelsChanged) return true;
    checkFields();
    if (rb->mass() < 50.0f)
        checks_.warnOnce(fmt::format("its Rigidbody weighs {:g} kg; torques are in newton metres for a real car's "
                                     "mass (about 1000 to 1500 kg), so this one is flung about",
                                     rb->mass()));

    const float g = glm::length(physics->gravity());
    const float n = static_cast<float>(std::max<std::size_t>(1, wheelStates_.size()));
    // Each spring carries its share of the car at rest, compressed by sag.
    const float sag = std::min(g / (n * suspensionStiffness), suspensionTravel);
    std::vector<WheelRigSpec> specs;
    for (const WheelState& s : wheelStates_) {
        WheelRigSpec rig;
        rig.radius = s.radius;
        rig.restLength = suspensionRestLength;
        // The spring hangs from a point above the wheel. With rest length 0.3 and sag 0.06 that is
        // 0.24 up, the length of the loaded spring, so a car at rest keeps its wheels where they
        // were placed.
        rig.connection = s.rest + glm::vec3(0.0f, suspensionRestLength - sag, 0.0f);
        rig.travel = suspensionTravel;
        rig.stiffness = suspensionStiffness;
        rig.compressionDamping = suspensionCompression;
        rig.relaxationDamping = suspensionRelaxation;
        // Ten times the car's weight per wheel, about 98,100 N for 1000 kg. The lower bound on
        // gravity keeps the springs working in a world without it.
        rig.maxForce = rb->mass() * std::max(g, 1.0f) * 10.0f;
        rig.front = s.rest.z > 0.0f;
        specs.push_back(rig);
    }
    rig_->build(physics->scene().bullet(), *chassis, specs, [this](float dt) { stepVehicle(dt); });
    return true;
}

// -------------------------------------------------------------- each step

void VehicleController::FixedUpdate() {
    // Success also guarantees one entry in wheelStates_ per wheel, which the loop below relies on
    // when indexing.
    if (!ensureRig()) return;
    checkFields();
    const float dt = world().time().deltaTime;
    applied_ = readInput();
    const VehicleBehaviour& behaviour = world().system<VehiclePresets>().behaviour();

    const float v = forwardSpeed();
    // From km/h to m/s: 140 becomes about 38.9.
    const float top = maxSpeed / 3.6f, topReverse = maxReverseSpeed / 3.6f;
    float drive = 0.0f;  // -1..1 of the engine's force
    float brake = 0.0f;  // 0..1 of the brakes
    // The pedal brakes above 1 m/s forwards and otherwise drives in reverse. A car without control
    // must not take the second path, or its full brake input would make it back away.
    if (applied_.brake > 0.0f) {
        if (v > kReverseSwitchSpeed)
            brake = applied_.brake;
        else if (canControl)
            drive = -applied_.brake;
        else
            brake = applied_.brake;
    }
    // The brake wins when both pedals are down.
    if (applied_.throttle > 0.0f && applied_.brake <= 0.0f) {
        if (v < -kReverseSwitchSpeed)
            brake = applied_.throttle;
        else
            drive = applied_.throttle;
    }
    // The engine fades towards the top speed.
    if (drive > 0.0f) drive *= std::max(0.0f, 1.0f - (v / top) * (v / top));
    // Reverse fades the same way: at half of maxReverseSpeed three quarters of the force are left.
    // A limit of 0 turns reversing off rather than dividing by zero.
    if (drive < 0.0f) drive *= topReverse > 0.0f ? std::max(0.0f, 1.0f - (v / topReverse) * (v / topReverse)) : 0.0f;
    // Also reached with the throttle down at or above top speed, where the fade has brought the
    // drive to zero.
    if (drive == 0.0f && brake == 0.0f) brake = std::abs(v) < kParkingSpeed ? kParkingBrake : kCoastBrake;

    int driven = 0, handbraked = 0;
    float radius = 0.0f;
    for (std::size_t i = 0; i < wheels.size(); ++i) {
        if (wheels[i].drive) ++driven;
        if (wheels[i].handbrake) ++handbraked;
        radius += wheelStates_[i].radius;
    }
    radius = wheels.empty() ? wheelRadius : radius / static_cast<float>(wheels.size());
    // Torque over radius is force, shared among the driven wheels: 2200 Nm at radius 0.35 on two
    // wheels gives about 3143 N each.
    engineForce_ = driven > 0 ? drive * engineTorque / radius / static_cast<float>(driven) : 0.0f;
    brakeForce_ = wheels.empty() ? 0.0f : brake * brakeTorque / radius / static_cast<float>(wheels.size());
    handbrakeForce_ =
        applied_.handbrake && handbraked > 0 ? handbrakeTorque / radius / static_cast<float>(handbraked) : 0.0f;

    // Speed-sensitive steering.
    const float atSpeed = std::clamp(std::abs(v) / top, 0.0f, 1.0f);
    // With 35 degrees at rest, 10 at top speed and a preset factor of 1, half the top speed allows
    // 22.5.
    const float maxAngle = glm::mix(steerAngle, highSpeedSteerAngle * behaviour.steerAtTopSpeed, atSpeed);
    // At 180 degrees per second and a 0.02 s step the wheels turn at most 3.6 degrees.
    steerDegrees_ = moveTowards(steerDegrees_, applied_.steer * maxAngle, steerSpeed * dt);

    // Revs for the sound: an automatic gearbox splitting the speed range.
    const float speed01 = std::clamp(std::abs(v) / top, 0.0f, 1.0f);
    const float gearSpan = speed01 * static_cast<float>(gears);
    // Capping the gear index lets the last gear run up to 1 at top speed instead of dropping back
    // to 0. With 5 gears, half speed gives a span of 2.5 and so 0.5 within the third gear.
    const float inGear = gearSpan - std::min(std::floor(gearSpan), static_cast<float>(gears - 1));
    const float load = std::max(applied_.throttle, std::abs(drive));
    const float rpm01 =
        speed01 > 0.01f ? std::clamp(0.15f + 0.7f * inGear + 0.15f * load, 0.0f, 1.0f) : 0.3f * load;
    // At half speed in 5 gears with full throttle rpm01 is 0.15 + 0.35 + 0.15 = 0.65, which is
    // 4505 between 800 and 6500.
    rpm_ = idleRpm + (maxRpm - idleRpm) * rpm01;

    // Bullet puts a resting body to sleep and stepVehicle skips sleeping ones, so without this a
    // parked car would ignore the pedals.
    if (btRigidBody* chassis = rig_->chassis(); chassis && (engineForce_ != 0.0f || applied_.steer != 0.0f))
        chassis->activate();
}

void VehicleController::stepVehicle(float dt) {
    // The body may have left since the last FixedUpdate; the rig waits for it.
    btRigidBody* live = liveChassis();
    if (!live) return;
    btRigidBody& chassis = *live;
    if (chassis.isStaticOrKinematicObject() || !chassis.isInWorld()) {
        wheelsOnGround_ = 0;
        return;
    }
    if (!chassis.isActive()) return;  // asleep: nothing to do until something wakes it

    const VehicleBehaviour& b = world().system<VehiclePresets>().behaviour();
    btRaycastVehicle& vehicle = rig_->vehicle();
    const bool braking = brakeForce_ > 0.0f;
    for (int i = 0; i < vehicle.getNumWheels(); ++i) {
        const VehicleWheel& w = wheels[static_cast<std::size_t>(i)];
        btWheelInfo& info = vehicle.getWheelInfo(i);
        const bool locked = w.handbrake && handbrakeForce_ > 0.0f;
        // The engine is cut on braked and locked wheels so that the two don't work against each
        // other.
        vehicle.applyEngineForce(w.drive && !braking && !locked ? engineForce_ : 0.0f, i);
        // Bullet takes the brake as an impulse per step but the engine as a force, hence dt here
        // and not above: 3000 N over 0.02 s is 60 Ns.
        vehicle.setBrake((brakeForce_ + (locked ? handbrakeForce_ : 0.0f)) * dt, i);
        vehicle.setSteeringValue(w.steer ? glm::radians(steerDegrees_) : 0.0f, i);
        const float grip = tyreGrip * (info.m_bIsFrontWheel ? b.frontGrip : b.rearGrip) * gripScale;
        // A locked wheel keeps 60% of its grip, so 1.3 falls to 0.78 and that end of the car
        // slides more easily.
        info.m_frictionSlip = locked ? grip * 0.6f : grip;
        info.m_rollInfluence = b.rollInfluence;
    }
    // The wheel settings above must be in place before this, and the contacts counted below are
    // those it finds.
    rig_->update(dt);
    int onGround = 0;
    for (int i = 0; i < vehicle.getNumWheels(); ++i)
        if (vehicle.getWheelInfo(i).m_raycastInfo.m_isInContact) ++onGround;
    wheelsOnGround_ = onGround;
    applyHelpers(dt, b);
    if (b.putBackOnWheels) putBackOnWheels(dt);
}

void VehicleController::applyHelpers(float dt, const VehicleBehaviour& b) {
    btRigidBody& c = *rig_->chassis();
    // Bullet gives bodies that can't be moved an inverse mass of 0, which would make the next line
    // divide by zero.
    if (c.getInvMass() <= 0.0f) return;
    const float mass = 1.0f / c.getInvMass();
    const btMatrix3x3& basis = c.getWorldTransform().getBasis();
    const btVector3 right = basis.getColumn(0), up = basis.getColumn(1);
    // A copy taken before the helpers act; the impulses applied below don't show in it.
    const btVector3 velocity = c.getLinearVelocity();
    btRaycastVehicle& vehicle = rig_->vehicle();

    if (b.antiRoll > 0.0f) {
        for (int i = 0; i < vehicle.getNumWheels(); ++i) {
            const int j = wheelStates_[static_cast<std::size_t>(i)].partner;
            if (j < i) continue;  // each axle once (and wheels without a partner)
            const btWheelInfo& wi = vehicle.getWheelInfo(i);
            const btWheelInfo& wj = vehicle.getWheelInfo(j);
            // A bar only works with both wheels down: a wheel in the air just hangs.
            if (!wi.m_raycastInfo.m_isInContact || !wj.m_raycastInfo.m_isInContact) continue;
            // The two impulses are equal and opposite, so they turn the body without lifting it.
            // With antiRoll 10, 1000 kg, lengths 0.25 and 0.30 and a 0.02 s step, wheel i is
            // pushed up by 10 Ns and its partner down by 10 Ns.
            const float push = b.antiRoll * mass * (wj.m_raycastInfo.m_suspensionLength -
                                                    wi.m_raycastInfo.m_suspensionLength) * dt;  // > 0: i's side is lower
            const btVector3 origin = c.getCenterOfMassPosition();
            c.applyImpulse(up * push, wi.m_raycastInfo.m_hardPointWS - origin);
            c.applyImpulse(-up * push, wj.m_raycastInfo.m_hardPointWS - origin);
        }
    }
    if (wheelsOnGround_ >= 2 && b.landingDamping > 0.0f) {
        // Calm the springs throwing the body back up after a landing.
        const float rising = velocity.dot(up);
        if (rising > 0.0f)
            c.applyCentralImpulse(-up * (rising * std::min(1.0f, b.landingDamping * dt) * mass));
    }
    // Grows with the square of the speed: twice as fast presses four times as hard.
    if (wheelsOnGround_ > 0 && b.downforce > 0.0f)
        c.applyCentralImpulse(-up * (b.downforce * mass * velocity.length2() * dt));
    // Removes part of the sideways slip on each step. It is left out under the handbrake, where
    // the slide is wanted.
    if (wheelsOnGround_ >= 2 && b.tractionHelp > 0.0f && handbrakeForce_ <= 0.0f) {
        const float sideways = velocity.dot(right);
        c.applyCentralImpulse(right * (-sideways * std::min(1.0f, b.tractionHelp * dt) * mass));
    }
    // For four wheels this means two or fewer on the ground, so it can act together with the
    // two-wheel helpers above.
    if (2 * wheelsOnGround_ <= vehicle.getNumWheels() && (b.airLeveling > 0.0f || b.airSpinDamping > 0.0f)) {
        // In the air, or up on one side: turn the body level (keeping its
        // spin about the vertical) and let tumbling die out.
        const btVector3 worldUp(0, 1, 0);
        btVector3 axis = up.cross(worldUp);
        const float s = axis.length();
        // Sine and cosine together give the tilt over the full 0 to 180 degrees; the sine alone
        // couldn't tell 60 from 120.
        const float angle = std::atan2(s, up.dot(worldUp));
        const btVector3 w = c.getAngularVelocity();
        const btVector3 spin = worldUp * w.dot(worldUp);
        btVector3 tumble = w - spin;
        // The righting speed grows with the tilt: on its side (1.57 rad) with airLeveling 2 the
        // body aims for 3.14 rad/s. Exactly upright or upside down there is no axis to turn about,
        // so the aim is no tumbling.
        const btVector3 wanted = s > 1e-5f ? axis / s * (angle * b.airLeveling) : btVector3(0, 0, 0);
        tumble += (wanted - tumble) * std::min(1.0f, std::max(b.airSpinDamping, b.airLeveling) * dt);
        c.setAngularVelocity(spin + tumble);
    }
}

void VehicleController::putBackOnWheels(float dt) {
    btRigidBody& c = *rig_->chassis();
    const btTransform pose = c.getWorldTransform();
    const btVector3 up = pose.getBasis().getColumn(1);
    // An up.y of 0.3 is a tilt of about 73 degrees. The time has to be unbroken: one step that is
    // more upright, faster than 1 m/s or has two wheels down starts it again.
    if (up.y() > 0.3f || c.getLinearVelocity().length() > 1.0f || wheelsOnGround_ > 1) {
        stuckTime_ = 0.0f;
        return;
    }
    stuckTime_ += dt;
    if (stuckTime_ < kStuckSeconds) return;
    stuckTime_ = 0.0f;
    btVector3 forward = pose.getBasis().getColumn(2);
    forward.setY(0);
    // Keeps the car's heading. Standing on its nose or tail it has none, and yaw 0 is used.
    const float yaw = forward.length2() > 1e-6f ? std::atan2(forward.x(), forward.z()) : 0.0f;
    // Raised by a metre so that the wheels come down onto the ground instead of starting inside
    // it.
    btTransform upright(btQuaternion(btVector3(0, 1, 0), yaw), pose.getOrigin() + btVector3(0, 1.0f, 0));
    c.setWorldTransform(upright);
    // Set along with the real pose, since Bullet interpolates the drawn motion from this one and
    // would otherwise start from the old pose.
    c.setInterpolationWorldTransform(upright);
    c.setLinearVelocity(btVector3(0, 0, 0));
    c.setAngularVelocity(btVector3(0, 0, 0));
    c.activate(true);
}

// ------------------------------------------------------------- each frame

void VehicleController::Update() {
    updateVisuals();
    updateSound();
}

void VehicleController::updateVisuals() {
    if (!liveChassis()) return;
    // The wheel list may have changed since the rig was built, so neither count alone is a valid
    // limit.
    const int n = std::min<int>(rig_->wheelCount(), static_cast<int>(wheels.size()));
    for (int i = 0; i < n; ++i) {
        GameObject* visual = wheels[static_cast<std::size_t>(i)].visual.get();
        if (!visual) continue;
        glm::vec3 position;
        glm::quat rotation;
        rig_->wheelPose(i, position, rotation);
        // The rightmost turn applies first: the model's own orientation, then the wheel's steering
        // and rolling.
        visual->transform().setPositionAndRotation(position, rotation * wheelStates_[static_cast<std::size_t>(i)].visualTurn);
    }
}

void VehicleController::updateSound() {
    AudioSource* source = sound_.get();
    if (!source) return;
    // With maxRpm at or below idleRpm there is no range to divide by, and the sound stays at its
    // idle pitch.
    const float rpm01 = maxRpm > idleRpm ? std::clamp((rpm_ - idleRpm) / (maxRpm - idleRpm), 0.0f, 1.0f) : 0.0f;
    source->pitch = idlePitch + (maxPitch - idlePitch) * rpm01;
    // From 60% of engineVolume with the throttle released to 100% at full throttle.
    source->volume = engineVolume * (0.6f + 0.4f * applied_.throttle);
}

// ----------------------------------------------------------- registration

HR_REGISTER_RECORD(VehicleWheel, [](auto& t) {
    t.field("visual", &VehicleWheel::visual);
    t.field("position", &VehicleWheel::position);
    t.field("radius", &VehicleWheel::radius);
    t.field("steer", &VehicleWheel::steer);
    t.field("drive", &VehicleWheel::drive);
    t.field("handbrake", &VehicleWheel::handbrake);
});

// gripScale is not registered here, unlike the other values that checkFields guards.
HR_REGISTER_TYPE(VehicleController, [](auto& t) {
    t.field("wheels", &VehicleController::wheels);
    t.field("wheelRadius", &VehicleController::wheelRadius);
    t.field("suspensionRestLength", &VehicleController::suspensionRestLength);
    t.field("suspensionTravel", &VehicleController::suspensionTravel);
    t.field("suspensionStiffness", &VehicleController::suspensionStiffness);
    t.field("suspensionCompression", &VehicleController::suspensionCompression);
    t.field("suspensionRelaxation", &VehicleController::suspensionRelaxation);
    t.field("tyreGrip", &VehicleController::tyreGrip);
    t.field("engineTorque", &VehicleController::engineTorque);
    t.field("brakeTorque", &VehicleController::brakeTorque);
    t.field("handbrakeTorque", &VehicleController::handbrakeTorque);
    t.field("maxSpeed", &VehicleController::maxSpeed);
    t.field("maxReverseSpeed", &VehicleController::maxReverseSpeed);
    t.field("steerAngle", &VehicleController::steerAngle);
    t.field("highSpeedSteerAngle", &VehicleController::highSpeedSteerAngle);
    t.field("steerSpeed", &VehicleController::steerSpeed);
    t.field("canControl", &VehicleController::canControl);
    t.field("reverseCamera", &VehicleController::reverseCamera);
    t.field("engineSoundClip", &VehicleController::engineSoundClip);
    t.field("idlePitch", &VehicleController::idlePitch);
    t.field("maxPitch", &VehicleController::maxPitch);
    t.field("engineVolume", &VehicleController::engineVolume);
    t.field("idleRpm", &VehicleController::idleRpm);
    t.field("maxRpm", &VehicleController::maxRpm);
    t.field("gears", &VehicleController::gears);
    t.op("SetCanControl", &VehicleController::SetCanControl);
    t.op("GasOn", &VehicleController::GasOn);
    t.op("GasOff", &VehicleController::GasOff);
    t.op("BrakeOn", &VehicleController::BrakeOn);
    t.op("BrakeOff", &VehicleController::BrakeOff);
    t.op("LeftOn", &VehicleController::LeftOn);
    t.op("LeftOff", &VehicleController::LeftOff);
    t.op("RightOn", &VehicleController::RightOn);
    t.op("RightOff", &VehicleController::RightOff);
    t.op("HandbrakeOn", &VehicleController::HandbrakeOn);
    t.op("HandbrakeOff", &VehicleController::HandbrakeOff);
    t.op("ReverseCameraOn", &VehicleController::ReverseCameraOn);
    t.op("ReverseCameraOff", &VehicleController::ReverseCameraOff);
});

}  // namespace packages
