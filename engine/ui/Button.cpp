/*
 * Counts the pointers holding a button and runs the calls attached to its press, release and
 * click. All three go through one function that runs the bindings from data first and the
 * listeners from code second. The hold count also picks the tint.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Graphic.h"

namespace engine {

HR_REGISTER_TYPE(Button, [](auto& t) {
    t.field("interactable", &Button::interactable);
    t.field("normalColor", &Button::normalColor);
    t.field("pressedColor", &Button::pressedColor);
    t.field("disabledColor", &Button::disabledColor);
    t.field("targetGraphic", &Button::targetGraphic);
    t.field("onClick", &Button::onClick);
    t.field("onPress", &Button::onPress);
    t.field("onRelease", &Button::onRelease);
});

glm::vec4 Button::tint() const {
    if (!interactable) return disabledColor;
    return isPressed() ? pressedColor : normalColor;
}

Graphic* Button::graphic() const {
    if (Graphic* g = targetGraphic.get()) return g;
    return gameObject().GetComponent<Graphic>();
}

void Button::fire(const std::vector<UIBinding>& bindings, const std::vector<std::function<void()>>& listeners,
                  const char* event) {
    // Any call may destroy this button. The handle detects that after the bindings, and the
    // listeners run from a local copy, so they can also change the list while it is being walked.
    Handle<Button> self(this);
    invokeBindings(bindings, fmt::format("button '{}' {}", gameObject().path(), event));
    if (!self) return;  // a binding destroyed the button
    const auto calls = listeners;
    for (const auto& call : calls)
        if (call) call();
}

void Button::press() {
    // Counted before firing, so the calls already see the button as pressed.
    ++holders_;
    fire(onPress, pressListeners, "onPress");
}

void Button::release() {
    // A release can arrive after OnDisable cleared the count. Going to -1 would make the next
    // press count 0 and look unpressed.
    if (holders_ > 0) --holders_;
    fire(onRelease, releaseListeners, "onRelease");
}

void Button::click() { fire(onClick, clickListeners, "onClick"); }

void Button::OnDisable() { holders_ = 0; }

}  // namespace engine
