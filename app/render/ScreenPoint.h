#pragma once
// Pointer positions from the window to the game's screen: SDL reports them
// in window points from the top-left corner; the UI, the overlays and the
// cameras take pixels of the rendering resolution with y up.
#include <glm/glm.hpp>

namespace app {

// `windowSize` in the same units as `point` (SDL_GetWindowSize).
glm::vec2 windowToScreenPoint(const glm::vec2& point, const glm::ivec2& windowSize);

}  // namespace app
