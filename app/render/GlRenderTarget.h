#pragma once
// The offscreen picture the game draws into when its rendering resolution
// differs from the window's: colour and depth at that resolution, scaled to
// the window when the frame is done.
#include <epoxy/gl.h>

#include <glm/glm.hpp>

namespace app {

enum class UpscaleFilter { Nearest, Linear };

class GlRenderTarget {
public:
    GlRenderTarget() = default;
    ~GlRenderTarget();
    GlRenderTarget(const GlRenderTarget&) = delete;
    GlRenderTarget& operator=(const GlRenderTarget&) = delete;

    // Makes (or remakes, on a new size) the buffers and binds them for
    // drawing. False when the GL can't make them.
    bool bind(glm::ivec2 size);
    // Copies the picture into the window's back buffer, scaled to `window`.
    void present(glm::ivec2 window, UpscaleFilter filter) const;
    glm::ivec2 size() const { return size_; }

private:
    void release();
    GLuint fbo_ = 0, color_ = 0, depth_ = 0;
    glm::ivec2 size_{0};
    bool failed_ = false;
};

}  // namespace app
