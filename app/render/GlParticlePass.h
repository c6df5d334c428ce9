#pragma once
// Draws the particle systems a camera sees as soft round sprites facing it,
// blended over the scene without writing depth: alpha blending by default,
// adding light when the system's material is additive. A system takes its
// material (colour tint, blend) from a MeshRenderer on its own object, if
// it has one.
#include <span>
#include <vector>

#include "app/render/GlFrameStats.h"
#include "app/render/GlShader.h"
#include "app/render/GlTextureCache.h"
#include "app/render/ParticleBillboards.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/RenderScene.h"

namespace app {

class GlParticlePass {
public:
    explicit GlParticlePass(GlTextureCache& textures);
    ~GlParticlePass();
    GlParticlePass(const GlParticlePass&) = delete;
    GlParticlePass& operator=(const GlParticlePass&) = delete;

    // `systems`: the world's particle systems this frame.
    void draw(std::span<engine::ParticleSystem* const> systems, const engine::RenderScene& scene,
              GlFrameStats& stats);

private:
    GlTextureCache& textures_;
    bool build();
    bool built_ = false;
    GlShader shader_;
    GLuint vao_ = 0, vbo_ = 0;
    GLuint sprite_ = 0;
    std::size_t capacity_ = 0;  // vertices the buffer holds
    std::vector<ParticleVertex> vertices_;
};

// The soft round sprite: white, its alpha falling off smoothly to the rim.
std::vector<std::uint8_t> softSpritePixels(int size);

}  // namespace app
