/*
 * Builds smaller copies of an image by averaging blocks of four pixels, each level made from the
 * one before, and uploads them below the full image. The upload works on whichever 2D texture is
 * bound and tells GL how many levels exist, so a shortened chain can still be sampled with
 * mipmaps.
 */
#include "app/render/MipChain.h"

#include <algorithm>

namespace app {

std::vector<MipLevel> mipChain(int width, int height, int channels, const std::uint8_t* pixels, int maxLevel) {
    std::vector<MipLevel> levels;
    // Unusable input gives an empty chain, as does a 1 x 1 image.
    if (width <= 0 || height <= 0 || channels < 1 || channels > 4 || !pixels) return levels;
    int w = width, h = height;
    const std::uint8_t* src = pixels;
    while ((w > 1 || h > 1) && static_cast<int>(levels.size()) < maxLevel) {
        MipLevel next;
        next.width = std::max(1, w / 2);
        next.height = std::max(1, h / 2);
        next.pixels.resize(static_cast<std::size_t>(next.width) * next.height * channels);
        for (int y = 0; y < next.height; ++y) {
            // Halving rounds down, so the clamp acts only when a side is already 1: an 8 x 1 image
            // reads row 0 twice and averages along x alone.
            const int y0 = std::min(2 * y, h - 1), y1 = std::min(2 * y + 1, h - 1);
            for (int x = 0; x < next.width; ++x) {
                const int x0 = std::min(2 * x, w - 1), x1 = std::min(2 * x + 1, w - 1);
                for (int c = 0; c < channels; ++c) {
                    const auto at = [&](int px, int py) {
                        return static_cast<int>(src[(static_cast<std::size_t>(py) * w + px) * channels + c]);
                    };
                    const int sum = at(x0, y0) + at(x1, y0) + at(x0, y1) + at(x1, y1);
                    // Adding 2 rounds to the nearest value: a sum of 7 gives 9 / 4 = 2 instead of
                    // 1.
                    next.pixels[(static_cast<std::size_t>(y) * next.width + x) * channels + c] =
                        static_cast<std::uint8_t>((sum + 2) / 4);
                }
            }
        }
        // next is moved from here, so the size and source of the following level are read back
        // from the stored one.
        levels.push_back(std::move(next));
        w = levels.back().width;
        h = levels.back().height;
        src = levels.back().pixels.data();
    }
    return levels;
}

void uploadWithMips(GLenum internalFormat, GLenum format, int width, int height, int channels,
                    const std::uint8_t* pixels, int maxLevel) {
    // Rows are tightly packed. Under GL's default alignment of 4, a one-channel row of 5 pixels
    // would be read as 8 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(internalFormat), width, height, 0, format, GL_UNSIGNED_BYTE,
                 pixels);
    const std::vector<MipLevel> levels = mipChain(width, height, channels, pixels, maxLevel);
    for (std::size_t i = 0; i < levels.size(); ++i)
        glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(i + 1), static_cast<GLint>(internalFormat), levels[i].width,
                     levels[i].height, 0, format, GL_UNSIGNED_BYTE, levels[i].pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, 0);
    // Without this limit, a chain cut short by maxLevel would leave the texture incomplete for
    // mipmapping filters.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, static_cast<GLint>(levels.size()));
}

}  // namespace app
