/*
 * Lets a keyboard key tap the Button on the same object, by comparing the key's running press
 * count with the one seen last and tapping for the difference. A key name missing from the table
 * reads as zero presses, so it taps nothing.
 */
#include "game/ui/ButtonKey.h"

#include <algorithm>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Keyboard.h"
#include "engine/platform/Log.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIHitTest.h"
#include "engine/ui/UILayout.h"

#include "game/Layer.h"

namespace game {

HR_REGISTER_TYPE(ButtonKey, [](auto& t) { t.field("key", &ButtonKey::key); });

namespace {

const std::map<std::string, Key, std::less<>>& keyNames() {
    static const std::map<std::string, Key, std::less<>> names = {
        {"Space", Key::Space}, {"Enter", Key::Enter}, {"Escape", Key::Escape}, {"E", Key::E},
        {"Q", Key::Q},         {"R", Key::R},         {"F", Key::F},           {"LeftShift", Key::LeftShift},
        {"LeftCtrl", Key::LeftCtrl},
    };
    return names;
}

}  // namespace

bool ButtonKey::knownKey(const std::string& name) { return keyNames().count(name) != 0; }

void ButtonKey::Start() {
    if (!knownKey(key))
        Log::warningf("ButtonKey on {}: unknown key \"{}\" (Space, Enter, Escape, E, Q, R, F, LeftShift, LeftCtrl)",
                      gameObject().path(), key);
    if (!gameObject().GetComponent<Button>()) Log::warningf("ButtonKey on {}: no Button to tap", gameObject().path());
}

// Taking the current count here means that presses made while disabled are not tapped later.
void ButtonKey::OnEnable() { seen_ = presses(); }

std::uint32_t ButtonKey::presses() const {
    auto it = keyNames().find(key);
    return it == keyNames().end() ? 0 : Keyboard::pressCount(it->second);
}

void ButtonKey::Update() {
    // The unsigned difference stays right if the count wraps: from 4294967295 to 1 it gives 2.
    const std::uint32_t now = presses();
    // Each press since the last frame taps once (a few at most: a key held
    // down by a stuck driver must not flood the button).
    const std::uint32_t taps = std::min<std::uint32_t>(now - seen_, 4);
    // Moving straight to the newest count drops the surplus: 7 presses in a frame give 4 taps, and
    // the other 3 are not made up later.
    seen_ = now;
    // Asked before each tap, because a tap's handlers may switch this object off.
    for (std::uint32_t i = 0; i < taps && isActiveAndEnabled(); ++i) tap();
}

void ButtonKey::tap() {
    Button* button = gameObject().GetComponent<Button>();
    if (!button || !button->interactable || !button->isActiveAndEnabled()) return;
    const UIRect rect = screenRectOf(gameObject(), currentScreenSize());
    if (hitTest(world(), rect.center()).button != button) return;  // covered, or off the screen
    // Handlers run by press or release may destroy the button, so the handle is tested before each
    // further call.
    Handle<Button> keep(button);
    button->press();
    if (keep) keep->release();
    if (keep) keep->click();
}

}  // namespace game
