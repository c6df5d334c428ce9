/*
 * Merges two sources, a count of pressing pointers and an optional keyboard key, into one held
 * state. The press bindings run when that state begins and the release bindings when it ends, so a
 * finger joining a held key fires nothing.
 */
#include "packages/touch/TouchButton.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Keyboard.h"
#include "engine/platform/Log.h"
#include "engine/reflect/Reflect.h"

#include <map>

#include "packages/Layer.h"

namespace packages {

namespace {
const std::map<std::string, Key, std::less<>>& keyNames() {
    static const std::map<std::string, Key, std::less<>> names = {
        {"Space", Key::Space}, {"E", Key::E}, {"Q", Key::Q}, {"R", Key::R},
        {"F", Key::F}, {"Enter", Key::Enter}, {"LeftShift", Key::LeftShift}, {"LeftCtrl", Key::LeftCtrl},
    };
    return names;
}
}  // namespace

void TouchButton::OnPointerDown(const PointerEvent&) {
    if (++pointers_ == 1 && !keyHeld_) pressed();
}

void TouchButton::OnPointerUp(const PointerEvent&) {
    // A release without a counted press, such as one arriving after OnDisable reset the count,
    // must not take it below zero.
    if (pointers_ == 0) return;
    if (--pointers_ == 0 && !keyHeld_) released();
}

void TouchButton::OnDisable() {
    // Read before the reset, so that a button disabled while held still gets its release.
    const bool was = held();
    pointers_ = 0;
    keyHeld_ = false;
    if (was) released();
}

void TouchButton::Update() {
    if (key.empty()) return;
    auto it = keyNames().find(key);
    if (it == keyNames().end()) return;
    const bool down = Keyboard::isDown(it->second);
    if (down == keyHeld_) return;
    const bool was = held();
    keyHeld_ = down;
    // With a finger already on the button, was and held() are both true and neither call is made.
    if (!was && held()) pressed();
    if (was && !held()) released();
}

void TouchButton::pressed() {
    if (pressEnabled_) invokeBindings(onPress, "press");
}

void TouchButton::released() {
    if (releaseEnabled_) invokeBindings(onRelease, "release");
}

HR_REGISTER_TYPE(TouchButton, [](auto& t) {
    t.field("onPress", &TouchButton::onPress);
    t.field("onRelease", &TouchButton::onRelease);
    t.field("key", &TouchButton::key);
    t.op("EnablePress", &TouchButton::EnablePress);
    t.op("DisablePress", &TouchButton::DisablePress);
    t.op("EnableRelease", &TouchButton::EnableRelease);
    t.op("DisableRelease", &TouchButton::DisableRelease);
});

}  // namespace packages
