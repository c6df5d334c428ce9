#pragma once
// Particles as camera-facing squares: two triangles per particle, spanning
// its size along the camera's right and up axes, sorted from the farthest
// to the nearest for alpha blending. CPU only; the particle pass draws them.
#include <glm/glm.hpp>
#include <span>
#include <vector>

#include "engine/particles/ParticleSystem.h"

namespace app {

struct ParticleVertex {
    glm::vec3 position{0.0f};
    glm::vec2 uv{0.0f};
    glm::vec4 color{1.0f};
};

struct BillboardView {
    glm::vec3 position{0.0f};
    glm::vec3 right{1.0f, 0.0f, 0.0f};
    glm::vec3 up{0.0f, 1.0f, 0.0f};
    glm::vec3 forward{0.0f, 0.0f, 1.0f};
};

// Appends six vertices per particle in front of the camera, each coloured
// by the particle times `tint`; with `sort` the farthest come first.
// Returns how many particles were added.
int billboardParticles(std::span<const engine::Particle> particles, const BillboardView& view, const glm::vec4& tint,
                       bool sort, std::vector<ParticleVertex>& out);

}  // namespace app
