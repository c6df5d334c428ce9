/*
 * Builds look rotations from directions of any length, and limits a turn by slerping only the
 * allowed share of the angle.
 */
#include "packages/nav/Facing.h"

#include <algorithm>
#include <cmath>

#include "packages/Layer.h"

namespace packages {

glm::quat facingRotation(const glm::vec3& direction, const glm::quat& fallback) {
    const float len = glm::length(direction);
    if (!(len > 1e-6f)) return fallback;
    const glm::vec3 dir = direction / len;
    glm::vec3 up(0, 1, 0);
    if (std::abs(dir.y) > 0.9999f) up = glm::vec3(0, 0, 1);
    return glm::quatLookAtLH(dir, up);
}

glm::quat yawFacing(const glm::vec3& direction, const glm::quat& fallback) {
    return facingRotation(glm::vec3(direction.x, 0.0f, direction.z), fallback);
}

glm::quat turnTowards(const glm::quat& from, const glm::quat& to, float maxDegrees) {
    if (maxDegrees < 0.0f) return to;
    // A quaternion and its negative are the same rotation, hence abs; the clamp keeps acos from
    // returning NaN after rounding.
    const float d = std::clamp(std::abs(glm::dot(from, to)), 0.0f, 1.0f);
    const float angle = glm::degrees(2.0f * std::acos(d));
    if (angle <= maxDegrees || angle < 1e-4f) return to;
    // With 90 degrees to go and a limit of 30, this goes a third of the way.
    return glm::slerp(from, to, maxDegrees / angle);
}

}  // namespace packages
