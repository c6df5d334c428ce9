#include "app/autoplay/ButtonPresser.h"

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIHitTest.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILayout.h"
#include "packages/touch/TouchButton.h"

namespace app {

using engine::Button;
using engine::GameObject;
using packages::TouchButton;

namespace {
// A pointer id of its own, apart from the mouse and the fingers of the window.
constexpr int kPointer = 97;

glm::vec2 screenCentre(const GameObject& go) {
    return engine::screenRectOf(go, engine::currentScreenSize()).center();
}

bool isUnder(const GameObject* inner, const GameObject& outer) {
    for (const engine::Transform* t = inner ? &inner->transform() : nullptr; t; t = t->parent())
        if (&t->gameObject() == &outer) return true;
    return false;
}
}  // namespace

ButtonPresser::~ButtonPresser() { release(); }

ButtonPresser::Route ButtonPresser::reach(GameObject& button, std::string& note) const {
    auto* b = button.GetComponent<Button>();
    auto* t = button.GetComponent<TouchButton>();
    if ((!b || !b->isActiveAndEnabled()) && (!t || !t->isActiveAndEnabled())) {
        note = button.name() + " has no enabled Button or TouchButton to press";
        return Route::None;
    }
    if (b && b->isActiveAndEnabled() && !b->interactable && !t) {
        note = button.name() + " is not interactable";
        return Route::None;
    }
    const engine::UIHit hit = engine::hitTest(world_, screenCentre(button));
    const bool buttonTakes = b && hit.button == b;
    const bool handlerTakes = t && hit.handlerObject == &button;
    if (buttonTakes || handlerTakes) return Route::Pointer;
    if (!hit)
        note = button.name() + " is not on screen where a finger could press it; pressed directly";
    else if (!isUnder(hit.object, button))
        note = button.name() + " is covered by " + hit.object->path() + "; pressed directly";
    else
        note = button.name() + " does not take a press at its centre; pressed directly";
    return Route::Direct;
}

bool ButtonPresser::press(GameObject& button, bool keepDown, std::string& note) {
    release();
    note.clear();
    const Route route = reach(button, note);
    if (route == Route::None) return false;
    auto& input = world_.system<engine::UIInput>();
    if (route == Route::Pointer) {
        const glm::vec2 at = screenCentre(button);
        input.pointerDown(kPointer, at);
        if (keepDown) {
            held_ = &button;
            holdingPointer_ = true;
        } else {
            input.pointerUp(kPointer, at);
        }
        return true;
    }
    engine::Handle<Button> b(button.GetComponent<Button>());
    engine::Handle<TouchButton> t(button.GetComponent<TouchButton>());
    const engine::PointerEvent e{kPointer, screenCentre(button), {0.0f, 0.0f}, screenCentre(button)};
    if (b && b->interactable) b->press();
    if (t && t->isActiveAndEnabled()) t->OnPointerDown(e);
    if (keepDown) {
        held_ = &button;
        holdingDirect_ = true;
        return true;
    }
    if (t && t->isActiveAndEnabled()) t->OnPointerUp(e);
    if (b && b->isActiveAndEnabled()) {
        b->release();
        if (b && b->isActiveAndEnabled() && b->interactable) b->click();
    }
    return true;
}

bool ButtonPresser::tap(GameObject& button, std::string& note) { return press(button, false, note); }

bool ButtonPresser::hold(GameObject& button, std::string& note) { return press(button, true, note); }

void ButtonPresser::release() {
    if (holdingPointer_) {
        auto& input = world_.system<engine::UIInput>();
        if (input.isDown(kPointer)) {
            const glm::vec2 at = held_ ? screenCentre(*held_) : glm::vec2(0.0f);
            input.pointerUp(kPointer, at);
        }
    }
    if (holdingDirect_) {
        if (GameObject* go = held_.get()) {
            const engine::PointerEvent e{kPointer, screenCentre(*go), {0.0f, 0.0f}, screenCentre(*go)};
            if (auto* t = go->GetComponent<TouchButton>(); t && t->isActiveAndEnabled()) t->OnPointerUp(e);
            if (auto* b = go->GetComponent<Button>(); b && b->isActiveAndEnabled()) b->release();
        }
    }
    holdingPointer_ = holdingDirect_ = false;
    held_.reset();
}

}  // namespace app
