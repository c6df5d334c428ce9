/*
 * Turns either a captured pointer or the keyboard into one push vector. Pressing captures a
 * pointer and fixes the origin, dragging updates the push through follow, and lifting clears it.
 * Readers poll value(), which picks the source and applies the dead zone and the length limit.
 */
#include "packages/touch/VirtualJoystick.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Keyboard.h"
#include "engine/platform/Screen.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UILayout.h"

#include "packages/Layer.h"

namespace packages {

glm::vec2 VirtualJoystick::value() const {
    if (!inputEnabled_ || !isActiveAndEnabled()) return glm::vec2(0.0f);
    glm::vec2 v = push_;
    // The keys count just while no pointer is captured, so a finger resting at the centre still
    // overrides them.
    if (pointer_ < 0 && keyboard) v = glm::vec2(Keyboard::horizontal(), Keyboard::vertical());
    const float len = glm::length(v);
    if (len < deadZone) return glm::vec2(0.0f);
    // Two keys give (1, 1) of length 1.41, cut here to (0.71, 0.71), so diagonals are no faster.
    // Pushes past the dead zone are not rescaled: 0.2 stays 0.2.
    return len > 1.0f ? v / len : v;
}

void VirtualJoystick::setInputEnabled(bool on) {
    inputEnabled_ = on;
    if (!on) {
        // Forgetting the pointer means a finger still down has to press again once input is back
        // on.
        pointer_ = -1;
        push_ = glm::vec2(0.0f);
        centreKnob();
    }
}

VirtualJoystick* VirtualJoystick::active() {
    for (VirtualJoystick* j : World::current().findObjectsOfType<VirtualJoystick>())
        if (j->inputEnabled_ && j->isActiveAndEnabled()) return j;
    return nullptr;
}

void VirtualJoystick::OnPointerDown(const PointerEvent& e) {
    if (!inputEnabled_ || pointer_ >= 0) return;
    pointer_ = e.pointerId;
    const glm::vec2 screen(Screen::width(), Screen::height());
    // The centre is taken at the press and kept for the whole drag.
    origin_ = screenRectOf(gameObject(), screen).center();
    follow(e.position);
}

void VirtualJoystick::OnDrag(const PointerEvent& e) {
    if (e.pointerId == pointer_ && inputEnabled_) follow(e.position);
}

void VirtualJoystick::OnPointerUp(const PointerEvent& e) {
    if (e.pointerId != pointer_) return;
    pointer_ = -1;
    push_ = glm::vec2(0.0f);
    centreKnob();
}

void VirtualJoystick::OnDisable() {
    pointer_ = -1;
    push_ = glm::vec2(0.0f);
}

void VirtualJoystick::Update() {
    if (pointer_ < 0 && knob) {
        // Show the keys' push on the knob too.
        const glm::vec2 v = value();
        if (auto* rt = knob->GetComponent<RectTransform>()) rt->anchoredPosition = v * radius * 0.5f;
    }
}

void VirtualJoystick::follow(const glm::vec2& position) {
    // With radius 80, a pointer 40 pixels right of the origin gives (0.5, 0) and one 200 pixels
    // away is cut to length 1. The lower bound of 1 avoids dividing by zero.
    glm::vec2 d = (position - origin_) / std::max(radius, 1.0f);
    if (glm::length(d) > 1.0f) d = glm::normalize(d);
    push_ = d;
    if (knob)
        if (auto* rt = knob->GetComponent<RectTransform>()) rt->anchoredPosition = d * radius * 0.5f;
}

void VirtualJoystick::centreKnob() {
    if (knob)
        if (auto* rt = knob->GetComponent<RectTransform>()) rt->anchoredPosition = glm::vec2(0.0f);
}

HR_REGISTER_TYPE(VirtualJoystick, [](auto& t) {
    t.field("radius", &VirtualJoystick::radius);
    t.field("deadZone", &VirtualJoystick::deadZone);
    t.field("keyboard", &VirtualJoystick::keyboard);
    t.field("knob", &VirtualJoystick::knob);
    t.op("EnableInput", &VirtualJoystick::EnableInput);
    t.op("DisableInput", &VirtualJoystick::DisableInput);
});

}  // namespace packages
