/*
 * Reads the flying controls from the keyboard and limits control values to their range.
 */
#include "packages/heli/HeliInput.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Keyboard.h"

#include "packages/Layer.h"

namespace packages {

namespace {

// The finite test comes first because std::clamp would pass not-a-number through; infinities read
// as 0 too, not as full deflection.
float unit(float v) { return std::isfinite(v) ? std::clamp(v, -1.0f, 1.0f) : 0.0f; }

}  // namespace

HeliInput keyboardHeliInput() {
    HeliInput in;
    in.forward = Keyboard::vertical();
    in.yaw = Keyboard::horizontal();
    const bool up = Keyboard::isDown(Key::Space) || Keyboard::isDown(Key::E);
    const bool down = Keyboard::isDown(Key::LeftCtrl) || Keyboard::isDown(Key::Q);
    // Both directions held together cancel out.
    in.lift = (up ? 1.0f : 0.0f) - (down ? 1.0f : 0.0f);
    return in;
}

HeliInput clampedHeliInput(HeliInput in) {
    in.lift = unit(in.lift);
    in.yaw = unit(in.yaw);
    in.forward = unit(in.forward);
    return in;
}

}  // namespace packages
