#pragma once
// The part of the screen where dragging turns the camera: it gathers the
// drag of the pointer pressed on it, for the camera to take each frame.
#include "engine/core/Component.h"
#include "engine/ui/PointerHandler.h"

#include <glm/glm.hpp>

#include "packages/Layer.h"

namespace packages {

class LookArea : public Behaviour, public PointerHandler {
public:
    float sensitivity = 0.2f;  // degrees per pixel

    // The drag since the last call, in degrees (x: around the vertical, y: up/down).
    glm::vec2 takeDelta();
    bool inputEnabled = true;

    static LookArea* active();

    void OnPointerDown(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    void OnDisable() override;

private:
    int pointer_ = -1;
    glm::vec2 delta_{0.0f};
};

}  // namespace packages
