/*
 * Decides whether a pointer at the centre of a control would reach it, and sends that pointer
 * through the UI input if so. Both tap() and hold() go through press(), which lets go of an
 * earlier hold, asks whyNotPressable() and only then puts the pointer down. A hold lasts until
 * release(), the next press or destruction. The Close of a full-screen ad takes a separate path
 * through GameOverlays, because overlays are looked up apart from the UI's own hit test.
 */
#include "app/autoplay/ButtonPresser.h"

#include "app/autoplay/PlayCounter.h"
#include "app/render/Overlays.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIHitTest.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILayout.h"
#include "packages/touch/TouchButton.h"

#include <fmt/format.h>

namespace app {

bool pressAdClose(engine::World& world) {
    const glm::vec2 screen = engine::currentScreenSize();
    const OverlayLayout layout = GameOverlays::layout(world, screen);
    if (!layout.fullScreenAd || !layout.fullScreenAd->close || !layout.fullScreenAd->close->enabled) return false;
    const glm::vec2 at = layout.fullScreenAd->close->rect.center();
    const OverlayHit hit = GameOverlays::overlayHit(world, at, screen);
    // The hit test at the button's own centre must come back as Close, so nothing is pressed when
    // another overlay takes that point.
    return hit.button == OverlayButton::CloseAd && GameOverlays::press(world, hit);
}

using engine::Button;
using engine::GameObject;
using packages::TouchButton;

namespace {

// An object counts as under itself; a null inner gives false.
bool isUnder(const GameObject* inner, const GameObject& outer) {
    for (const engine::Transform* t = inner ? &inner->transform() : nullptr; t; t = t->parent())
        if (&t->gameObject() == &outer) return true;
    return false;
}

const char* overlayName(OverlayButton b) {
    switch (b) {
        case OverlayButton::Banner: return "a banner ad";
        case OverlayButton::Consent:
        case OverlayButton::Decline:
        case OverlayButton::Dismiss: return "the consent form";
        default: return "a full-screen test ad";
    }
}

// The first inactive object from the root down to `go`.
const GameObject* hiddenBy(const GameObject& go) {
    // Overwritten on the way up, so the outermost inactive object wins: with Canvas/Panel/Button
    // where Panel and Button are both off, the result is Panel.
    const GameObject* first = nullptr;
    for (const engine::Transform* t = &go.transform(); t; t = t->parent())
        if (!t->gameObject().activeSelf()) first = &t->gameObject();
    return first;
}

}  // namespace

glm::vec2 screenCentreOf(const GameObject& element) {
    return engine::screenRectOf(element, engine::currentScreenSize()).center();
}

std::optional<std::string> overlayAt(engine::World& world, const glm::vec2& point) {
    if (const OverlayHit over = GameOverlays::overlayHit(world, point, engine::currentScreenSize()))
        return std::string(overlayName(over.button));
    return std::nullopt;
}

// The checks run from the control's own state outwards to what lies over it, and the first that
// fails gives the reason.
std::optional<std::string> whyNotPressable(engine::World& world, GameObject& control) {
    const std::string name = control.path();
    if (!control.activeInHierarchy()) {
        const GameObject* off = hiddenBy(control);
        return name + " is hidden" + (off && off != &control ? " (" + off->path() + " is inactive)" : "");
    }
    auto* b = control.GetComponent<Button>();
    auto* t = control.GetComponent<TouchButton>();
    const bool button = b && b->isActiveAndEnabled();
    const bool touch = t && t->isActiveAndEnabled();
    if (!button && !touch) return name + " has no enabled Button or TouchButton to press";
    // A control that also has an enabled TouchButton goes on to the hit test, since that can take
    // the press even when the Button is not interactable.
    if (button && !touch && !b->interactable) return name + " is not interactable";
    const glm::vec2 screen = engine::currentScreenSize();
    const glm::vec2 at = screenCentreOf(control);
    if (at.x < 0 || at.y < 0 || at.x > screen.x || at.y > screen.y)
        return fmt::format("{} is off screen (its centre at {:.0f}, {:.0f} of {:.0f} x {:.0f})", name, at.x, at.y,
                           screen.x, screen.y);
    // Asked before the UI hit test, which is not what finds overlays.
    if (auto over = overlayAt(world, at)) return name + " is covered by " + *over;
    const engine::UIHit hit = engine::hitTest(world, at, screen);
    if ((button && hit.button == b) || (touch && hit.handlerObject == &control)) return std::nullopt;
    if (!hit) return fmt::format("{} is not hit by a pointer at its centre ({:.0f}, {:.0f})", name, at.x, at.y);
    if (button && hit.blockedBy == b) return name + " is not interactable";
    // A hit on the control's own child, such as its label, is not a cover; that case falls to the
    // last message.
    if (!isUnder(hit.object, control)) return name + " is covered by " + hit.object->path();
    return name + " does not take a press at its centre (" + hit.object->path() + " takes it)";
}

ButtonPresser::~ButtonPresser() { release(); }

bool ButtonPresser::press(GameObject& control, bool keepDown, std::string& why) {
    // Comes before the check, so a refused press still ends the earlier hold; one pointer id
    // serves both and cannot be down twice.
    release();
    why.clear();
    if (auto no = whyNotPressable(world_, control)) {
        why = *no;
        return false;
    }
    auto& input = world_.system<engine::UIInput>();
    const glm::vec2 at = screenCentreOf(control);
    input.pointerDown(pointer_, at);
    // Counted only once the pointer has gone down, so refusals add nothing and a hold counts once.
    if (counter_) ++counter_->presses;
    if (keepDown) {
        held_ = &control;
        heldAt_ = at;
        holding_ = true;
    } else {
        // A tap goes down and up within this call, at the same point, and leaves no hold behind.
        input.pointerUp(pointer_, at);
    }
    return true;
}

bool ButtonPresser::tap(GameObject& control, std::string& why) { return press(control, false, why); }

bool ButtonPresser::hold(GameObject& control, std::string& why) { return press(control, true, why); }

void ButtonPresser::release() {
    if (!holding_) return;
    auto& input = world_.system<engine::UIInput>();
    // Goes by the stored point and not the control, which may have moved since; a pointer already
    // up gets no second release.
    if (input.isDown(pointer_)) input.pointerUp(pointer_, heldAt_);
    holding_ = false;
    held_.reset();
}

}  // namespace app
