/*
 * Streams a 2D batch into one vertex and one index buffer and draws it with two programs that
 * share a vertex shader: one samples a texture or the font atlas, the other samples nothing. The
 * constructor records the vertex layout in a VAO. Each draw call refreshes the atlas if needed,
 * fills the buffers, sets the blend state, then walks the batch's draws in order, splitting each
 * into runs and switching program only when the kind of run changes. Textures come from the shared
 * cache, which must outlive this object.
 */
#include "app/render/GlUiPass.h"

#include "app/render/MipChain.h"

#include <algorithm>
#include <cstddef>

#include "app/render/GlShaderSources.h"
#include "engine/render/text/FontAtlas.h"

namespace app {

GlUiPass::GlUiPass(GlTextureCache& textures) : textures_(textures) {
    shader_.build("ui", glsl::kUiVertex, glsl::kUiFragment);
    uFont_ = shader_.location("uFont");
    plain_.build("ui plain", glsl::kUiVertex, glsl::kUiPlainFragment);
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // The VAO remembers the element buffer binding, so this must happen while the VAO is bound;
    // draw() then gets the index buffer back by binding the VAO alone.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    const GLsizei stride = sizeof(UiVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, color)));
    glBindVertexArray(0);
}

GlUiPass::~GlUiPass() {
    if (fontTexture_) glDeleteTextures(1, &fontTexture_);
    glDeleteBuffers(1, &vbo_);
    glDeleteBuffers(1, &ibo_);
    glDeleteVertexArrays(1, &vao_);
}

void GlUiPass::draw(const UiBatch& batch, const glm::vec2& screen, const engine::FontAtlas* font,
                    GlFrameStats& stats) {
    if (!shader_.valid() || batch.empty()) return;
    // The atlas is uploaded again only when a different font object is passed, into the same GL
    // texture. With a null font the last upload stays in use.
    if (font && font != uploadedFont_) {
        if (!fontTexture_) glGenTextures(1, &fontTexture_);
        glBindTexture(GL_TEXTURE_2D, fontTexture_);
        // A few mip levels keep small text smooth; more would blend
        // neighbouring glyphs of the atlas into each other.
        uploadWithMips(GL_R8, GL_RED, font->width(), font->height(), 1, font->pixels().data(), 2);
        uploadedFont_ = font;
    }

    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const auto& vertices = batch.vertices();
    const auto& indices = batch.indices();
    // Capacities count elements, not bytes, and at least double when they grow, so a slowly
    // growing batch does not reallocate every frame: with room for 1000 vertices, 1001 make it
    // 2000 and 5000 make it 5000.
    if (vertices.size() > vertexCapacity_) {
        vertexCapacity_ = std::max(vertices.size(), vertexCapacity_ * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexCapacity_ * sizeof(UiVertex)), nullptr,
                     GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertices.size() * sizeof(UiVertex)), vertices.data());
    if (indices.size() > indexCapacity_) {
        indexCapacity_ = std::max(indices.size(), indexCapacity_ * 2);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexCapacity_ * sizeof(std::uint32_t)),
                     nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                    indices.data());

    glViewport(0, 0, static_cast<GLsizei>(screen.x), static_cast<GLsizei>(screen.y));
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own source factor so that blending keeps an opaque target opaque: 0.5 over 1
    // gives 0.5 + 1 * 0.5 = 1, where GL_SRC_ALPHA would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Uniforms belong to a program, so both need the screen size. The sampling program is made
    // current last, which is what plainInUse = false below assumes.
    if (plain_.valid()) {
        plain_.use();
        plain_.set("uScreen", screen);
    }
    shader_.use();
    shader_.set("uScreen", screen);
    shader_.set("uTexture", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindSampler(0, textures_.uiSampler());
    // -1 matches neither 0 nor 1, so the first sampling run sets the uniform.
    int fontMode = -1;
    bool plainInUse = false;
    for (const UiDraw& d : batch.draws()) {
        if (d.indexCount == 0) continue;
        const bool isFont = d.source == UiSource::Font;
        if (isFont && !fontTexture_) continue;
        // get() may upload and so bind a texture itself; its result is worked out before this
        // bind, which therefore has the last word on unit 0.
        glBindTexture(GL_TEXTURE_2D, isFont ? fontTexture_ : textures_.get(d.texture));
        // Plain runs of a few pixels' worth stay with the sampling program.
        if (plain_.valid())
            plainRuns(batch, d, 4096.0f, runs_);
        else
            runs_.assign(1, {d.firstIndex, d.indexCount, false});
        for (const UiRun& run : runs_) {
            if (run.plain != plainInUse) {
                plainInUse = run.plain;
                (plainInUse ? plain_ : shader_).use();
            }
            // glUniform1i writes to the program in use, so this must follow the switch above and
            // is skipped for plain runs.
            if (!run.plain && fontMode != static_cast<int>(isFont)) {
                fontMode = isFont;
                glUniform1i(uFont_, fontMode);
            }
            // The offset into the index buffer is in bytes: a run starting at index 6 begins at
            // byte 24.
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.indexCount), GL_UNSIGNED_INT,
                           reinterpret_cast<void*>(static_cast<std::uintptr_t>(run.firstIndex) * sizeof(std::uint32_t)));
            ++stats.drawCalls;
        }
        stats.triangles += d.indexCount / 3;
        stats.uiTriangles += static_cast<int>(d.indexCount / 3);
    }
    // A sampler left on unit 0 would override the settings of textures bound there later. Depth
    // testing and face culling stay off, so a pass that needs them must enable them.
    glBindVertexArray(0);
    glBindSampler(0, 0);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

}  // namespace app
