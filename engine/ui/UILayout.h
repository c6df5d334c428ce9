#pragma once
// Lays UI elements out on the screen. Each element has a space: its own
// rectangle around its pivot in its own units, and the scale and offset that
// take those units to screen pixels (screen = offset + scale * local). A
// canvas's space is the whole screen in canvas units; each element's follows
// from its parent's and its RectTransform.
#include <glm/glm.hpp>
#include <vector>

#include "engine/ui/UIRect.h"

namespace engine {

class Canvas;
class GameObject;
class RectTransform;

struct UISpace {
    glm::vec2 offset{0.0f};
    glm::vec2 scale{1.0f};
    UIRect local;

    // The element's rectangle in screen pixels.
    UIRect screenRect() const;
};

UISpace canvasSpace(const Canvas& canvas, const glm::vec2& screen);
// The space of an element with `rect` (null: it fills its parent) and the
// object's local scale, under a parent of space `parent`.
UISpace childSpace(const UISpace& parent, const RectTransform* rect, const glm::vec2& localScale);

// The root canvas above (or on) an object, or null.
Canvas* rootCanvasOf(const GameObject& object);
// An element's screen rectangle on a screen of `screen` pixels; an empty
// rectangle at the origin when the object is under no canvas.
UIRect screenRectOf(const GameObject& object, const glm::vec2& screen);
// The same, with the root canvas already known (rootCanvasOf(object)).
UIRect screenRectOf(const GameObject& object, const Canvas& canvas, const glm::vec2& screen);

struct UIElementRect {
    GameObject* object = nullptr;
    UIRect rect;
};
// Every active element of a canvas, the canvas first, in drawing order
// (parents before children, siblings in order).
std::vector<UIElementRect> layoutCanvas(const Canvas& canvas, const glm::vec2& screen);

}  // namespace engine
