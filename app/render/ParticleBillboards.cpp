/*
 * Builds the squares in three passes: it collects the particles worth drawing with their depth,
 * sorts them if asked, then appends their corners to the caller's list.
 */
#include "app/render/ParticleBillboards.h"

#include <algorithm>
#include <cstdint>

namespace app {

int billboardParticles(std::span<const engine::Particle> particles, const BillboardView& view, const glm::vec4& tint,
                       bool sort, std::vector<ParticleVertex>& out) {
    // Kept per thread to reuse its capacity, so it must be emptied of the last call's entries.
    thread_local std::vector<std::pair<float, std::uint32_t>> order;
    order.clear();
    for (std::uint32_t i = 0; i < particles.size(); ++i) {
        const engine::Particle& p = particles[i];
        // A true distance only if `forward` has unit length. A particle of size 2 is dropped once
        // its depth reaches -2.
        const float depth = glm::dot(p.position - view.position, view.forward);
        // Behind the camera, too small or faded out: nothing to draw.
        if (depth <= -p.size || p.size <= 0.0f || p.color.w * tint.w <= 0.0f) continue;
        order.emplace_back(depth, i);
    }
    if (sort)
        std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    out.reserve(out.size() + order.size() * 6);
    for (const auto& [depth, i] : order) {
        const engine::Particle& p = particles[i];
        const glm::vec3 r = view.right * (p.size * 0.5f), u = view.up * (p.size * 0.5f);
        const glm::vec4 c = p.color * tint;
        const ParticleVertex a{p.position - r - u, {0, 0}, c}, b{p.position + r - u, {1, 0}, c},
            d{p.position + r + u, {1, 1}, c}, e{p.position - r + u, {0, 1}, c};
        // Both triangles share the diagonal from a to d.
        out.insert(out.end(), {a, b, d, a, d, e});
    }
    return static_cast<int>(order.size());
}

}  // namespace app
