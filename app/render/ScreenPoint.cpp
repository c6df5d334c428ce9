/*
 * Scales by screen over window size and flips y: in an 800 x 600 window on a 1600 x 1200 screen,
 * (0, 0) becomes (0, 1200).
 */
#include "app/render/ScreenPoint.h"

#include "engine/platform/Screen.h"

namespace app {

glm::vec2 windowToScreenPoint(const glm::vec2& point, const glm::ivec2& windowSize) {
    // Avoids dividing by zero; the point comes back unflipped.
    if (windowSize.x <= 0 || windowSize.y <= 0) return point;
    const glm::vec2 screen(static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()));
    const glm::vec2 window(windowSize);
    return {point.x * screen.x / window.x, (window.y - point.y) * screen.y / window.y};
}

}  // namespace app
