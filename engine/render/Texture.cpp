/*
 * Keeps a pixel buffer that matches the stored width and height, which pixel() relies on when
 * indexing.
 */
#include "engine/render/Texture.h"

#include <algorithm>

#include "engine/platform/Log.h"

namespace engine {

namespace {
// Incremented before use, so ids start at 1.
std::uint64_t nextTextureId = 0;
}

Texture::Texture(std::string name, int width, int height, std::vector<std::uint8_t> rgba)
    : name_(std::move(name)), width_(std::max(width, 1)), height_(std::max(height, 1)), id_(++nextTextureId) {
    // Computed from the raised sizes: a 0 x 5 request ends as 1 x 5 magenta pixels, 20 bytes.
    const std::size_t want = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4;
    if (width <= 0 || height <= 0 || rgba.size() != want) {
        Log::errorf("texture '{}': {} bytes don't make {} x {} RGBA pixels; drawn magenta", name_, rgba.size(), width,
                    height);
        pixels_.assign(want, 255);
        for (std::size_t i = 1; i < want; i += 4) pixels_[i] = 0;  // green off: magenta
        return;
    }
    pixels_ = std::move(rgba);
}

glm::u8vec4 Texture::pixel(int x, int y) const {
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    // In a texture 4 wide, pixel (2, 1) starts at byte (1 * 4 + 2) * 4 = 24.
    const std::size_t i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4;
    return {pixels_[i], pixels_[i + 1], pixels_[i + 2], pixels_[i + 3]};
}

}  // namespace engine
