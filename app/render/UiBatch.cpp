/*
 * Gathers a frame's 2D geometry into three arrays that must agree: draws own consecutive ranges of
 * indices, and indices point at vertices. Rectangles, frames and pictures all end up in quad(),
 * while triangles() takes loose geometry. Both first let use() pick or open the draw, then append
 * and raise the last draw's index count. plainRuns() later splits a finished draw into parts that
 * sample a texture and parts that don't.
 */
#include "app/render/UiBatch.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace app {

void plainRuns(const UiBatch& batch, const UiDraw& draw, float minArea, std::vector<UiRun>& out) {
    out.clear();
    const auto& v = batch.vertices();
    const auto& idx = batch.indices();
    const std::uint32_t end = draw.firstIndex + draw.indexCount;
    // The plain stretches first, with their area.
    std::uint32_t i = draw.firstIndex, last = draw.firstIndex;  // last: where the current sampling run starts
    // Exact comparison works because quad() and triangles() write kPlainUv itself into plain
    // vertices.
    const auto plainAt = [&](std::uint32_t t) {
        return v[idx[t]].uv == kPlainUv && v[idx[t + 1]].uv == kPlainUv && v[idx[t + 2]].uv == kPlainUv;
    };
    while (i + 3 <= end) {
        if (!plainAt(i)) {
            i += 3;
            continue;
        }
        std::uint32_t j = i;
        float area = 0.0f;
        for (; j + 3 <= end && plainAt(j); j += 3) {
            const glm::vec2 a = v[idx[j]].position, b = v[idx[j + 1]].position, c = v[idx[j + 2]].position;
            // Half the cross product of two edges, made positive so either winding counts: legs of
            // 10 and 4 give 20.
            area += std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) * 0.5f;
        }
        // A stretch that is too small leaves `last` alone and so melts into the sampling run
        // around it. With 12 indices from 0, the first six a large plain quad and the rest a
        // picture, the runs are 0 to 6 plain and 6 to 12 sampling.
        if (area >= minArea || draw.source == UiSource::Plain) {
            if (i > last) out.push_back({last, i - last, false});
            out.push_back({i, j - i, true});
            last = j;
        }
        i = j;
    }
    if (end > last) out.push_back({last, end - last, false});
}

void UiBatch::clear() {
    vertices_.clear();
    indices_.clear();
    draws_.clear();
}

// Nothing is checked here: the caller must pass draws whose ranges fit the indices, and indices
// that fit the vertices.
void UiBatch::assign(std::vector<UiVertex> vertices, std::vector<std::uint32_t> indices, std::vector<UiDraw> draws) {
    vertices_ = std::move(vertices);
    indices_ = std::move(indices);
    draws_ = std::move(draws);
}

void UiBatch::use(UiSource source, const engine::Texture* texture) {
    if (source == UiSource::Picture && !texture) source = UiSource::Plain;
    // Dropped so that a stray pointer can't make two plain or font draws look different below.
    if (source != UiSource::Picture) texture = nullptr;
    // Plain vertices never sample (their uv is kPlainUv), so they join any
    // draw, and a draw that has only plain ones takes the next source.
    if (!draws_.empty()) {
        UiDraw& last = draws_.back();
        if (source == UiSource::Plain || (last.source == source && last.texture == texture)) return;
        // A rectangle, then a picture, then text make two draws: the rectangle's draw turns into
        // the picture's, and the text opens the second.
        if (last.source == UiSource::Plain) {
            last.source = source;
            last.texture = texture;
            return;
        }
    }
    // The draw starts at the current end of the indices with a count of zero, so use() must run
    // before any index is added.
    draws_.push_back({source, texture, static_cast<std::uint32_t>(indices_.size()), 0});
}

void UiBatch::rect(const engine::UIRect& r, const glm::vec4& color) { picture(r, color, nullptr); }

void UiBatch::frame(const engine::UIRect& r, float width, const glm::vec4& color) {
    const glm::vec2 a = r.min, b = r.max;
    // Capped at half the shorter side so opposite strips can't cross: width 5 on a 10 by 6
    // rectangle becomes 3.
    const float w = std::min(width, std::min(b.x - a.x, b.y - a.y) * 0.5f);
    if (w <= 0.0f) return;
    rect({{a.x, a.y}, {b.x, a.y + w}}, color);
    rect({{a.x, b.y - w}, {b.x, b.y}}, color);
    // The side strips stop short of the top and bottom ones; overlapping corners would come out
    // darker with a see-through colour.
    rect({{a.x, a.y + w}, {a.x + w, b.y - w}}, color);
    rect({{b.x - w, a.y + w}, {b.x, b.y - w}}, color);
}

void UiBatch::picture(const engine::UIRect& r, const glm::vec4& color, const engine::Texture* texture,
                      glm::vec2 uvMin, glm::vec2 uvMax) {
    const glm::vec2 corners[4] = {r.min, {r.max.x, r.min.y}, r.max, {r.min.x, r.max.y}};
    const glm::vec2 uvs[4] = {uvMin, {uvMax.x, uvMin.y}, uvMax, {uvMin.x, uvMax.y}};
    quad(corners, uvs, color, texture ? UiSource::Picture : UiSource::Plain, texture);
}

void UiBatch::quad(const glm::vec2 (&corners)[4], const glm::vec2 (&uvs)[4], const glm::vec4& color,
                   UiSource source, const engine::Texture* texture) {
    // Left before use(), so an invisible quad neither opens a draw nor changes the last one's
    // source.
    if (color.w <= 0.0f) return;
    use(source, texture);
    const bool plain = source == UiSource::Plain || (source == UiSource::Picture && !texture);
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    for (int i = 0; i < 4; ++i) vertices_.push_back({corners[i], plain ? kPlainUv : uvs[i], color});
    // quadAt() in UiOcclusion.cpp recognises rectangles by exactly this index pattern and the
    // corner order of picture(); change them together.
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices_.push_back(base + i);
    draws_.back().indexCount += 6;
}

void UiBatch::triangles(std::span<const UiVertex> vertices, UiSource source, const engine::Texture* texture) {
    // Vertices left over after the last whole triangle are ignored: 8 become 6.
    const std::size_t n = vertices.size() - vertices.size() % 3;
    if (n == 0) return;
    use(source, texture);
    const bool plain = source == UiSource::Plain || (source == UiSource::Picture && !texture);
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    for (std::size_t i = 0; i < n; ++i) {
        vertices_.push_back(vertices[i]);
        if (plain) vertices_.back().uv = kPlainUv;
        indices_.push_back(base + static_cast<std::uint32_t>(i));
    }
    draws_.back().indexCount += static_cast<std::uint32_t>(n);
}

}  // namespace app
