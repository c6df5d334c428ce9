// The text atlas the renderer draws UI texts with.
#include "engine/render/text/FontAtlas.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(FontAtlas, BakesDejaVuAndLaysOutLinesThatScaleWithSize) {
    std::string error;
    auto atlas = FontAtlas::load(FontAtlas::defaultFontPath(), 48.0f, error);
    ASSERT_TRUE(atlas) << error;
    int inked = 0;
    for (auto p : atlas->pixels()) inked += p > 0;
    EXPECT_GT(inked, 10000) << "glyphs were drawn into the atlas";

    const float w24 = atlas->measure("Play", 24), w48 = atlas->measure("Play", 48);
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
    EXPECT_FALSE(FontAtlas::load("/etc/hostname", 32, error));
    EXPECT_NE(error.find("not a TrueType font"), std::string::npos);

    std::string bad = "a\xC3";  // cut off in the middle of a character
    std::size_t i = 1;
    EXPECT_EQ(nextCodepoint(bad, i), 0xFFFDu);
    std::string e = "\xC3\xA9";  // é
    i = 0;
    EXPECT_EQ(nextCodepoint(e, i), 0xE9u);
    EXPECT_EQ(i, 2u);
}
