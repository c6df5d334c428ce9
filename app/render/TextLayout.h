#pragma once
// Lays a UI text out in its rectangle: styled runs broken into lines at
// spaces (and at line breaks), each line aligned left, centre or right, the
// block aligned up, middle or down, sizes from the runs. With best fit the
// largest whole size from minSize to maxSize that fits the rectangle is
// taken (minSize when none does). Text that does not fit otherwise runs over
// the rectangle's edges rather than being cut.
#include <span>
#include <vector>

#include "app/render/UiBatch.h"
#include "engine/render/text/FontAtlas.h"
#include "engine/ui/RichText.h"

namespace app {

struct TextBox {
    engine::UIRect rect;  // screen pixels, y up
    int column = 0;       // 0 left, 1 centre, 2 right
    int row = 0;          // 0 upper, 1 middle, 2 lower
    float fontSize = 14;  // in canvas units, for runs without a size of their own
    float scale = 1;      // pixels per canvas unit
    glm::vec4 color{1.0f};
    bool wrap = true;
    bool bestFit = false;
    int minSize = 10;
    int maxSize = 40;
};

struct LaidGlyph {
    engine::UIRect rect;                      // screen pixels, y up
    glm::vec2 uvTopLeft{0.0f}, uvBottomRight{0.0f};  // in the font atlas
    glm::vec4 color{1.0f};
    float baseline = 0.0f;
    float size = 0.0f;  // pixels
    bool bold = false;
    bool italic = false;
};

struct TextLayoutResult {
    float fontSize = 0;    // canvas units of unsized runs (best fit's choice)
    glm::vec2 extent{0};   // pixels: the widest line, the lines' total height
    int lines = 0;
    bool fits = true;
};

TextLayoutResult layoutText(const engine::FontAtlas& font, std::span<const engine::TextRun> runs, const TextBox& box,
                            std::vector<LaidGlyph>& out);

// The glyphs as font quads: bold ones twice, a pixel apart; italic ones slanted.
void drawGlyphs(std::span<const LaidGlyph> glyphs, UiBatch& batch);

}  // namespace app
