#include "game/ui/ButtonKey.h"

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

void ButtonKey::OnEnable() { wasDown_ = keyDown(); }

bool ButtonKey::keyDown() const {
    auto it = keyNames().find(key);
    return it != keyNames().end() && Keyboard::isDown(it->second);
}

void ButtonKey::Update() {
    const bool down = keyDown();
    const bool pressed = down && !wasDown_;
    wasDown_ = down;
    if (pressed) tap();
}

void ButtonKey::tap() {
    Button* button = gameObject().GetComponent<Button>();
    if (!button || !button->interactable || !button->isActiveAndEnabled()) return;
    const UIRect rect = screenRectOf(gameObject(), currentScreenSize());
    if (hitTest(world(), rect.center()).button != button) return;  // covered, or off the screen
    Handle<Button> keep(button);
    button->press();
    if (keep) keep->release();
    if (keep) keep->click();
}

}  // namespace engine
