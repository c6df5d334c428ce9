#pragma once
// The geometry of a pie-filled image (Radial360): the slice of the image's
// rectangle swept round its centre from the fill origin, clockwise or not,
// as far as the fill amount (1 is the whole turn). The sweep runs at an even
// angle over the rectangle as if it were square, so corners fall at each
// eighth of the turn.
#include <vector>

#include "app/render/UiBatch.h"

namespace app {

// Appends triangles to `out`; uv runs uvMin..uvMax over the rectangle.
// `origin`: 0 bottom, 1 right, 2 top, 3 left (anything else is bottom).
void radialFill(const engine::UIRect& rect, float amount, int origin, bool clockwise, const glm::vec4& color,
                glm::vec2 uvMin, glm::vec2 uvMax, std::vector<UiVertex>& out);

}  // namespace app
