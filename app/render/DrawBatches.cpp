/*
 * Turns an already sorted list of item indices into runs that one instanced call can draw.
 * appendDrawBatches walks the order once and either lengthens the newest batch or opens another,
 * so only neighbours merge and the sort order survives. `items` and `looks` are parallel: one
 * index reads both.
 */
#include "app/render/DrawBatches.h"

namespace app {

InstanceRecord instanceRecord(const engine::DrawItem& item, const SurfaceLook& look) {
    InstanceRecord r;
    r.model = item.model;
    // The inverse transpose keeps normals perpendicular under uneven scale: a scale of (2, 1, 1)
    // turns into (0.5, 1, 1) for normals.
    r.normalMatrix = glm::transpose(glm::inverse(glm::mat3(item.model)));
    r.color = look.color;
    return r;
}

namespace {

bool sameSurface(const engine::DrawItem& a, const SurfaceLook& la, const engine::DrawItem& b, const SurfaceLook& lb) {
    return a.mesh == b.mesh && la.texture == lb.texture && la.lit == lb.lit && la.additive == lb.additive &&
           la.transparent == lb.transparent && la.uvTransform == lb.uvTransform && la.gloss == lb.gloss &&
           la.emission == lb.emission;
}

bool mirrored(const engine::DrawItem& item) { return glm::determinant(glm::mat3(item.model)) < 0.0f; }

}  // namespace

bool sameBatch(const engine::DrawItem& a, const SurfaceLook& la, const engine::DrawItem& b, const SurfaceLook& lb) {
    return sameSurface(a, la, b, lb) && mirrored(a) == mirrored(b);
}

void appendDrawBatches(std::span<const engine::DrawItem> items, std::span<const SurfaceLook> looks,
                       std::span<const std::uint32_t> order, std::vector<std::uint32_t>& drawn,
                       std::vector<DrawBatch>& batches) {
    // Batches from an earlier call are not extended, so see-through items can't join the last
    // opaque batch.
    const std::size_t firstBatch = batches.size();
    for (std::uint32_t index : order) {
        const engine::DrawItem& item = items[index];
        if (!item.mesh) continue;
        const float det = glm::determinant(glm::mat3(item.model));
        if (det == 0.0f) continue;  // squashed flat: nothing to see
        if (batches.size() > firstBatch) {
            DrawBatch& last = batches.back();
            // Comparing with the batch's first item is enough, as each later member had to match
            // it too.
            const std::uint32_t head = drawn[last.first];
            if (last.mirrored == (det < 0.0f) && sameSurface(items[head], looks[head], item, looks[index])) {
                drawn.push_back(index);
                ++last.count;
                continue;
            }
        }
        batches.push_back({static_cast<std::uint32_t>(drawn.size()), 1, det < 0.0f});
        drawn.push_back(index);
    }
}

}  // namespace app
