#pragma once
// Behaviours that follow a pointer themselves (the virtual joystick) derive
// from this as well as from Behaviour:
//
//   class Joystick : public Behaviour, public PointerHandler { ... };
//
// UI input finds them on the element under a press, or the nearest parent of
// it that has one, and sends that pointer's down, drags and up there.
#include <glm/glm.hpp>

namespace engine {

struct PointerEvent {
    int pointerId = 0;
    glm::vec2 position{0.0f};       // screen pixels, y up
    glm::vec2 delta{0.0f};          // since the pointer's last event
    glm::vec2 pressPosition{0.0f};  // where it went down
};

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
};

}  // namespace engine
