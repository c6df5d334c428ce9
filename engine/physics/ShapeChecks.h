#pragma once
// Small helpers the colliders use to check and correct their sizes.
#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <string>

namespace engine::shapecheck {

// Shapes thinner than this are widened to it.
constexpr float kMinLength = 0.001f;

inline bool finite(float v) { return std::isfinite(v); }
inline bool finite(const glm::vec3& v) { return finite(v.x) && finite(v.y) && finite(v.z); }

// A length as the physics uses it: its size, at least kMinLength; a value that
// is not a number becomes `fallback`.
inline float length(float v, float fallback) {
    if (!finite(v)) return fallback;
    return std::max(std::abs(v), kMinLength);
}
inline glm::vec3 position(const glm::vec3& v) { return finite(v) ? v : glm::vec3(0.0f); }

std::string show(float v);
std::string show(const glm::vec3& v);
// "" when `v` is a usable length, else what is wrong and what is used.
std::string lengthProblem(float v, float fallback);

}  // namespace engine::shapecheck
