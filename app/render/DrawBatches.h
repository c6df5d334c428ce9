#pragma once
// The scene pass draws runs of like items with one instanced call: items on
// the same mesh with the same surface (shaded or not, texture, blending, uv
// transform, gloss, emission) and the same handedness, which differ only in
// where they stand and in their colour. Each item's matrix, normal matrix
// and colour go to the GPU as one instance record. CPU only.
#include <cstdint>
#include <glm/glm.hpp>
#include <span>
#include <vector>

#include "app/render/SurfaceLook.h"
#include "engine/render/RenderScene.h"

namespace app {

// One instanced draw: `count` items from `first` in the drawn list.
struct DrawBatch {
    std::uint32_t first = 0;
    std::uint32_t count = 0;
    bool mirrored = false;  // negative scale: the triangles' winding turns
};

// What the surface shader reads per instance (tightly packed floats).
struct InstanceRecord {
    glm::mat4 model{1.0f};
    glm::mat3 normalMatrix{1.0f};
    glm::vec4 color{1.0f};
};
static_assert(sizeof(InstanceRecord) == 29 * sizeof(float));

InstanceRecord instanceRecord(const engine::DrawItem& item, const SurfaceLook& look);

// Whether two items may be drawn by one instanced call.
bool sameBatch(const engine::DrawItem& a, const SurfaceLook& lookA, const engine::DrawItem& b,
               const SurfaceLook& lookB);

// Appends the items of `order` that show something (a mesh and a matrix not
// squashed flat) to `drawn`, keeping their order, and splits them into
// batches of consecutive like items appended to `batches`.
void appendDrawBatches(std::span<const engine::DrawItem> items, std::span<const SurfaceLook> looks,
                       std::span<const std::uint32_t> order, std::vector<std::uint32_t>& drawn,
                       std::vector<DrawBatch>& batches);

}  // namespace app
