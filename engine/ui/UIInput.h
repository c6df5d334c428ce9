#pragma once
// Pointer input for the UI, the one way presses reach buttons and pointer
// handlers: the window sends mouse and touch events here, scripted runs send
// their taps. Each pointer id (the mouse, each finger) is tracked on its own.
//
// Down: the element under the pointer is found (see hitTest); an
// interactable button there becomes the selected object and is pressed, and
// the pointer handler there gets OnPointerDown. Move: that handler gets
// OnDrag. Up: the handler gets OnPointerUp, the pressed button is released
// wherever the pointer is, and clicked when the pointer is still over it.
// A press with no release keeps the button held.
#include <glm/glm.hpp>
#include <map>

#include "engine/core/Handle.h"
#include "engine/core/World.h"

namespace engine {

class Button;

class UIInput : public WorldSystem {
public:
    explicit UIInput(World& world) : world_(world) {}

    // Positions in screen pixels of the rendering resolution, y up.
    void pointerDown(int id, const glm::vec2& position);
    void pointerMove(int id, const glm::vec2& position);
    void pointerUp(int id, const glm::vec2& position);
    // Lets go of every pointer where it last was (the window lost focus).
    void releaseAll();

    bool isDown(int id) const { return pointers_.count(id) != 0; }
    // The button pointer `id` holds, or null.
    Button* heldButton(int id) const;

    // A tap (down and up) at the centre of an element, for scripted runs;
    // whether an interactable button was there to take it.
    bool tap(const GameObject& element, int pointerId = 0);

    void sceneUnloading(World&) override { pointers_.clear(); }

private:
    struct Pointer {
        Handle<Button> button;
        Handle<GameObject> handler;
        glm::vec2 pressPosition{0.0f};
        glm::vec2 lastPosition{0.0f};
    };
    World& world_;
    std::map<int, Pointer> pointers_;
};

}  // namespace engine
