#pragma once
// A finger on the screen for scripted sessions: it touches an element where
// a player would, in the middle of its rectangle, through everything drawn
// over the UI (banner ads, full-screen ads, the consent form) and the UI's
// own hit test, so a control that something covers cannot be pressed.
#include <string>

#include <glm/glm.hpp>

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace app {

class ScriptFinger {
public:
    explicit ScriptFinger(engine::World& world) : world_(world) {}
    // Puts the finger down on `element` and slides it by `slide` (layout
    // units of the element's canvas). Fails, touching nothing, when the
    // middle of the element is off the screen or covered.
    bool down(engine::GameObject& element, const glm::vec2& slide, std::string& error);
    // Lifts it where it is (nothing when it is not down).
    void up();

private:
    static constexpr int kPointer = 90;  // a pointer of its own, apart from the mouse and real fingers
    engine::World& world_;
    bool isDown_ = false;
    glm::vec2 at_{0.0f};
};

}  // namespace app
