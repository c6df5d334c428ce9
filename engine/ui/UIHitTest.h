#pragma once
// Which UI element a screen point falls on. The top-most element counts:
// canvases from the highest sortingOrder down, and within a canvas the one
// drawn last (later siblings and children draw over earlier ones). Only
// active, enabled graphics with raycastTarget catch points.
//
// The button it presses is the nearest one on the element or above it. A
// button that isn't interactable still catches the point (nothing under it
// gets it) but presses nothing: `button` stays null and `blockedBy` names it.
#include <glm/glm.hpp>

namespace engine {

class Button;
class Canvas;
class GameObject;
class Graphic;
class World;

struct UIHit {
    GameObject* object = nullptr;  // the element under the point
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
    Button* button = nullptr;     // the interactable button the point presses
    Button* blockedBy = nullptr;  // a button that isn't interactable
    // The nearest object (the element or above) with an enabled PointerHandler.
    GameObject* handlerObject = nullptr;

    explicit operator bool() const { return object != nullptr; }
};

// `point` and `screen` in pixels (y up); without a screen size the current
// rendering resolution is used.
UIHit hitTest(World& world, const glm::vec2& point, const glm::vec2& screen);
UIHit hitTest(World& world, const glm::vec2& point);

}  // namespace engine
