/*
 * Thins out a finished batch by removing what later opaque, plain rectangles paint over. quadAt()
 * reads rectangles back from the raw indices, and both public functions walk each draw with it,
 * six indices at a time for a rectangle and three for a loose triangle. dropHiddenUi() first
 * collects the covering rectangles, then rebuilds indices and draws, cutting plain rectangles into
 * their visible pieces. It relies on index order being painting order, so it has to run after the
 * batch is filled.
 */
#include "app/render/UiOcclusion.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace app {

namespace {

struct Quad {
    std::uint32_t firstIndex = 0;  // six indices: 0 1 2, 0 2 3 of four vertices
    engine::UIRect rect;
    bool plain = false;   // one colour, no texture
    bool opaque = false;  // and alpha 1
};

float area(const engine::UIRect& r) { return (r.max.x - r.min.x) * (r.max.y - r.min.y); }

// Touching edges count as inside, so a rectangle hides another of the same size and place.
bool inside(const engine::UIRect& outer, const engine::UIRect& inner) {
    return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
           inner.max.y <= outer.max.y;
}

// Strict, so rectangles that merely share an edge don't overlap; the cutting below then never
// makes pieces without area.
bool overlaps(const engine::UIRect& a, const engine::UIRect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// The axis-aligned rectangle the six indices from `i` draw, as UiBatch::quad
// lays one out (corners min, (max.x, min.y), max, (min.x, max.y)).
std::optional<Quad> quadAt(const UiBatch& batch, std::size_t i, std::size_t end) {
    const auto& idx = batch.indices();
    const auto& v = batch.vertices();
    // `end` is the end of the draw, so a rectangle is never put together from two draws.
    if (i + 6 > end) return std::nullopt;
    const std::uint32_t b = idx[i];
    // Four vertices in a row must be used in quad()'s pattern, such as 8 9 10 8 10 11. Geometry
    // from triangles() has a vertex of its own for each index and fails here.
    if (idx[i + 1] != b + 1 || idx[i + 2] != b + 2 || idx[i + 3] != b || idx[i + 4] != b + 2 || idx[i + 5] != b + 3 ||
        b + 3 >= v.size())
        return std::nullopt;
    const glm::vec2 lo = v[b].position, hi = v[b + 2].position;
    // Rotated, slanted, mirrored and empty quads are turned away, as their corners don't describe
    // the area they cover.
    if (!(lo.x < hi.x && lo.y < hi.y) || v[b + 1].position != glm::vec2(hi.x, lo.y) ||
        v[b + 3].position != glm::vec2(lo.x, hi.y))
        return std::nullopt;
    Quad q{static_cast<std::uint32_t>(i), {lo, hi}};
    q.plain = true;
    // One colour at all four corners matters because a cut piece copies a single vertex; a
    // gradient would be lost.
    for (std::uint32_t k = b; k < b + 4; ++k)
        if (v[k].uv != kPlainUv || v[k].color != v[b].color) q.plain = false;
    q.opaque = q.plain && v[b].color.w >= 1.0f;
    return q;
}

// The bounds of the triangle from index `i`.
engine::UIRect triangleBounds(const UiBatch& batch, std::size_t i) {
    const auto& v = batch.vertices();
    const auto& idx = batch.indices();
    // The box can be larger than the triangle, which errs towards keeping it: if the box lies
    // inside a cover, the triangle does too.
    glm::vec2 lo = v[idx[i]].position, hi = lo;
    for (std::size_t k = i + 1; k < i + 3; ++k) {
        lo = glm::min(lo, v[idx[k]].position);
        hi = glm::max(hi, v[idx[k]].position);
    }
    return {lo, hi};
}

}  // namespace

std::vector<engine::UIRect> opaqueUiRects(const UiBatch& batch) {
    std::vector<engine::UIRect> out;
    for (const UiDraw& d : batch.draws())
        for (std::size_t i = d.firstIndex; i + 3 <= d.firstIndex + d.indexCount;) {
            const std::optional<Quad> q = quadAt(batch, i, d.firstIndex + d.indexCount);
            if (q && q->opaque) out.push_back(q->rect);
            // A step of six skips the quad's second triangle; otherwise the search moves on by one
            // triangle.
            i += q ? 6 : 3;
        }
    return out;
}

// `minArea` has two uses: the least area a rectangle needs to act as a cover, and the least a
// plain one needs to be cut. Smaller items can still be dropped whole.
void dropHiddenUi(UiBatch& batch, float minArea) {
    // The cutting rectangles, with where each one is drawn.
    struct Cover {
        // Position in the old index array. Covers are collected in rising order, which the binary
        // search below needs; it takes entries strictly after the current item, so nothing covers
        // itself.
        std::size_t at;
        engine::UIRect rect;
    };
    std::vector<Cover> covers;
    for (const UiDraw& d : batch.draws())
        for (std::size_t i = d.firstIndex; i + 3 <= d.firstIndex + d.indexCount;) {
            const std::optional<Quad> q = quadAt(batch, i, d.firstIndex + d.indexCount);
            if (q && q->opaque && area(q->rect) >= minArea) covers.push_back({i, q->rect});
            i += q ? 6 : 3;
        }
    if (covers.empty()) return;

    // All old vertices are kept, even those no longer used, so that surviving indices stay valid;
    // cut pieces add theirs at the end.
    std::vector<UiVertex> vertices = batch.vertices();
    std::vector<std::uint32_t> indices;
    std::vector<UiDraw> draws;
    indices.reserve(batch.indices().size());
    const auto& old = batch.indices();
    // Writes the same corner and index pattern as UiBatch::quad(), so quadAt() still recognises
    // the pieces in the new batch.
    const auto addRect = [&](const engine::UIRect& r, const UiVertex& like) {
        const auto base = static_cast<std::uint32_t>(vertices.size());
        const glm::vec2 corners[4] = {r.min, {r.max.x, r.min.y}, r.max, {r.min.x, r.max.y}};
        for (const glm::vec2& c : corners) vertices.push_back({c, like.uv, like.color});
        for (std::uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(base + k);
    };
    std::vector<engine::UIRect> pieces, next;
    for (const UiDraw& d : batch.draws()) {
        UiDraw kept = d;
        kept.firstIndex = static_cast<std::uint32_t>(indices.size());
        const std::size_t end = d.firstIndex + d.indexCount;
        for (std::size_t i = d.firstIndex; i + 3 <= end;) {
            const std::optional<Quad> q = quadAt(batch, i, end);
            const std::size_t step = q ? 6 : 3;
            const engine::UIRect bounds = q ? q->rect : triangleBounds(batch, i);
            // Only what is drawn later covers.
            const auto later = std::upper_bound(covers.begin(), covers.end(), i,
                                                [](std::size_t at, const Cover& c) { return at < c.at; });
            bool hidden = false;
            bool cut = false;
            // Pictures are not cut, since a piece takes the uv of one vertex and would lose its
            // part of the image.
            if (q && q->plain && area(q->rect) >= minArea) {
                pieces.assign(1, q->rect);
                for (auto c = later; c != covers.end() && !pieces.empty(); ++c) {
                    next.clear();
                    for (const engine::UIRect& p : pieces) {
                        if (!overlaps(p, c->rect)) {
                            next.push_back(p);
                            continue;
                        }
                        cut = true;
                        // What is left around the cover: below, above, then left and right between.
                        const engine::UIRect& r = c->rect;
                        // The side pieces span just the height shared with the cover, so no two
                        // pieces overlap. A square from 0 to 10 with a cover from 4 to 6 leaves
                        // strips of 40 below and above and 8 on each side: 96 of 100.
                        const float y0 = std::max(p.min.y, r.min.y), y1 = std::min(p.max.y, r.max.y);
                        if (p.min.y < r.min.y) next.push_back({p.min, {p.max.x, r.min.y}});
                        if (p.max.y > r.max.y) next.push_back({{p.min.x, r.max.y}, p.max});
                        if (p.min.x < r.min.x) next.push_back({{p.min.x, y0}, {r.min.x, y1}});
                        if (p.max.x > r.max.x) next.push_back({{r.max.x, y0}, {p.max.x, y1}});
                    }
                    // The next cover works on what this one left, so several covers together can
                    // hide a rectangle that none hides alone.
                    pieces.swap(next);
                }
                hidden = pieces.empty();
            } else {
                // Here one cover must hide the whole item; an item hidden by two covers together
                // is still drawn.
                for (auto c = later; c != covers.end() && !hidden; ++c) hidden = inside(c->rect, bounds);
            }
            if (cut && !hidden) {
                // The first vertex can stand for all four because a plain quad has one colour and
                // kPlainUv throughout.
                const UiVertex like = batch.vertices()[old[i]];
                for (const engine::UIRect& p : pieces) addRect(p, like);
            } else if (!hidden) {
                indices.insert(indices.end(), old.begin() + static_cast<std::ptrdiff_t>(i),
                               old.begin() + static_cast<std::ptrdiff_t>(i + step));
            }
            i += step;
        }
        kept.indexCount = static_cast<std::uint32_t>(indices.size()) - kept.firstIndex;
        // A draw that lost all its triangles is left out; the rest keep their order, source and
        // texture.
        if (kept.indexCount > 0) draws.push_back(kept);
    }
    // Has to come last: `old` and the loop's draws refer to the batch's own arrays, which this
    // replaces.
    batch.assign(std::move(vertices), std::move(indices), std::move(draws));
}

}  // namespace app
