#pragma once
// What the frame's 2D batch hides, worked out on the CPU before it is
// drawn. An opaque plain rectangle (one colour, alpha 1, axis-aligned)
// covers whatever was drawn before it where it lies: the batch's earlier
// geometry there is left out (a plain one-colour rectangle loses the
// covered part, other triangles only when wholly covered), and the world
// under it need not be shaded at all (the opaque triangles go to the depth
// buffer before the world is drawn). The picture stays the same.
#include <glm/glm.hpp>
#include <vector>

#include "app/render/UiBatch.h"
#include "engine/ui/UIRect.h"

namespace app {

// The batch's opaque plain rectangles, in drawing order.
std::vector<engine::UIRect> opaqueUiRects(const UiBatch& batch);

// Leaves out of `batch` what later opaque rectangles hide. Rectangles
// smaller than `minArea` square pixels are neither cut nor used to cut
// (not worth the work).
void dropHiddenUi(UiBatch& batch, float minArea = 1024.0f);

}  // namespace app
