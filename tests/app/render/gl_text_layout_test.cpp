// Text laid out in its rectangle with the game's font: line breaks,
// alignment, best fit and rich-text runs.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/render/TextLayout.h"
#include "app/render/UiFont.h"

using namespace app;
using engine::UIRect;

namespace {

struct Laid {
    TextLayoutResult result;
    std::vector<LaidGlyph> glyphs;
    // The bounds start inside out so that the first glyph's corners replace both. With no glyphs
    // they stay inverted and mean nothing.
    UIRect bounds{glm::vec2(1e9f), glm::vec2(-1e9f)};
};

class GlTextLayout : public ::testing::Test {
protected:
    // A fatal assertion here stops the test body from running, so the tests can use the font
    // pointer without checking it again.
    void SetUp() override {
        font = uiFont();
        ASSERT_NE(font, nullptr) << "the DejaVu font is needed";
    }
    // Takes the text through rich-text parsing and layout, then grows the bounds round the glyph
    // rectangles. The bounds come from the glyphs themselves, so they can check the extent that
    // the layout reports.
    Laid lay(std::string_view text, TextBox box) {
        Laid out;
        const std::vector<engine::TextRun> runs = engine::parseRichText(text);
        out.result = layoutText(*font, runs, box, out.glyphs);
        for (const LaidGlyph& g : out.glyphs) {
            out.bounds.min = glm::min(out.bounds.min, g.rect.min);
            out.bounds.max = glm::max(out.bounds.max, g.rect.max);
        }
        return out;
    }
    // Counts distinct baselines, a second opinion on the layout's own line count. The comparison
    // is exact, so glyphs of one line must share the very same value. Empty lines have no glyphs
    // and are not counted.
    static int lineCount(const Laid& l) {
        std::vector<float> baselines;
        for (const LaidGlyph& g : l.glyphs)
            if (std::find(baselines.begin(), baselines.end(), g.baseline) == baselines.end())
                baselines.push_back(g.baseline);
        return static_cast<int>(baselines.size());
    }
    const engine::FontAtlas* font = nullptr;
};

// Columns run left, centre, right and rows run top, middle, bottom, both from 0. Y points up, so
// the top row touches the rectangle's larger y.
TextBox box(UIRect rect, float size, int column = 0, int row = 0) {
    TextBox b;
    b.rect = rect;
    b.fontSize = size;
    b.column = column;
    b.row = row;
    return b;
}

}  // namespace

TEST_F(GlTextLayout, BreaksLinesAtSpacesToStayInsideTheRectangle) {
    // Wide enough for "one two" with 2 to spare, but not for a third word, so the five words break
    // as two, two and one.
    const float width = font->measure("one two", 20) + 2;
    const Laid l = lay("one two one two one", box({{0, 0}, {width, 200}}, 20));
    EXPECT_EQ(l.result.lines, 3);
    EXPECT_EQ(lineCount(l), 3);
    EXPECT_LE(l.result.extent.x, width);
    EXPECT_LE(l.bounds.max.x, width + 1);
    EXPECT_EQ(l.glyphs.size(), 15u) << "spaces draw nothing";
    // Spaces leave no glyphs, so the first line's "one two" takes indices 0 to 5 and glyph 6
    // starts the second line.
    EXPECT_NEAR(l.glyphs[6].rect.min.x, l.glyphs[0].rect.min.x, 1.0f) << "a wrapped line starts at the left edge";

    // A word longer than the line runs over rather than being cut.
    const Laid long_ = lay("extraordinarily", box({{0, 0}, {30, 200}}, 20));
    EXPECT_EQ(long_.result.lines, 1);
    EXPECT_FALSE(long_.result.fits);
    EXPECT_EQ(long_.glyphs.size(), 15u);

    // Line breaks in the text, an empty line, and one at the end.
    EXPECT_EQ(lay("a\n\nb", box({{0, 0}, {300, 300}}, 20)).result.lines, 3);
    // A closing line break opens a second, empty line, while empty text has no line at all.
    EXPECT_EQ(lay("a\n", box({{0, 0}, {300, 300}}, 20)).result.lines, 2);
    EXPECT_EQ(lay("", box({{0, 0}, {300, 300}}, 20)).result.lines, 0);
}

TEST_F(GlTextLayout, AlignsEachLineAndTheBlockInTheRectangle) {
    const UIRect rect{{100, 100}, {500, 300}};
    const float size = 30;
    for (int column = 0; column < 3; ++column)
        for (int row = 0; row < 3; ++row) {
            SCOPED_TRACE(testing::Message() << "column " << column << " row " << row);
            const Laid l = lay("Hello", box(rect, size, column, row));
            ASSERT_EQ(l.glyphs.size(), 5u);
            const float slack = size * 0.3f;  // side bearings, ascent above capitals, descent
            // Each array holds the gap for every alignment, and the loop index picks the one that
            // should be about zero. With column 2, for example, only the right edges have to meet.
            const float x[3] = {l.bounds.min.x - rect.min.x, l.bounds.center().x - rect.center().x,
                                l.bounds.max.x - rect.max.x};
            const float y[3] = {l.bounds.max.y - rect.max.y, l.bounds.center().y - rect.center().y,
                                l.bounds.min.y - rect.min.y};
            // The slack is 30 times 0.3, or 9, because glyph rectangles don't fill the line's full
            // height and width.
            EXPECT_NEAR(x[column], 0.0f, slack);
            EXPECT_NEAR(y[row], 0.0f, slack);
            EXPECT_GE(l.bounds.min.x, rect.min.x - 1);
            EXPECT_LE(l.bounds.max.x, rect.max.x + 1);
        }
}

TEST_F(GlTextLayout, BestFitTakesTheLargestSizeThatFitsOrTheSmallestAllowed) {
    TextBox b = box({{0, 0}, {240, 70}}, 14);
    b.bestFit = true;
    b.minSize = 10;
    b.maxSize = 60;
    const Laid fit = lay("PLAY THE LEVEL NOW", b);
    EXPECT_TRUE(fit.result.fits);
    EXPECT_GT(fit.result.fontSize, 14.0f) << "best fit also grows the text";
    EXPECT_LE(fit.bounds.max.x, 241.0f);
    TextBox bigger = b;
    bigger.bestFit = false;
    bigger.fontSize = fit.result.fontSize + 1;
    // One size larger no longer fits, which shows that the chosen size is the largest and not
    // merely one that fits.
    EXPECT_FALSE(lay("PLAY THE LEVEL NOW", bigger).result.fits);

    // Canvas scale: the same box at twice the pixels picks the same size.
    TextBox scaled = b;
    scaled.rect = {{0, 0}, {480, 140}};
    scaled.scale = 2;
    // The reported size is in canvas units, before scaling, so doubling both the box and the scale
    // must not change it.
    EXPECT_EQ(lay("PLAY THE LEVEL NOW", scaled).result.fontSize, fit.result.fontSize);

    TextBox tiny = b;
    tiny.rect = {{0, 0}, {20, 8}};
    const Laid none = lay("far too long for this", tiny);
    // When even the minimum is too big, the search stops at 10 and reports that the text doesn't
    // fit, rather than shrinking further.
    EXPECT_EQ(none.result.fontSize, 10.0f);
    EXPECT_FALSE(none.result.fits);
}

TEST_F(GlTextLayout, RunsKeepTheirSizesColoursAndStyles) {
    TextBox b = box({{0, 0}, {600, 200}}, 20);
    b.color = {1, 1, 1, 0.5f};
    const Laid l = lay("<size=40>Big</size> <color=#ff0000>red</color> <b>bold</b> <i>it</i>", b);
    // Without spaces the runs fill 3, 3, 4 and 2 glyphs, so red starts at 3, bold at 6 and italic
    // at 10.
    ASSERT_EQ(l.glyphs.size(), 12u);
    const LaidGlyph& bigB = l.glyphs[0];
    const LaidGlyph& red = l.glyphs[3];
    EXPECT_FLOAT_EQ(bigB.size, 40.0f);
    EXPECT_FLOAT_EQ(red.size, 20.0f);
    EXPECT_GT(bigB.rect.size().y, red.rect.size().y * 1.5f);
    EXPECT_EQ(red.color, glm::vec4(1, 0, 0, 0.5f)) << "a run's colour keeps the text's alpha";
    EXPECT_EQ(l.glyphs[0].color, b.color);
    EXPECT_TRUE(l.glyphs[6].bold);
    EXPECT_TRUE(l.glyphs[10].italic);
    EXPECT_EQ(lineCount(l), 1) << "one line: every run shares the baseline";

    // Bold glyphs draw twice.
    UiBatch batch;
    drawGlyphs(l.glyphs, batch);
    // Twelve glyphs plus a second copy of the four bold ones make 16 quads of two triangles, 32 in
    // all.
    EXPECT_EQ(batch.triangleCount(), (12u + 4u) * 2u);
}
