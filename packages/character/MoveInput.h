#pragma once
// What the robot is asked to do this frame: a push on the ground plane (x
// right, y forward, each -1..1; relative to the camera's heading), a climb for
// fly mode, running and jumping. The touch controls, the keys or a scripted
// run fill it in.
#include <functional>

#include <glm/glm.hpp>

#include "packages/Layer.h"

namespace packages {

struct MoveInput {
    glm::vec2 move{0.0f};   // length up to 1; longer pushes are cut to 1
    float vertical = 0.0f;  // fly mode: +1 rises, -1 sinks
    bool run = false;
    bool jump = false;      // asks for one jump (taken when on the ground)
};

// Asked once a frame by the controller it is given to.
using MoveInputProvider = std::function<MoveInput()>;

// WASD / arrows to move, Left Shift to run, Space to jump (and rise in fly
// mode), Left Ctrl or Q to sink in fly mode.
MoveInput keyboardMoveInput();

}  // namespace packages
