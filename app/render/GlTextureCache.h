#pragma once
// Textures on the GPU, uploaded once per texture (keyed by its run-unique
// id) with mipmaps, and let go when unused for a while. Also holds the
// white texture that untextured surfaces sample, and the samplers: world
// surfaces repeat and blend mip levels, the UI clamps to the edges.
#include <epoxy/gl.h>

#include <cstdint>
#include <unordered_map>

#include "engine/render/Texture.h"

namespace app {

class GlTextureCache {
public:
    GlTextureCache();
    ~GlTextureCache();
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;

    // The GL texture of `texture`; the white one for null.
    GLuint get(const engine::Texture* texture);
    GLuint white() const { return white_; }
    GLuint worldSampler() const { return worldSampler_; }
    GLuint uiSampler() const { return uiSampler_; }
    void endFrame(std::uint64_t idleFrames = 600);
    std::uint64_t uploads() const { return uploads_; }

private:
    struct Entry {
        GLuint id = 0;
        std::uint64_t lastUsed = 0;
    };
    std::unordered_map<std::uint64_t, Entry> entries_;
    GLuint white_ = 0;
    GLuint worldSampler_ = 0;
    GLuint uiSampler_ = 0;
    std::uint64_t frame_ = 0;
    std::uint64_t uploads_ = 0;
};

// Uploads RGBA8 pixels (bottom row first) into a new texture with mipmaps.
GLuint uploadRgba(int width, int height, const std::uint8_t* pixels);

}  // namespace app
