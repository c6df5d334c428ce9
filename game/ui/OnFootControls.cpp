/*
 * Feeds touch and key input to the robot and its camera through callbacks handed to each of them.
 * Start tries to find both, and Update keeps looking at intervals until both are held. Button ops
 * only set flags, which readInput turns into one MoveInput whenever the robot asks. OnDestroy
 * takes the callbacks back.
 */
#include "game/ui/OnFootControls.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Keyboard.h"
#include "engine/reflect/Reflect.h"
#include "game/rescue/GameManager.h"
#include "packages/character/OrbitCamera.h"
#include "packages/character/ThirdPersonController.h"
#include "packages/touch/LookArea.h"
#include "packages/touch/VirtualJoystick.h"

#include "game/Layer.h"

namespace game {

HR_REGISTER_TYPE(OnFootControls, [](auto& t) {
    t.field("joystick", &OnFootControls::joystick);
    t.field("lookArea", &OnFootControls::lookArea);
    t.op("JumpOn", &OnFootControls::JumpOn);
    t.op("JumpOff", &OnFootControls::JumpOff);
    t.op("RunOn", &OnFootControls::RunOn);
    t.op("RunOff", &OnFootControls::RunOff);
    t.op("SinkOn", &OnFootControls::SinkOn);
    t.op("SinkOff", &OnFootControls::SinkOff);
    t.op("ToggleFly", &OnFootControls::ToggleFly);
});

namespace {
// Frames between two looks for a robot or camera that isn't there yet.
constexpr int kSearchEvery = 30;

// The rescue controller's own robot or camera when it names one, else the
// first of the scene (the robot walks in every mode).
template <typename T>
T* findOwn(World& world, Handle<GameObject> GameManager::*field) {
    // The fallback is also used when the named object lacks the wanted component, not only when
    // there is no GameManager.
    if (const GameManager* game = world.findObjectOfType<GameManager>(true))
        if (GameObject* go = (game->*field).get())
            if (T* own = go->GetComponent<T>()) return own;
    return world.findObjectOfType<T>(true);
}
}  // namespace

void OnFootControls::JumpOn() {
    jumpHeld_ = true;
    // The queued press is kept apart from the held state, so a tap released before the next read
    // still jumps.
    jumpQueued_ = true;
}

void OnFootControls::ToggleFly() {
    if (ThirdPersonController* r = robot_.get(); r && stickLive()) r->ToggleFlyMode();
}

bool OnFootControls::stickLive() const {
    // A missing stick counts as live, which keeps ToggleFly working for keyboard play.
    const VirtualJoystick* stick = joystick.get();
    return !stick || (stick->isActiveAndEnabled() && stick->inputEnabled());
}

MoveInput OnFootControls::readInput() {
    const VirtualJoystick* stick = joystick.get();
    if (!stick) return keyboardMoveInput();
    MoveInput in;
    // The press is used up before the live check. Otherwise a tap made while the stick is off
    // would make the robot jump when control returns.
    const bool queued = jumpQueued_;
    jumpQueued_ = false;
    if (!stickLive()) return in;
    in.move = stick->value();
    in.run = runHeld_ || Keyboard::isDown(Key::LeftShift);
    in.jump = queued;
    const bool sink = sinkHeld_ || Keyboard::isDown(Key::LeftCtrl) || Keyboard::isDown(Key::Q);
    // Climb and sink held together cancel out: 1 - 1 = 0.
    in.vertical = (jumpHeld_ ? 1.0f : 0.0f) - (sink ? 1.0f : 0.0f);
    return in;
}

void OnFootControls::Start() { connect(); }

void OnFootControls::Update() {
    if (robot_ && camera_) return;
    // Searching the whole scene each frame would be wasteful, so 30 updates pass between two
    // attempts.
    if (searchCooldown_ > 0) {
        --searchCooldown_;
        return;
    }
    connect();
}

void OnFootControls::connect() {
    searchCooldown_ = kSearchEvery;
    // The callbacks hold a handle instead of a raw this, so they can test whether the controls
    // still exist. If not, the robot falls back to the keys and the camera gets no drag.
    const Handle<OnFootControls> self(this);
    if (!robot_) {
        robot_ = findOwn<ThirdPersonController>(world(), &GameManager::Player);
        if (ThirdPersonController* r = robot_.get())
            r->setInputProvider([self]() { return self ? self->readInput() : keyboardMoveInput(); });
    }
    if (!camera_) {
        camera_ = findOwn<OrbitCamera>(world(), &GameManager::PlayerCamera);
        if (OrbitCamera* c = camera_.get())
            c->setDragProvider([self]() {
                LookArea* look = self ? self->lookArea.get() : nullptr;
                return look && look->isActiveAndEnabled() ? look->takeDelta() : glm::vec2(0.0f);
            });
    }
}

void OnFootControls::OnDestroy() {
    if (ThirdPersonController* r = robot_.get()) r->setInputProvider(nullptr);
    if (OrbitCamera* c = camera_.get()) c->setDragProvider(nullptr);
}

}  // namespace game
