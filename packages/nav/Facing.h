#pragma once
// Turning things to face where they go: the upright rotation that looks
// along a direction, and a turn towards a rotation at a limited rate.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "packages/Layer.h"

namespace packages {

// The rotation whose forward axis (+Z) points along `direction`, with +Y up.
// A zero direction gives `fallback`. Straight up or down keeps +Z as the
// reference so the result stays defined.
glm::quat facingRotation(const glm::vec3& direction, const glm::quat& fallback);

// The upright rotation (yaw only) facing `direction` on the ground plane.
glm::quat yawFacing(const glm::vec3& direction, const glm::quat& fallback);

// `from` turned towards `to` by at most `maxDegrees` (reaches `to` when it is
// closer). A negative limit turns at once.
glm::quat turnTowards(const glm::quat& from, const glm::quat& to, float maxDegrees);

}  // namespace packages
