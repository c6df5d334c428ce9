/*
 * Turns a push on the ground plane into one swept capsule move a frame. Update reads the input,
 * checks the tuning fields and hands them to the motor, works out how far to go sideways and up or
 * down, and lets the motor decide where the body ends up. Velocity, landing and animator values
 * then come from that result, not from what was asked for. grounded_ and verticalSpeed_ carry over
 * between frames, so each move depends on how the last one ended. Jump only leaves a request for
 * the next Update that moves.
 */
#include "packages/character/ThirdPersonController.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Reflect.h"
#include "packages/character/FieldChecks.h"
#include "packages/character/OrbitCamera.h"

#include "packages/Layer.h"

namespace packages {

namespace {

// Frames between looks for the orbit camera that follows the robot, while
// none is found.
constexpr int kCameraSearchInterval = 30;

// x comes before z so that 0 lies along +Z and 90 along +X: (1, 0, 0) gives 90.
float yawOf(const glm::vec3& direction) { return glm::degrees(std::atan2(direction.x, direction.z)); }

// Brings an angle into -180 up to (not including) 180, so that a turn goes the short way round.
// From 170 to -170 the difference is -340: plus 180 is -160, which fmod leaves negative, plus 360
// is 200, minus 180 is 20.
float wrapDegrees(float d) {
    d = std::fmod(d + 180.0f, 360.0f);
    if (d < 0.0f) d += 360.0f;
    return d - 180.0f;
}

}  // namespace

// ------------------------------------------------------------------ input

void ThirdPersonController::setMoveInput(const glm::vec2& move) {
    // Only the move is replaced: run, jump and climb of an override already in force are kept, and
    // the first call starts from the defaults.
    MoveInput in = hasOverride_ ? override_ : MoveInput{};
    in.move = move;
    setInput(in);
}

void ThirdPersonController::setInput(const MoveInput& input) {
    override_ = input;
    hasOverride_ = true;
}

void ThirdPersonController::clearInput() {
    override_ = MoveInput{};
    hasOverride_ = false;
}

MoveInput ThirdPersonController::readInput() {
    if (hasOverride_) {
        MoveInput in = override_;
        // The rest of the override stays until clearInput; a jump left set would fire again at
        // each landing.
        override_.jump = false;  // a jump is asked for once
        return in;
    }
    if (provider_) return provider_();
    return keyboardMoveInput();
}

// --------------------------------------------------------- fly mode, jump

void ThirdPersonController::setFlyMode(bool on) {
    flyMode = on;
    // Both ways start from zero, so leaving fly mode in the air begins a fall from rest instead of
    // carrying on at the last climb speed.
    verticalSpeed_ = 0.0f;
    if (on) grounded_ = false;
}

void ThirdPersonController::Jump() { jumpQueued_ = true; }

void ThirdPersonController::Teleport(const glm::vec3& position) {
    transform().setPosition(position);
    verticalSpeed_ = 0.0f;
    velocity_ = glm::vec3(0.0f);
    // Whatever it stood on is left behind: the next move has to find ground at the new place, and
    // gravity acts until it does.
    grounded_ = false;
}

// -------------------------------------------------------------- lifecycle

void ThirdPersonController::Awake() {
    Rigidbody* rb = gameObject().GetComponent<Rigidbody>();
    if (!rb) rb = gameObject().AddComponent<Rigidbody>();
    // Update writes the position itself, so the simulation must not move the body as well.
    rb->setIsKinematic(true);
    body_ = rb;
}

void ThirdPersonController::OnEnable() {
    grounded_ = false;
    verticalSpeed_ = 0.0f;
    velocity_ = glm::vec3(0.0f);
}

// Runs before each move, so fields changed during play take effect at once. The checks come first
// because the settings are copied from the fields they look at.
void ThirdPersonController::configureMotor() {
    FieldChecks& checks = checks_;
    checks.atLeast(walkSpeed, 0.0f, 3.0f, "walkSpeed");
    checks.atLeast(runSpeed, 0.0f, 6.0f, "runSpeed");
    checks.atLeast(turnSpeed, 0.0f, 720.0f, "turnSpeed");
    checks.atLeast(stepHeight, 0.0f, 0.35f, "stepHeight");
    checks.within(slopeLimit, 0.0f, 89.0f, 45.0f, "slopeLimit");
    checks.atLeast(snapDistance, 0.0f, 0.3f, "snapDistance");
    checks.within(skinWidth, 0.0f, 0.1f, 0.01f, "skinWidth");
    checks.atLeast(jumpSpeed, 0.0f, 5.0f, "jumpSpeed");
    checks.atLeast(flySpeed, 0.0f, 4.0f, "flySpeed");
    // Only a value that isn't finite is replaced; zero (no gravity) and negative scales pass.
    if (!std::isfinite(gravityScale)) {
        checks.warnOnce("gravityScale: not a number; 1 is used");
        gravityScale = 1.0f;
    }

    MotorSettings s;
    s.stepHeight = stepHeight;
    s.slopeLimit = slopeLimit;
    s.snapDistance = snapDistance;
    s.skinWidth = skinWidth;
    s.layerMask = collisionMask;
    const Transform& t = transform();
    // Mirrored objects have negative scales, which would give a negative radius or height.
    const glm::vec3 scale = glm::abs(t.lossyScale());
    if (auto* capsule = gameObject().GetComponent<CapsuleCollider>()) {
        const ColliderShape shape = capsule->shape();
        if (shape.axis != 1)
            checks.warnOnce("its capsule lies along another axis than y; it is swept standing up");
        // A capsule stays round, so the wider of the two ground scales counts, and it can't be
        // shorter than its two end caps. Radius 0.4 and height 1.8 at scale (1, 0.4, 2) give
        // radius 0.8 and height 0.72, raised to 1.6.
        s.radius = std::max(shape.radius * std::max(scale.x, scale.z), 0.01f);
        s.height = std::max(shape.height * scale.y, 2.0f * s.radius);
        // An offset in world axes, with the object's rotation and scale already in it.
        s.centerOffset = t.TransformPoint(shape.center) - t.position();
    } else {
        checks.warnOnce(
                 "no CapsuleCollider on the object; a capsule of radius 0.4 and height 1.8 standing on its origin "
                 "is used for moving (trigger zones won't see it)");
        // Half of the 1.8 height, which puts the capsule's lower end on the origin.
        s.centerOffset = glm::vec3(0.0f, 0.9f * scale.y, 0.0f);
        s.height = 1.8f * scale.y;
        s.radius = 0.4f * std::max(scale.x, scale.z);
    }
    // Small robots get a smaller step: at scale 0.25 the assumed capsule is 0.45 high, so 0.35
    // becomes 0.225. The authored field keeps its value.
    s.stepHeight = std::min(s.stepHeight, s.height * 0.5f);
    motor_.configure(s);
}

// ------------------------------------------------------------------ motion

const Transform* ThirdPersonController::headingSource() {
    if (GameObject* ref = cameraReference.get()) return &ref->transform();
    // The remembered camera is checked on each call, as it may have been switched off or given
    // another target. If it no longer fits, the search below can run in the same call.
    if (Transform* cam = foundCamera_.get()) {
        auto* orbit = cam->gameObject().GetComponent<OrbitCamera>();
        if (orbit && orbit->target.get() == &gameObject() && cam->gameObject().activeInHierarchy()) return cam;
        foundCamera_.reset();
    }
    // After a search that found nothing, this many calls go by on world axes before the next one,
    // which spares a scan of the world's objects each frame.
    if (cameraSearchCooldown_ > 0) {
        --cameraSearchCooldown_;
        return nullptr;
    }
    for (OrbitCamera* orbit : world().findObjectsOfType<OrbitCamera>()) {
        if (orbit->target.get() != &gameObject()) continue;
        foundCamera_ = &orbit->transform();
        return foundCamera_.get();
    }
    cameraSearchCooldown_ = kCameraSearchInterval;
    return nullptr;
}

// Both axes are level, of length one and at right angles, so the result is as long as the push.
// With the camera facing +X, a push of (0, 1) gives +X and (1, 0) gives -Z.
glm::vec3 ThirdPersonController::planarFromInput(const glm::vec2& push) {
    glm::vec3 forward(0.0f, 0.0f, 1.0f);
    if (const Transform* cam = headingSource()) {
        glm::vec3 f = cam->forward();
        f.y = 0.0f;
        if (glm::length(f) < 1e-3f) {  // looking straight down: its up points ahead
            f = cam->up();
            f.y = 0.0f;
        }
        if (glm::length(f) >= 1e-3f) forward = glm::normalize(f);
    }
    const glm::vec3 right = glm::cross(glm::vec3(0.0f, 1.0f, 0.0f), forward);
    return right * push.x + forward * push.y;
}

void ThirdPersonController::turnTowards(const glm::vec3& direction, float dt) {
    // Without a direction there is nothing to face, so it keeps the heading it has when the push
    // ends.
    if (glm::length(glm::vec2(direction.x, direction.z)) < 1e-4f) return;
    const float want = yawOf(direction);
    const float have = transform().eulerAngles().y;
    const float delta = wrapDegrees(want - have);
    float yaw = want;
    if (turnSpeed > 0.0f) {
        // At 720 degrees per second and a frame of 1/60 s this is 12 degrees, so turning right
        // round takes 15 frames.
        const float maxTurn = turnSpeed * dt;
        yaw = have + std::clamp(delta, -maxTurn, maxTurn);
    }
    // Built from the yaw alone, which drops any pitch or roll and keeps the robot upright.
    transform().setRotation(quatFromEuler({0.0f, yaw, 0.0f}));
}

void ThirdPersonController::feedAnimator(float planarSpeed) {
    auto* animator = gameObject().GetComponent<Animator>();
    if (!animator) return;
    // With no controller named there is no parameter list to respect, so the values are set
    // regardless.
    const bool freeStore = animator->controller.empty();
    if (!speedParameter.empty() && (freeStore || animator->HasParameter(speedParameter)))
        animator->SetFloat(speedParameter, planarSpeed);
    // The speed is the one actually reached: running against a wall reads as not running.
    if (!runParameter.empty() && (freeStore || animator->HasParameter(runParameter)))
        animator->SetBool(runParameter, running_ && planarSpeed > 0.01f);
}

void ThirdPersonController::Update() {
    const float dt = world().time().deltaTime;
    MoveInput in = readInput();
    // Written this way round to turn away not-a-number too; dt is divided by further down. A
    // queued jump survives such a frame.
    if (!(dt > 0.0f)) return;
    configureMotor();
    PhysicsWorld& physics = world().system<PhysicsWorld>();
    // Objects moved by their transforms this frame have to be in place before the motor sweeps
    // against them.
    physics.syncTransforms();

    glm::vec2 push = in.move;
    if (!std::isfinite(push.x) || !std::isfinite(push.y)) push = glm::vec2(0.0f);
    // Keeps diagonals from being faster: (1, 1) is 1.41 long. Shorter pushes stay as they are, so
    // half a push walks at 1.5 of 3 metres per second.
    if (glm::length(push) > 1.0f) push = glm::normalize(push);
    running_ = alwaysRun || in.run;
    const float speed = (running_ ? runSpeed : walkSpeed) * glm::length(push);
    glm::vec3 direction = planarFromInput(push);
    // The push's length is already in the speed; left in the direction it would count twice, and
    // half a push would give a quarter of the speed.
    if (glm::length(direction) > 1e-6f) direction = glm::normalize(direction);
    const glm::vec3 horizontal = direction * speed * dt;

    float rise = 0.0f;
    const float g = physics.gravity().y * gravityScale;
    if (flyMode) {
        const float climb = std::isfinite(in.vertical) ? std::clamp(in.vertical, -1.0f, 1.0f) : 0.0f;
        verticalSpeed_ = climb * flySpeed;
        rise = verticalSpeed_ * dt;
    } else {
        // Leaving the ground here sends this same frame into the airborne branch below, so the
        // rise starts at once.
        if ((jumpQueued_ || in.jump) && grounded_ && canJump) {
            verticalSpeed_ = jumpSpeed;
            grounded_ = false;
        }
        if (grounded_) {
            verticalSpeed_ = 0.0f;
        } else {
            // Exact for constant gravity over the frame.
            rise = verticalSpeed_ * dt + 0.5f * g * dt * dt;
            // Changed after the rise, which needs the speed at the start of the frame. With speed
            // 5, g -9.81 and dt 0.02 it rises about 0.098 and goes on at about 4.80.
            verticalSpeed_ += g * dt;
        }
    }
    // Dropped whether it was used or not, so a jump asked for in the air doesn't go off on
    // landing.
    jumpQueued_ = false;

    const glm::vec3 from = transform().position();
    const MotorResult r = motor_.move(physics, body_.get(), from, horizontal, rise, grounded_, flyMode);
    grounded_ = r.grounded;
    if (grounded_ && verticalSpeed_ < 0.0f) verticalSpeed_ = 0.0f;
    // Otherwise it would hang under the ceiling until gravity had used up the rest of the jump.
    if (r.hitCeiling && verticalSpeed_ > 0.0f) verticalSpeed_ = 0.0f;
    if (r.position != from) transform().setPosition(r.position);
    velocity_ = (r.position - from) / dt;

    // Follows the push, not the movement, so it also turns to face a wall that stops it.
    turnTowards(direction, dt);
    feedAnimator(glm::length(glm::vec2(velocity_.x, velocity_.z)));
}

// The strings are the registered names, separate from the members' own. setFlyMode takes an
// argument and isn't listed; its three forms without one are.
HR_REGISTER_TYPE(ThirdPersonController, [](auto& t) {
    t.field("walkSpeed", &ThirdPersonController::walkSpeed);
    t.field("runSpeed", &ThirdPersonController::runSpeed);
    t.field("alwaysRun", &ThirdPersonController::alwaysRun);
    t.field("turnSpeed", &ThirdPersonController::turnSpeed);
    t.field("gravityScale", &ThirdPersonController::gravityScale);
    t.field("stepHeight", &ThirdPersonController::stepHeight);
    t.field("slopeLimit", &ThirdPersonController::slopeLimit);
    t.field("snapDistance", &ThirdPersonController::snapDistance);
    t.field("skinWidth", &ThirdPersonController::skinWidth);
    t.field("canJump", &ThirdPersonController::canJump);
    t.field("jumpSpeed", &ThirdPersonController::jumpSpeed);
    t.field("flySpeed", &ThirdPersonController::flySpeed);
    t.field("flyMode", &ThirdPersonController::flyMode);
    t.field("collisionMask", &ThirdPersonController::collisionMask);
    t.field("cameraReference", &ThirdPersonController::cameraReference);
    t.field("speedParameter", &ThirdPersonController::speedParameter);
    t.field("runParameter", &ThirdPersonController::runParameter);
    t.op("ToggleFlyMode", &ThirdPersonController::ToggleFlyMode);
    t.op("FlyModeOn", &ThirdPersonController::FlyModeOn);
    t.op("FlyModeOff", &ThirdPersonController::FlyModeOff);
    t.op("Jump", &ThirdPersonController::Jump);
});

}  // namespace packages
