/*
 * Keeps one GL texture per engine texture id. A lookup uploads the pixels the first time it meets
 * an id and stamps the entry with the current frame; the end-of-frame call advances the frame
 * count and deletes entries whose stamp is too old. GL objects are made in the constructor and
 * freed in the destructor, so both need a current GL context.
 */
#include "app/render/GlTextureCache.h"

#include "app/render/MipChain.h"

namespace app {

GLuint uploadRgba(int width, int height, const std::uint8_t* pixels) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    uploadWithMips(GL_RGBA8, GL_RGBA, width, height, 4, pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    return id;
}

GlTextureCache::GlTextureCache() {
    const std::uint8_t white[4] = {255, 255, 255, 255};
    white_ = uploadRgba(1, 1, white);
    // A sampler bound to a unit overrides the texture's own wrap and filter settings, so one
    // upload can repeat in the world and clamp in the UI.
    glGenSamplers(1, &worldSampler_);
    glSamplerParameteri(worldSampler_, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glSamplerParameteri(worldSampler_, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glSamplerParameteri(worldSampler_, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glSamplerParameteri(worldSampler_, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glGenSamplers(1, &uiSampler_);
    glSamplerParameteri(uiSampler_, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(uiSampler_, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(uiSampler_, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glSamplerParameteri(uiSampler_, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

GlTextureCache::~GlTextureCache() {
    for (auto& [key, e] : entries_) glDeleteTextures(1, &e.id);
    glDeleteTextures(1, &white_);
    glDeleteSamplers(1, &worldSampler_);
    glDeleteSamplers(1, &uiSampler_);
}

GLuint GlTextureCache::get(const engine::Texture* texture) {
    if (!texture || texture->width() <= 0 || texture->height() <= 0) return white_;
    // Later changes to the pixels under a known id are not uploaded while its entry lives.
    auto [it, fresh] = entries_.try_emplace(texture->id());
    it->second.lastUsed = frame_;
    if (fresh) {
        it->second.id = uploadRgba(texture->width(), texture->height(), texture->pixels().data());
        ++uploads_;
    }
    return it->second.id;
}

void GlTextureCache::endFrame(std::uint64_t idleFrames) {
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        // With the default of 600, a texture last used in frame 10 goes when frame_ reaches 611,
        // as 611 - 10 = 601.
        if (frame_ - it->second.lastUsed > idleFrames) {
            glDeleteTextures(1, &it->second.id);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace app
