#pragma once
// The on-screen stick the robot walks with: a UI element that follows the
// pointer pressed on it and gives a direction of length up to 1. Its input
// binding can be switched off (the rescue code does while the robot works
// in a zone): then it gives nothing, and a held pointer lets go. While
// nobody touches it, WASD and the arrow keys move it.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/PointerHandler.h"

#include <glm/glm.hpp>

namespace engine {
class GameObject;
}  // namespace engine
#include "packages/Layer.h"

namespace packages {

class VirtualJoystick : public Behaviour, public PointerHandler {
public:
    float radius = 80.0f;  // screen pixels of a full push
    float deadZone = 0.1f;
    bool keyboard = true;  // WASD / arrows while not touched
    Handle<GameObject> knob;  // moved with the push (optional)

    // The push: x right, y up/forward; zero while the binding is off.
    glm::vec2 value() const;
    bool held() const { return pointer_ >= 0; }

    bool inputEnabled() const { return inputEnabled_; }
    void setInputEnabled(bool on);
    void EnableInput() { setInputEnabled(true); }
    void DisableInput() { setInputEnabled(false); }

    // The first joystick of the world with its binding on, or null.
    static VirtualJoystick* active();

    void OnPointerDown(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    void OnDisable() override;
    void Update() override;

private:
    void follow(const glm::vec2& position);
    void centreKnob();
    bool inputEnabled_ = true;
    int pointer_ = -1;
    glm::vec2 origin_{0.0f};
    glm::vec2 push_{0.0f};
};

}  // namespace packages
