#pragma once
// Mipmap chains built on the CPU: each level halves the one above (a 2 x 2
// box average; an odd edge keeps its last row or column), down to 1 x 1 or to
// `maxLevel`. Uploading them level by level spares the GL driver its own
// generation, which software drivers do by compiling blit code at start-up.
#include <epoxy/gl.h>

#include <cstdint>
#include <vector>

namespace app {

struct MipLevel {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // width × height × channels
};

// The levels below level 0 (level 0 itself is not copied). `channels` is 1 to 4.
std::vector<MipLevel> mipChain(int width, int height, int channels, const std::uint8_t* pixels, int maxLevel = 1000);

// Uploads level 0 and its chain to the bound 2D texture and sets its highest level.
void uploadWithMips(GLenum internalFormat, GLenum format, int width, int height, int channels,
                    const std::uint8_t* pixels, int maxLevel = 1000);

}  // namespace app
