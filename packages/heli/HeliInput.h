#pragma once
// The flying controls for one physics step, each -1..1: lift (+1 climbs,
// -1 descends), yaw (+1 turns right), forward (+1 flies forward, -1 back).
#include <functional>

#include "packages/Layer.h"

namespace packages {

struct HeliInput {
    float lift = 0.0f;
    float yaw = 0.0f;
    float forward = 0.0f;
};

using HeliInputProvider = std::function<HeliInput()>;

// W / Up and S / Down: forward and back; A D / Left Right: yaw; Space or E:
// lift; Left Ctrl or Q: descend.
HeliInput keyboardHeliInput();

// Each value limited to -1..1 (not-a-number reads as 0).
HeliInput clampedHeliInput(HeliInput in);

}  // namespace packages
