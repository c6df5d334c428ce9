#pragma once
// A UI button. Pressing it (pointer down over it) calls onPress, letting go
// calls onRelease (wherever the pointer is by then), and a release still
// over the button calls onClick after it. While held it shows pressedColor;
// a button that isn't interactable shows disabledColor, catches presses
// (nothing under it gets them) and calls nothing. The colours tint the
// target graphic (the graphic on the button's own object unless one is set).
#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/UIBinding.h"

namespace engine {

class Graphic;

class Button : public Component {
public:
    bool interactable = true;
    glm::vec4 normalColor{1.0f};
    glm::vec4 pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    glm::vec4 disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    Handle<Graphic> targetGraphic;
    std::vector<UIBinding> onClick;
    std::vector<UIBinding> onPress;
    std::vector<UIBinding> onRelease;
    // Calls added by code, after the bindings.
    std::vector<std::function<void()>> clickListeners;
    std::vector<std::function<void()>> pressListeners;
    std::vector<std::function<void()>> releaseListeners;

    // Held by at least one pointer.
    bool isPressed() const { return holders_ > 0; }
    glm::vec4 tint() const;
    // The graphic the tint applies to.
    Graphic* graphic() const;

    // What pointer input calls (UIInput): press and release count holders.
    void press();
    void release();
    void click();

    void OnDisable() override;

private:
    void fire(const std::vector<UIBinding>& bindings, const std::vector<std::function<void()>>& listeners,
              const char* event);
    int holders_ = 0;
};

}  // namespace engine
