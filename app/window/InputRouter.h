#pragma once
// Turns the window's mouse, touch and key events into the game's input: UI
// pointers (press and release, so held buttons work) and the keys, event by
// event (the buttons' own keys, Escape on PAUSE and HOME among them, tap them).
#include <SDL2/SDL.h>
#include <glm/glm.hpp>

#include <functional>

namespace engine {
class World;
}  // namespace engine

namespace app {

class InputRouter {
public:
    explicit InputRouter(engine::World& world) : world_(world) {}
    // Something drawn over the UI (a test ad, the consent form) that takes a
    // press at a point in rendering pixels, y up; true when it took it.
    void setOverlayPress(std::function<bool(glm::vec2)> press) { overlayPress_ = std::move(press); }
    void handle(const SDL_Event& event, SDL_Window* window);
    // The window lost focus: let go of everything held.
    void releaseAll();

private:
    glm::vec2 toScreen(int x, int y, SDL_Window* window) const;
    glm::vec2 fingerToScreen(float x, float y) const;
    engine::World& world_;
    std::function<bool(glm::vec2)> overlayPress_;
};

}  // namespace app
