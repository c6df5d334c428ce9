/*
 * Writes collider sizes as text and explains why a length can't be used as given.
 */
#include "engine/physics/ShapeChecks.h"

#include <fmt/format.h>

namespace engine::shapecheck {

std::string show(float v) { return fmt::format("{:g}", v); }
std::string show(const glm::vec3& v) { return fmt::format("[{:g}, {:g}, {:g}]", v.x, v.y, v.z); }

std::string lengthProblem(float v, float fallback) {
    if (!finite(v)) return fmt::format("{} is not a number; {:g} is used", show(v), fallback);
    // length() drops the sign before applying the minimum, so -2 is reported as 2 and -0.0001 as
    // 0.001.
    if (v < 0.0f) return fmt::format("{} is negative; {:g} is used", show(v), length(v, fallback));
    if (v < kMinLength) return fmt::format("{} is too thin; {:g} is used", show(v), kMinLength);
    return {};
}

}  // namespace engine::shapecheck
