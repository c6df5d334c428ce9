#pragma once
// What the UI draws this frame, in order (canvases by sortingOrder, then
// parents before children, siblings in order): each active, enabled image
// and text with its screen rectangle and final colour (the graphic's colour
// times its button's tint). The GL renderer reads the image or text itself
// for the sprite, fill, runs and alignment.
#include <glm/glm.hpp>
#include <vector>

#include "engine/ui/UIRect.h"

namespace engine {

class Canvas;
class GameObject;
class Graphic;
class World;

struct UIDrawItem {
    const GameObject* object = nullptr;
    const Graphic* graphic = nullptr;
    const Canvas* canvas = nullptr;
    UIRect rect;  // screen pixels, y up
    glm::vec4 color{1.0f};
    float canvasScale = 1.0f;  // pixels per canvas unit (font sizes are in canvas units)
};

void buildUIDrawList(World& world, const glm::vec2& screen, std::vector<UIDrawItem>& out);

}  // namespace engine
