/*
 * Reads the back buffer, flips its rows and writes a PNG, each step handing its pixels to the
 * next. saveScreenshot() needs the window's GL context current on the calling thread.
 */
#include "app/render/Screenshot.h"

#include <epoxy/gl.h>
#include <stb/stb_image_write.h>

#include <cstring>

namespace app {

std::vector<std::uint8_t> flipToTopFirst(const std::vector<std::uint8_t>& in, int width, int height) {
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> out(in.size());
    // On a size mismatch the result is all zeros, as long as the input, with no error raised.
    if (width <= 0 || height <= 0 || in.size() != row * static_cast<std::size_t>(height)) return out;
    for (int y = 0; y < height; ++y)
        std::memcpy(out.data() + static_cast<std::size_t>(height - 1 - y) * row,
                    in.data() + static_cast<std::size_t>(y) * row, row);
    // Alpha left in the framebuffer would otherwise make parts of the picture see-through.
    for (std::size_t i = 3; i < out.size(); i += 4) out[i] = 255;
    return out;
}

bool writePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& topFirst,
              std::string& error) {
    // Four bytes per pixel: a 2 x 2 picture must hold exactly 16.
    if (width <= 0 || height <= 0 || topFirst.size() != static_cast<std::size_t>(width) * height * 4) {
        error = "screenshot: no picture of " + std::to_string(width) + " x " + std::to_string(height) + " to write";
        return false;
    }
    if (!stbi_write_png(path.c_str(), width, height, 4, topFirst.data(), width * 4)) {
        error = "screenshot: cannot write " + path;
        return false;
    }
    return true;
}

bool saveScreenshot(const std::string& path, int width, int height, std::string& error) {
    if (width <= 0 || height <= 0) {
        error = "screenshot: the window has no size";
        return false;
    }
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
    // Framebuffer 0 is the window's own. This binding and the two settings below stay changed
    // afterwards.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    // No padding between rows, as flipToTopFirst() assumes.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return writePng(path, width, height, flipToTopFirst(pixels, width, height), error);
}

}  // namespace app
