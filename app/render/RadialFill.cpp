#include "app/render/RadialFill.h"

#include <algorithm>
#include <cmath>

namespace app {

namespace {

constexpr float kPi = 3.14159265358979f;

// The point of the square -1..1 reached along `angle` (radians,
// counter-clockwise from +x).
glm::vec2 squarePoint(float angle) {
    const glm::vec2 d{std::cos(angle), std::sin(angle)};
    return d / std::max(std::abs(d.x), std::abs(d.y));
}

}  // namespace

void radialFill(const engine::UIRect& rect, float amount, int origin, bool clockwise, const glm::vec4& color,
                glm::vec2 uvMin, glm::vec2 uvMax, std::vector<UiVertex>& out) {
    if (!std::isfinite(amount) || amount <= 0.0f) return;
    amount = std::min(amount, 1.0f);
    static constexpr float kOriginAngle[4] = {-0.5f * kPi, 0.0f, 0.5f * kPi, kPi};
    const float start = kOriginAngle[(origin >= 0 && origin < 4) ? origin : 0];
    const float sweep = amount * 2.0f * kPi;
    const float sign = clockwise ? -1.0f : 1.0f;

    // Angles along the sweep where the outline turns: its ends and every
    // corner of the square in between.
    std::vector<float> steps{0.0f};
    for (int k = 0; k < 4; ++k) {
        // How far along the sweep this corner (an odd eighth) lies.
        const float corner = static_cast<float>(2 * k + 1) * 0.25f * kPi;
        float along = sign * (corner - start);
        along = std::fmod(along, 2.0f * kPi);
        if (along < 0.0f) along += 2.0f * kPi;
        if (along > 1e-5f && along < sweep - 1e-5f) steps.push_back(along);
    }
    steps.push_back(sweep);
    std::sort(steps.begin(), steps.end());
    steps.erase(std::unique(steps.begin(), steps.end()), steps.end());

    const glm::vec2 size = rect.size();
    const auto vertex = [&](glm::vec2 p) {
        const glm::vec2 t = (p + 1.0f) * 0.5f;  // 0..1 over the rectangle
        return UiVertex{rect.min + t * size, uvMin + t * (uvMax - uvMin), color};
    };
    const UiVertex centre = vertex({0.0f, 0.0f});
    for (std::size_t i = 0; i + 1 < steps.size(); ++i) {
        out.push_back(centre);
        out.push_back(vertex(squarePoint(start + sign * steps[i])));
        out.push_back(vertex(squarePoint(start + sign * steps[i + 1])));
    }
}

}  // namespace app
