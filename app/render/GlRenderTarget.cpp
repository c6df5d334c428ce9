/*
 * Owns a framebuffer with one colour and one depth-stencil renderbuffer. bind makes them on first
 * use or on a new size and directs drawing there, and present stretches the colour onto the
 * window's framebuffer. A size is recorded only once the framebuffer is complete.
 */
#include "app/render/GlRenderTarget.h"

#include "engine/platform/Log.h"

namespace app {

GlRenderTarget::~GlRenderTarget() { release(); }

void GlRenderTarget::release() {
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (color_) glDeleteRenderbuffers(1, &color_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    fbo_ = color_ = depth_ = 0;
    size_ = {0, 0};
}

bool GlRenderTarget::bind(glm::ivec2 size) {
    // After a failure the names are 0, so the next call tries again; failed_ only keeps the error
    // from being logged every frame.
    if (size != size_ || !fbo_) {
        release();
        glGenFramebuffers(1, &fbo_);
        glGenRenderbuffers(1, &color_);
        glGenRenderbuffers(1, &depth_);
        glBindRenderbuffer(GL_RENDERBUFFER, color_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
        glBindRenderbuffer(GL_RENDERBUFFER, depth_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.x, size.y);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            if (!failed_)
                engine::Log::errorf("renderer: cannot make a {} x {} offscreen picture; drawing at the window's size",
                                    size.x, size.y);
            failed_ = true;
            // Drawing goes back to the window before the half-made buffers are deleted.
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            release();
            return false;
        }
        size_ = size;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    return true;
}

void GlRenderTarget::present(glm::ivec2 window, UpscaleFilter filter) const {
    if (!fbo_) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Only colour is copied, whole picture to whole window: 960 x 540 onto 1920 x 1080 doubles
    // each side, and a different aspect ratio stretches.
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, window.x, window.y, GL_COLOR_BUFFER_BIT,
                      filter == UpscaleFilter::Linear ? GL_LINEAR : GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace app
