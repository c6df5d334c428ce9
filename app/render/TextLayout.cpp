/*
 * Turns styled runs into placed glyphs, then into font quads. The runs are cut once into
 * fragments; each size tried measures those fragments and breaks them into lines; the lines are
 * then placed from the top down, one glyph at a time. The fragment list is shared by these steps
 * and measuring overwrites its sizes and widths, so the last measurement before placing has to be
 * at the chosen size. Sizes come in as canvas units and become pixels in the measuring step.
 */
#include "app/render/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace app {

namespace {

// A piece of a single run. Its text is a view into that run, so the runs must outlive the
// fragments. A word styled in two parts is two Word fragments with no Space between them.
struct Fragment {
    enum Kind { Word, Space, Break };
    Kind kind = Word;
    int run = 0;
    std::string_view text;
    float size = 0;  // pixels
    float width = 0;
};

// Spaces dropped at a wrap lie after one line's `last` and before the next line's `first`, so they
// belong to neither.
struct Line {
    std::size_t first = 0, last = 0;  // fragments [first, last)
    float width = 0;
    float size = 0;  // the largest size on it
};

// Appends the fragments in reading order; an empty run adds none. "a  b\n" gives Word, Space,
// Word, Break: neighbouring spaces make one fragment, while each line break gets its own.
void splitRuns(std::span<const engine::TextRun> runs, std::vector<Fragment>& out) {
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const std::string_view t = runs[r].text;
        std::size_t i = 0;
        while (i < t.size()) {
            const char c = t[i];
            Fragment f;
            f.run = static_cast<int>(r);
            if (c == '\n') {
                f.kind = Fragment::Break;
                f.text = t.substr(i, 1);
                ++i;
            } else if (c == ' ') {
                std::size_t j = i;
                while (j < t.size() && t[j] == ' ') ++j;
                f.kind = Fragment::Space;
                f.text = t.substr(i, j - i);
                i = j;
            } else {
                std::size_t j = i;
                while (j < t.size() && t[j] != ' ' && t[j] != '\n') ++j;
                f.kind = Fragment::Word;
                f.text = t.substr(i, j - i);
                i = j;
            }
            out.push_back(f);
        }
    }
}

// Sizes and widths of the fragments for unsized runs at `size` units.
void measure(const engine::FontAtlas& font, std::span<const engine::TextRun> runs, const TextBox& box, float size,
             std::vector<Fragment>& frags) {
    // Runs with a size of their own keep their proportion to the unsized ones as best fit tries
    // sizes. With a box size of 14, a trial size of 28 and a scale of 2, a run of size 10 becomes
    // 10 * 2 * 2 = 40 pixels.
    const float ratio = box.fontSize > 0 ? size / box.fontSize : 1.0f;
    for (Fragment& f : frags) {
        const engine::TextRun& run = runs[static_cast<std::size_t>(f.run)];
        f.size = (run.size > 0 ? static_cast<float>(run.size) * ratio : size) * box.scale;
        f.width = f.kind == Fragment::Break ? 0.0f : font.measure(f.text, f.size);
    }
}

// Fills `lines` greedily: a word goes on the current line if it fits, otherwise it starts the
// next. `maxWidth` and `baseSize` are pixels, like the measured fragments. At least one line comes
// out.
void breakLines(const std::vector<Fragment>& frags, float maxWidth, bool wrap, float baseSize,
                std::vector<Line>& lines) {
    lines.clear();
    Line cur;
    float pendingSpace = 0;
    std::size_t lastContent = 0;  // end of the last word on the line
    bool hasWord = false;
    const auto finish = [&](std::size_t end, std::size_t next) {
        // With a word on the line, trailing spaces are cut off, so they don't shift centred or
        // right-aligned text.
        cur.last = hasWord ? lastContent : end;
        // A line without words or a break has no size yet, and would have no height without this.
        if (cur.size <= 0) cur.size = baseSize;
        lines.push_back(cur);
        cur = Line{};
        cur.first = next;
        pendingSpace = 0;
        hasWord = false;
    };
    std::size_t i = 0;
    while (i < frags.size()) {
        const Fragment& f = frags[i];
        if (f.kind == Fragment::Break) {
            // The break lends its own run's size, so an empty line is as high as the style it was
            // written in.
            cur.size = std::max(cur.size, f.size);
            finish(i, i + 1);
            ++i;
            continue;
        }
        if (f.kind == Fragment::Space) {
            // Counted once a word follows on the same line; dropped where
            // the line breaks.
            pendingSpace += f.width;
            ++i;
            continue;
        }
        // A word: the fragments up to the next space or break.
        std::size_t j = i;
        // Word fragments that touch are measured together, so a colour or size change inside a
        // word is no place to wrap.
        float width = 0, size = 0;
        while (j < frags.size() && frags[j].kind == Fragment::Word) {
            width += frags[j].width;
            size = std::max(size, frags[j].size);
            ++j;
        }
        // A word wider than the box stays whole, since `hasWord` is false at the start of a line.
        // With a width of 100, a line at 60, a space of 5 and a word of 40, 105 exceeds 100.5 and
        // the word moves down; the half pixel absorbs rounding.
        if (wrap && hasWord && cur.width + pendingSpace + width > maxWidth + 0.5f) finish(i, i);
        // Spaces before a line's first word count too, so indentation after a line break is kept.
        cur.width += pendingSpace + width;
        cur.size = std::max(cur.size, size);
        pendingSpace = 0;
        hasWord = true;
        lastContent = j;
        i = j;
    }
    finish(frags.size(), frags.size());  // a text ending in a line break ends in an empty line
}

struct Measured {
    std::vector<Line> lines;
    glm::vec2 extent{0};
};

// Rewrites the sizes and widths in `frags`, then breaks them. Line heights follow each line's
// largest size, so the total height depends on where the lines break.
Measured measureAt(const engine::FontAtlas& font, std::span<const engine::TextRun> runs, const TextBox& box,
                   float size, std::vector<Fragment>& frags) {
    measure(font, runs, box, size, frags);
    Measured m;
    breakLines(frags, box.rect.size().x, box.wrap, size * box.scale, m.lines);
    for (const Line& l : m.lines) {
        m.extent.x = std::max(m.extent.x, l.width);
        m.extent.y += font.lineHeight(l.size);
    }
    return m;
}

// Allows the same half pixel as the wrapping, so a line accepted there isn't refused here.
bool fitsIn(const glm::vec2& extent, const engine::UIRect& rect) {
    const glm::vec2 s = rect.size();
    return extent.x <= s.x + 0.5f && extent.y <= s.y + 0.5f;
}

}  // namespace

// Appends to `out` without clearing it. With no fragments, or a scale or size that isn't positive,
// nothing is added and the result keeps its defaults: no lines, and `fits` true.
TextLayoutResult layoutText(const engine::FontAtlas& font, std::span<const engine::TextRun> runs, const TextBox& box,
                            std::vector<LaidGlyph>& out) {
    TextLayoutResult result;
    std::vector<Fragment> frags;
    splitRuns(runs, frags);
    if (frags.empty() || box.scale <= 0) return result;

    float size = box.fontSize;
    Measured m;
    if (box.bestFit) {
        // Keeps the range at 1 or above and never empty: a minimum of 40 with a maximum of 10
        // tries only 10.
        int lo = std::max(1, std::min(box.minSize, box.maxSize));
        int hi = std::max(lo, box.maxSize);
        int best = lo;
        // The largest size that fits; wrapping makes this nearly but not
        // strictly monotonic, which a binary search over whole sizes bears.
        while (lo <= hi) {
            // From 10 to 40 with 22 the largest that fits, the sizes tried are 25, 17, 21, 23 and
            // 22.
            const int mid = (lo + hi) / 2;
            if (fitsIn(measureAt(font, runs, box, static_cast<float>(mid), frags).extent, box.rect)) {
                best = mid;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
        size = static_cast<float>(best);
    }
    if (size <= 0) return result;
    // Needed even after best fit: the fragments still hold the size tried last, which may be one
    // that didn't fit.
    m = measureAt(font, runs, box, size, frags);
    result.fontSize = size;
    result.extent = m.extent;
    result.lines = static_cast<int>(m.lines.size());
    result.fits = fitsIn(m.extent, box.rect);

    const engine::UIRect& r = box.rect;
    // y points up, so the block starts at its upper edge and `top` falls line by line. The lower
    // row starts one block height above the bottom of the rectangle.
    float top = r.max.y;
    if (box.row == 1) top = r.center().y + m.extent.y * 0.5f;
    if (box.row == 2) top = r.min.y + m.extent.y;

    std::vector<engine::GlyphQuad> quads;
    for (const Line& line : m.lines) {
        // Mixed sizes on a line share one baseline, set by the largest. Only the baseline is
        // rounded, not `top`, so rounding errors don't add up over the lines.
        const float baseline = std::round(top - font.ascent(line.size));
        top -= font.lineHeight(line.size);
        float x = r.min.x;
        if (box.column == 1) x = r.center().x - line.width * 0.5f;
        if (box.column == 2) x = r.max.x - line.width;
        x = std::round(x);
        for (std::size_t i = line.first; i < line.last; ++i) {
            const Fragment& f = frags[i];
            if (f.kind == Fragment::Break) continue;
            if (f.kind == Fragment::Space) {
                x += f.width;
                continue;
            }
            const engine::TextRun& run = runs[static_cast<std::size_t>(f.run)];
            // A run's colour replaces the box's, but its alpha is multiplied by the box's, so
            // fading the whole text fades coloured runs too.
            const glm::vec4 color =
                run.hasColor ? glm::vec4(glm::vec3(run.color), run.color.w * box.color.w) : box.color;
            quads.clear();
            font.layout(f.text, f.size, {0.0f, 0.0f}, quads);
            for (const engine::GlyphQuad& q : quads) {
                LaidGlyph g;
                // The font lays out with y down from the baseline, so the quad's lower edge p1.y
                // becomes the smaller y here.
                g.rect = {{x + q.p0.x, baseline - q.p1.y}, {x + q.p1.x, baseline - q.p0.y}};
                g.uvTopLeft = q.uv0;
                g.uvBottomRight = q.uv1;
                g.color = color;
                g.baseline = baseline;
                g.size = f.size;
                g.bold = run.bold;
                g.italic = run.italic;
                out.push_back(g);
            }
            x += f.width;
        }
    }
    return result;
}

void drawGlyphs(std::span<const LaidGlyph> glyphs, UiBatch& batch) {
    for (const LaidGlyph& g : glyphs) {
        const float slant = g.italic ? 0.2f : 0.0f;
        // The slant pivots on the baseline: a point 10 pixels above it moves 2 right, one 5 below
        // moves 1 left.
        const float lo = (g.rect.min.y - g.baseline) * slant, hi = (g.rect.max.y - g.baseline) * slant;
        // Same order as the corners below: bottom left, bottom right, top right, top left.
        const glm::vec2 uvs[4] = {{g.uvTopLeft.x, g.uvBottomRight.y},
                                  {g.uvBottomRight.x, g.uvBottomRight.y},
                                  {g.uvBottomRight.x, g.uvTopLeft.y},
                                  {g.uvTopLeft.x, g.uvTopLeft.y}};
        const int passes = g.bold ? 2 : 1;
        // The second pass of a bold glyph moves further at large sizes: 1 pixel up to size 28, 2
        // pixels at 56.
        const float shift = std::max(1.0f, g.size / 28.0f);
        for (int p = 0; p < passes; ++p) {
            const float dx = static_cast<float>(p) * shift;
            const glm::vec2 corners[4] = {{g.rect.min.x + lo + dx, g.rect.min.y},
                                          {g.rect.max.x + lo + dx, g.rect.min.y},
                                          {g.rect.max.x + hi + dx, g.rect.max.y},
                                          {g.rect.min.x + hi + dx, g.rect.max.y}};
            batch.quad(corners, uvs, g.color, UiSource::Font);
        }
    }
}

}  // namespace app
