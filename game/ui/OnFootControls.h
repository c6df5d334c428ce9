#pragma once
// The robot's on-foot touch controls, joined to the robot and its camera:
// the on-screen stick walks the robot (the stick also takes WASD and the
// arrow keys), the look area turns the orbit camera, and the held buttons
// jump (or climb in fly mode), run, sink in fly mode and switch fly mode.
//
// While the stick is hidden or its input binding is off (the robot is at
// work in a zone, or the level's end has made the controls inert) the robot
// stands still. Without a stick wired, the robot walks by the keys.
//
// It sits on an object that stays active for the whole level (the HUD's
// canvas) and finds the robot's controller and the orbit camera in the
// scene, inactive ones too, as soon as they exist.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "packages/character/MoveInput.h"

namespace packages {
class LookArea;
class OrbitCamera;
class ThirdPersonController;
class VirtualJoystick;
}  // namespace packages
#include "game/Layer.h"

namespace game {

class OnFootControls : public Behaviour {
public:
    Handle<VirtualJoystick> joystick;
    Handle<LookArea> lookArea;

    void JumpOn();
    void JumpOff() { jumpHeld_ = false; }
    void RunOn() { runHeld_ = true; }
    void RunOff() { runHeld_ = false; }
    void SinkOn() { sinkHeld_ = true; }
    void SinkOff() { sinkHeld_ = false; }
    void ToggleFly();

    // What the robot is asked to do this frame (the provider it is given).
    MoveInput readInput();
    ThirdPersonController* robot() const { return robot_.get(); }
    OrbitCamera* orbitCamera() const { return camera_.get(); }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void connect();
    bool stickLive() const;

    Handle<ThirdPersonController> robot_;
    Handle<OrbitCamera> camera_;
    bool jumpHeld_ = false, jumpQueued_ = false, runHeld_ = false, sinkHeld_ = false;
    int searchCooldown_ = 0;
};

}  // namespace game
