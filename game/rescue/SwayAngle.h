#pragma once
// The angle interpolation of the robot's sway while spraying: from `a`
// towards `b` (degrees) by the fraction `t`, along the shorter way round.
// The difference b - a is brought into 0..360 and taken as negative above
// 180; `t` is clamped to 0..1. The result is not wrapped (it may leave 0..360).
#include <algorithm>
#include <cmath>

#include "game/Layer.h"

namespace game {

inline float lerpAngle(float a, float b, float t) {
    float d = (b - a) - 360.0f * std::floor((b - a) / 360.0f);
    d = std::clamp(d, 0.0f, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    return a + d * std::clamp(t, 0.0f, 1.0f);
}

}  // namespace game
