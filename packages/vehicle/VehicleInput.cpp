/*
 * Reads the keyboard into driver controls, and limits controls to their ranges.
 */
#include "packages/vehicle/VehicleInput.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Keyboard.h"

#include "packages/Layer.h"

namespace packages {

namespace {

// Infinities also become 0, not the nearer limit; std::clamp alone would let not-a-number through.
float within(float v, float lo, float hi) { return std::isfinite(v) ? std::clamp(v, lo, hi) : 0.0f; }

}  // namespace

VehicleInput keyboardVehicleInput() {
    VehicleInput in;
    const float v = Keyboard::vertical();
    // One signed axis feeds both pedals: -0.4 gives throttle 0 and brake 0.4.
    in.throttle = v > 0.0f ? v : 0.0f;
    in.brake = v < 0.0f ? -v : 0.0f;
    in.steer = Keyboard::horizontal();
    in.handbrake = Keyboard::isDown(Key::Space);
    return in;
}

VehicleInput clampedVehicleInput(VehicleInput in) {
    in.throttle = within(in.throttle, 0.0f, 1.0f);
    in.brake = within(in.brake, 0.0f, 1.0f);
    in.steer = within(in.steer, -1.0f, 1.0f);
    return in;
}

}  // namespace packages
