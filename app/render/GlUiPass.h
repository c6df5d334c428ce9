#pragma once
// Draws the frame's 2D batch (UI and overlays) over the whole target,
// blended, without depth, one draw per run of the same texture (and large
// runs of plain shapes on their own, with a program that samples nothing).
#include <glm/glm.hpp>
#include <vector>

#include "app/render/GlFrameStats.h"
#include "app/render/GlShader.h"
#include "app/render/GlTextureCache.h"
#include "app/render/UiBatch.h"

namespace engine {
class FontAtlas;
}  // namespace engine

namespace app {

class GlUiPass {
public:
    explicit GlUiPass(GlTextureCache& textures);
    ~GlUiPass();
    GlUiPass(const GlUiPass&) = delete;
    GlUiPass& operator=(const GlUiPass&) = delete;

    void draw(const UiBatch& batch, const glm::vec2& screen, const engine::FontAtlas* font, GlFrameStats& stats);

private:
    GlTextureCache& textures_;
    GlShader shader_;
    GlShader plain_;  // for runs of plain triangles
    std::vector<UiRun> runs_;
    GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
    std::size_t vertexCapacity_ = 0, indexCapacity_ = 0;
    GLuint fontTexture_ = 0;
    const engine::FontAtlas* uploadedFont_ = nullptr;
    GLint uFont_ = -1;
};

}  // namespace app
