/*
 * Bakes a font's glyphs into one atlas with stb_truetype and turns UTF-8 text into quads that
 * sample it. FontAtlas::load fills the pixels, glyph boxes and line metrics; measuring and layout
 * then only read them. Both decode the text through nextCodepoint, look up glyphs the same way and
 * scale baked values by size / pixelHeight_, so a measured width matches how far the pen moves.
 * There is no kerning or line breaking.
 */
#include "engine/render/text/FontAtlas.h"

#include <stb/stb_rect_pack.h>
#include <stb/stb_truetype.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace engine {

namespace {
constexpr int kFirst = 32;
constexpr int kCount = 224;  // 32..255
// Glyphs are rasterised at twice the resolution on each axis, so atlas boxes are in finer units
// than the pen offsets; layout divides by this to convert.
constexpr int kOversample = 2;
}  // namespace

const char* FontAtlas::defaultFontPath() { return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"; }

// `i` must be below s.size(). It moves forward by at least one byte on each call, so loops over
// the text end even on bad input.
std::uint32_t nextCodepoint(std::string_view s, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = byte(i);
    if (c < 0x80) {
        ++i;
        return c;
    }
    int extra = (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
    // A stray continuation byte or a sequence cut off by the end of the text uses up one byte
    // only, so decoding resumes at the very next one.
    if (extra < 0 || i + static_cast<std::size_t>(extra) >= s.size()) {
        ++i;
        return 0xFFFD;
    }
    // The mask keeps the lead byte's payload bits: for C3 A9, 0x03 shifted by six and joined with
    // 0x29 gives 0xE9.
    std::uint32_t cp = c & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        const unsigned char b = byte(i + static_cast<std::size_t>(k));
        if ((b & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    i += static_cast<std::size_t>(extra) + 1;
    return cp;
}

std::unique_ptr<FontAtlas> FontAtlas::load(const std::string& path, float pixelHeight, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read the font " + path;
        return nullptr;
    }
    std::vector<unsigned char> ttf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    stbtt_fontinfo info;
    // The stb calls take a bare pointer without a length, so the size is tested first. `info`
    // keeps pointing into `ttf`, which must live until the metrics are read below.
    if (ttf.size() < 12 || !stbtt_InitFont(&info, ttf.data(), stbtt_GetFontOffsetForIndex(ttf.data(), 0))) {
        error = path + " is not a TrueType font";
        return nullptr;
    }
    auto atlas = std::unique_ptr<FontAtlas>(new FontAtlas());
    atlas->pixelHeight_ = pixelHeight;
    std::vector<stbtt_packedchar> packed(kCount);
    // Each glyph keeps kPadding blank texels around it, so neither the
    // filtering of a quad's edge nor the smaller mip levels reach into the
    // glyph next to it. A larger atlas is tried when the glyphs don't fit.
    bool ok = false;
    for (const glm::ivec2 size : {glm::ivec2(1024, 1024), glm::ivec2(2048, 1024), glm::ivec2(2048, 2048)}) {
        atlas->width_ = size.x;
        atlas->height_ = size.y;
        // Resizes the bitmap for this attempt and clears what a failed smaller one left behind.
        atlas->pixels_.assign(static_cast<std::size_t>(atlas->width_ * atlas->height_), 0);
        stbtt_pack_context pc;
        if (!stbtt_PackBegin(&pc, atlas->pixels_.data(), atlas->width_, atlas->height_, 0, kPadding, nullptr)) {
            error = "cannot start packing glyphs";
            return nullptr;
        }
        // Has to come before the range is packed, since it changes how large each glyph is in the
        // atlas.
        stbtt_PackSetOversampling(&pc, kOversample, kOversample);
        ok = stbtt_PackFontRange(&pc, ttf.data(), 0, pixelHeight, kFirst, kCount, packed.data()) != 0;
        // Runs before `ok` is tested, so the context's memory is released on failed attempts too.
        stbtt_PackEnd(&pc);
        if (ok) break;
    }
    if (!ok) {
        error = "the glyphs of " + path + " do not fit the atlas";
        return nullptr;
    }
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    const float scale = stbtt_ScaleForPixelHeight(&info, pixelHeight);
    // Stored per pixel of text size. With ascent 1800, descent -600 and gap 240 in font units,
    // ascent_ is 1800 / 2400 = 0.75 and lineGap_ is 2640 / 2400 = 1.1; descent is negative, hence
    // the subtraction.
    atlas->ascent_ = ascent * scale / pixelHeight;
    atlas->lineGap_ = (ascent - descent + gap) * scale / pixelHeight;
    atlas->glyphs_.resize(kCount);
    for (int k = 0; k < kCount; ++k) {
        const auto& p = packed[static_cast<std::size_t>(k)];
        // Filled by position, so the order must follow the fields of Glyph.
        atlas->glyphs_[static_cast<std::size_t>(k)] =
            Glyph{float(p.x0), float(p.y0), float(p.x1), float(p.y1), p.xoff, p.yoff, p.xoff2, p.yoff2, p.xadvance};
    }
    return atlas;
}

const FontAtlas::Glyph* FontAtlas::glyph(std::uint32_t cp) const {
    // Codepoints outside the baked range, including U+FFFD from bad bytes and control characters
    // such as a newline, are shown as '?'. On a loaded atlas the result is therefore not null.
    if (cp < kFirst || cp >= kFirst + kCount) cp = '?';
    return &glyphs_[cp - kFirst];
}

float FontAtlas::measure(std::string_view text, float size) const {
    const float s = size / pixelHeight_;
    float w = 0;
    for (std::size_t i = 0; i < text.size();) w += glyph(nextCodepoint(text, i))->advance * s;
    return w;
}

// Appends to `out` without clearing it, so several lines can be gathered in one vector.
void FontAtlas::layout(std::string_view text, float size, glm::vec2 origin, std::vector<GlyphQuad>& out) const {
    const float s = size / pixelHeight_;
    glm::vec2 pen = origin;
    for (std::size_t i = 0; i < text.size();) {
        const std::uint32_t cp = nextCodepoint(text, i);
        const Glyph* g = glyph(cp);
        // Blank glyphs get no quad but still move the pen below.
        if (cp != ' ' && cp != 0xA0 && g->x1 > g->x0) {
            GlyphQuad q;
            // Sampled half a texel inside the glyph's box (and the quad
            // drawn as much smaller), so no edge reads the texels beyond it.
            const float inset = std::min(0.5f, 0.25f * std::min(g->x1 - g->x0, g->y1 - g->y0));
            // The inset is in atlas texels; dividing by the oversampling gives baked pixels, and
            // `s` gives drawn ones. Baked at 32 and drawn at 16, half a texel becomes 0.125
            // pixels.
            const glm::vec2 quadInset = glm::vec2(inset / kOversample) * s;
            q.p0 = pen + glm::vec2(g->xoff, g->yoff) * s + quadInset;
            q.p1 = pen + glm::vec2(g->xoff2, g->yoff2) * s - quadInset;
            q.uv0 = glm::vec2((g->x0 + inset) / width_, (g->y0 + inset) / height_);
            q.uv1 = glm::vec2((g->x1 - inset) / width_, (g->y1 - inset) / height_);
            out.push_back(q);
        }
        pen.x += g->advance * s;
    }
}

}  // namespace engine
