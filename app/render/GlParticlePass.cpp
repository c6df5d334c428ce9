/*
 * Draws particle systems as camera-facing sprites. For each camera, draw turns the visible systems
 * into one shared vertex list, remembers each system's range and blending as a job, sorts the jobs
 * by depth, uploads the list once and issues one draw call per job. GL objects are made by build
 * on first need. It must run after the scene pass of the same camera, whose depth hides particles
 * behind solid things.
 */
#include "app/render/GlParticlePass.h"

#include <algorithm>
#include <cmath>

#include "app/render/GlShaderSources.h"
#include "app/render/SurfaceLook.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

namespace app {

std::vector<std::uint8_t> softSpritePixels(int size) {
    // Everything starts at 255, so only the alpha bytes need writing below.
    std::vector<std::uint8_t> px(static_cast<std::size_t>(size * size * 4), 255);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Samples the pixel's centre and maps it to -1..1: with size 64, x = 0 gives -0.984.
            const float dx = (static_cast<float>(x) + 0.5f) / static_cast<float>(size) * 2.0f - 1.0f;
            const float dy = (static_cast<float>(y) + 0.5f) / static_cast<float>(size) * 2.0f - 1.0f;
            // Corners lie farther out than 1; the clamp makes them fully transparent.
            const float r = std::min(1.0f, std::sqrt(dx * dx + dy * dy));
            const float t = 1.0f - r;
            // Halfway out t is 0.5, so a is 0.25 * 2 = 0.5 and the byte is 128.
            const float a = t * t * (3.0f - 2.0f * t);  // smooth to the rim
            px[static_cast<std::size_t>((y * size + x) * 4 + 3)] = static_cast<std::uint8_t>(std::lround(a * 255.0f));
        }
    return px;
}

GlParticlePass::GlParticlePass(GlTextureCache& textures) : textures_(textures) {}

// Built when particles are first in view: most screens have none.
bool GlParticlePass::build() {
    if (built_) return shader_.valid();
    // Set before the shader is built, so a failed build is not tried again each frame.
    built_ = true;
    shader_.build("particles", glsl::kParticleVertex, glsl::kParticleFragment);
    const int size = 64;
    const std::vector<std::uint8_t> px = softSpritePixels(size);
    sprite_ = uploadRgba(size, size, px.data());
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const GLsizei stride = sizeof(ParticleVertex);
    glEnableVertexAttribArray(0);
    // Offsets come from the struct, so its fields can move without a change here; their component
    // counts must still match.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(ParticleVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(ParticleVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(ParticleVertex, color)));
    glBindVertexArray(0);
    return shader_.valid();
}

GlParticlePass::~GlParticlePass() {
    // Without a build there are no GL names to delete.
    if (!built_) return;
    glDeleteTextures(1, &sprite_);
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

void GlParticlePass::draw(std::span<engine::ParticleSystem* const> systems, const engine::RenderScene& scene,
                          GlFrameStats& stats) {
    // build stands last, so its cost is put off until there are both a system and a camera.
    if (systems.empty() || !scene.view.camera || !build()) return;
    const engine::Camera& camera = *scene.view.camera;
    const engine::Transform& ct = camera.transform();
    const BillboardView view{scene.view.position, ct.right(), ct.up(), ct.forward()};

    // Which systems this camera draws, and how, farthest first.
    struct Job {
        std::size_t first, count;
        bool additive;
        float depth;
    };
    std::vector<Job> jobs;
    vertices_.clear();
    for (engine::ParticleSystem* ps : systems) {
        if (!ps || !ps->isActiveAndEnabled() || ps->particleCount() == 0) continue;
        const engine::GameObject& go = ps->gameObject();
        if (!camera.drawsLayer(go.layer())) continue;
        glm::vec4 tint{1.0f};
        bool additive = false;
        // Without a renderer or material the system stays untinted and alpha blended.
        if (const auto* mr = go.GetComponent<engine::MeshRenderer>(); mr && mr->material) {
            const SurfaceLook look = surfaceLook(*mr->material, mr->drawColor(), nullptr);
            tint = look.color;
            additive = look.additive;
        }
        const std::size_t first = vertices_.size();
        // Appends to the shared list, so the system's range starts at the size before the call.
        const int n = billboardParticles(ps->particles(), view, tint, !additive, vertices_);
        if (n == 0) continue;
        // Distance along the view direction of the system's object, not of single particles:
        // systems at 5 and 12 draw 12 first.
        const float depth = glm::dot(go.transform().position() - view.position, view.forward);
        jobs.push_back({first, vertices_.size() - first, additive, depth});
        stats.particles += n;
    }
    if (jobs.empty()) return;
    // Stable, so systems at equal depth keep their order and don't flicker between frames.
    std::stable_sort(jobs.begin(), jobs.end(), [](const Job& a, const Job& b) { return a.depth > b.depth; });

    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    if (vertices_.size() > capacity_) {
        // Growing at least twofold keeps reallocations rare: from 600, a need of 700 gives 1200, a
        // need of 2000 gives 2000.
        capacity_ = std::max(vertices_.size(), capacity_ * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_ * sizeof(ParticleVertex)), nullptr,
                     GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertices_.size() * sizeof(ParticleVertex)),
                    vertices_.data());

    const glm::ivec4 vp = glm::ivec4(glm::round(scene.view.viewport));
    glViewport(vp.x, vp.y, vp.z, vp.w);
    shader_.use();
    shader_.set("uViewProjection", scene.view.projection * scene.view.view);
    shader_.set("uTexture", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, sprite_);
    glBindSampler(0, textures_.worldSampler());
    glEnable(GL_DEPTH_TEST);
    // Sprites are tested against the scene but leave no depth, or a near one would cut out those
    // drawn later behind it.
    glDepthMask(GL_FALSE);
    // Sprites are drawn whichever way their triangles wind.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBindVertexArray(vao_);
    for (const Job& j : jobs) {
        // Both modes scale the colour by its alpha. Adding leaves the target's alpha alone;
        // blending keeps an opaque target opaque, as 0.5 + 1 * (1 - 0.5) = 1.
        if (j.additive)
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        else
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(j.first), static_cast<GLsizei>(j.count));
        ++stats.drawCalls;
        stats.triangles += static_cast<std::int64_t>(j.count / 3);
    }
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    // A depth mask left off would also stop later depth clears and writes.
    glDepthMask(GL_TRUE);
    // A bound sampler overrides the texture's own settings, so it is taken off the unit for
    // whoever draws next.
    glBindSampler(0, 0);
}

}  // namespace app
