#pragma once
// Glyphs of one TrueType font baked into a single-channel atlas, and text
// laid out as textured quads. CPU only: the GL renderer uploads the atlas.
#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct GlyphQuad {
    glm::vec2 p0, p1;    // screen corners, y down
    glm::vec2 uv0, uv1;  // atlas coordinates
};

class FontAtlas {
public:
    // Blank texels kept around every glyph of the atlas (more than the
    // renderer's smallest mip level spreads a texel: 2 levels, 4 texels).
    static constexpr int kPadding = 8;

    // Bakes printable ASCII and Latin-1 at `pixelHeight`. Null with `error`
    // set when the font file cannot be read or is not a font.
    static std::unique_ptr<FontAtlas> load(const std::string& ttfPath, float pixelHeight, std::string& error);
    // DejaVu Sans from the system's fonts.
    static const char* defaultFontPath();

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    float bakedHeight() const { return pixelHeight_; }

    // Width in pixels of one line of `text` drawn at `size` pixels.
    float measure(std::string_view text, float size) const;
    // Line height at `size`.
    float lineHeight(float size) const { return size * lineGap_; }
    // Quads for one line whose baseline starts at `origin`.
    void layout(std::string_view text, float size, glm::vec2 origin, std::vector<GlyphQuad>& out) const;
    // Distance from the top of a line to its baseline at `size`.
    float ascent(float size) const { return size * ascent_; }

private:
    struct Glyph {
        float x0, y0, x1, y1;   // atlas box, pixels
        float xoff, yoff;       // offset of the box from the pen, at baked size
        float xoff2, yoff2;
        float advance;
    };
    const Glyph* glyph(std::uint32_t codepoint) const;
    int width_ = 0, height_ = 0;
    float pixelHeight_ = 0;
    float ascent_ = 0.8f;
    float lineGap_ = 1.2f;
    std::vector<std::uint8_t> pixels_;
    std::vector<Glyph> glyphs_;  // codepoints 32..255
};

// Decodes UTF-8 one codepoint at a time; bad bytes give U+FFFD.
std::uint32_t nextCodepoint(std::string_view text, std::size_t& i);

}  // namespace engine
