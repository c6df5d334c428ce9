#pragma once
// The driver's controls for one physics step: throttle and brake 0..1,
// steering -1 (left) .. +1 (right), the handbrake. Braking at (or near) a
// standstill reverses.
#include <functional>

#include "packages/Layer.h"

namespace packages {

struct VehicleInput {
    float throttle = 0.0f;
    float brake = 0.0f;
    float steer = 0.0f;
    bool handbrake = false;
};

// Asked once a physics step by the controller it is given to.
using VehicleInputProvider = std::function<VehicleInput()>;

// W / Up: throttle; S / Down: brake and reverse; A D / Left Right: steer;
// Space: handbrake.
VehicleInput keyboardVehicleInput();

// Each value limited to its range (not-a-number reads as 0).
VehicleInput clampedVehicleInput(VehicleInput in);

}  // namespace packages
