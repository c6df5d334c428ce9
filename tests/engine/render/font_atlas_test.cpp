// The text atlas the renderer draws UI texts with.
#include "engine/render/text/FontAtlas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace engine;

// Bakes the default font into a pixel atlas and checks it from three sides: the raw texels, the
// widths that measuring gives, and the quads that layout fills in. A load that fails yields an
// empty pointer and puts the reason in the error string, so each test asserts on the pointer
// before using the atlas. Each quad ties a screen box to a normalised box in the atlas, which lets
// the last test walk from laid-out text back to the texels it samples.
TEST(FontAtlas, BakesDejaVuAndLaysOutLinesThatScaleWithSize) {
    std::string error;
    auto atlas = FontAtlas::load(FontAtlas::defaultFontPath(), 48.0f, error);
    ASSERT_TRUE(atlas) << error;
    int inked = 0;
    for (auto p : atlas->pixels()) inked += p > 0;
    EXPECT_GT(inked, 10000) << "glyphs were drawn into the atlas";

    const float w24 = atlas->measure("Play", 24), w48 = atlas->measure("Play", 48);
    // The tolerance leaves room for float rounding only, so widths must scale linearly and may not
    // snap to whole pixels per size.
    EXPECT_NEAR(w48, 2 * w24, 0.01f);
    EXPECT_GT(atlas->measure("WWW", 24), atlas->measure("iii", 24));

    std::vector<GlyphQuad> quads;
    atlas->layout("Hi there", 24, {10, 40}, quads);
    EXPECT_EQ(quads.size(), 7u) << "the space has no quad";
    EXPECT_LT(quads[0].p0.y, 40) << "letters rise above the baseline (y grows downwards)";
    EXPECT_GT(quads[1].p0.x, quads[0].p0.x);
}

TEST(FontAtlas, ReportsMissingOrBrokenFontsAndBadUtf8) {
    std::string error;
    EXPECT_FALSE(FontAtlas::load("/nonexistent.ttf", 32, error));
    EXPECT_NE(error.find("cannot read"), std::string::npos);
    // Needs a file that can be read but holds no font, so that loading gets past the read step and
    // fails on the contents.
    EXPECT_FALSE(FontAtlas::load("/etc/hostname", 32, error));
    EXPECT_NE(error.find("not a TrueType font"), std::string::npos);

    std::string bad = "a\xC3";  // cut off in the middle of a character
    // Index 1 is the lead byte 0xC3 with nothing after it; the decoder must give U+FFFD without
    // waiting for a second byte.
    std::size_t i = 1;
    EXPECT_EQ(nextCodepoint(bad, i), 0xFFFDu);
    std::string e = "\xC3\xA9";  // é
    i = 0;
    EXPECT_EQ(nextCodepoint(e, i), 0xE9u);
    // The index moves past both bytes, so a caller's loop goes on at the next character.
    EXPECT_EQ(i, 2u);
}

// Stray strokes above letters came from filtering reading the glyph packed
// next door: every glyph must sit in blank texels, and its quad must sample
// inside its own box.
TEST(FontAtlas, GlyphsKeepBlankTexelsAroundThemAndQuadsSampleInsideTheirBoxes) {
    std::string error;
    auto atlas = FontAtlas::load(FontAtlas::defaultFontPath(), 48.0f, error);
    ASSERT_TRUE(atlas) << error;
    const int w = atlas->width(), h = atlas->height();
    const auto& px = atlas->pixels();
    const int ring = FontAtlas::kPadding - 2;
    for (const char* word : {"bhdlkf", "Test banner", "ABCgjpqy", "0123456789"}) {
        std::vector<GlyphQuad> quads;
        atlas->layout(word, 24, {0, 40}, quads);
        for (const GlyphQuad& q : quads) {
            // Texture coordinates run from 0 to 1; times the atlas size they become texel
            // positions.
            const float u0 = q.uv0.x * w, v0 = q.uv0.y * h, u1 = q.uv1.x * w, v1 = q.uv1.y * h;
            const int x0 = static_cast<int>(std::floor(u0)), y0 = static_cast<int>(std::floor(v0));
            const int x1 = static_cast<int>(std::ceil(u1)), y1 = static_cast<int>(std::ceil(v1));
            // With u0 = 10.5, x0 is 10 and the margin 0.5 passes. An edge at exactly 10.0 leaves 0
            // and fails, because linear filtering there would blend in texel 9.
            EXPECT_GE(u0 - x0, 0.25f) << word << ": the quad's edge samples half outside its box";
            EXPECT_GE(x1 - u1, 0.25f) << word;
            int inkedAround = 0;
            // Clamped to the atlas, so a glyph packed at its border doesn't make the index below
            // leave the pixel array.
            for (int y = std::max(0, y0 - ring); y < std::min(h, y1 + ring); ++y)
                for (int x = std::max(0, x0 - ring); x < std::min(w, x1 + ring); ++x) {
                    const bool inside = x >= x0 && x < x1 && y >= y0 && y < y1;
                    if (!inside && px[static_cast<std::size_t>(y * w + x)] != 0) ++inkedAround;
                }
            EXPECT_EQ(inkedAround, 0) << word << ": ink next to a glyph's box bleeds into it";
        }
    }
}
