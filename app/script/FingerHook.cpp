/*
 * Turns a script's touch on an element into pointer events for UIInput. down() lifts an earlier
 * press, then refuses an element whose middle is off the screen, under an overlay or not what the
 * hit test finds, and sends input once these checks pass. up() ends the press where down() left
 * it, so isDown_ and at_ carry the state between the two.
 */
#include "app/script/FingerHook.h"

#include "app/render/Overlays.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIHitTest.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILayout.h"

namespace app {

namespace {

// Climbs from the hit object through its parents, so a hit on a button's label counts as the
// button; a null hit gives false.
bool under(const engine::GameObject* o, const engine::GameObject& root) {
    for (const engine::Transform* t = o ? &o->transform() : nullptr; t; t = t->parent())
        if (&t->gameObject() == &root) return true;
    return false;
}

}  // namespace

bool ScriptFinger::down(engine::GameObject& element, const glm::vec2& slide, std::string& error) {
    up();
    const glm::vec2 screen(engine::Screen::width(), engine::Screen::height());
    const engine::UIRect rect = engine::screenRectOf(element, screen);
    const glm::vec2 p = rect.center();
    if (rect.size().x <= 0 || p.x < 0 || p.y < 0 || p.x > screen.x || p.y > screen.y) {
        error = "expected an element on the screen, got one at (" + std::to_string(int(p.x)) + ", " +
                std::to_string(int(p.y)) + ")";
        return false;
    }
    if (const OverlayHit over = GameOverlays::overlayHit(world_, p, screen)) {
        error = std::string("expected the element under the finger, got ") +
                (over.button == OverlayButton::Banner ? "a banner ad" : "an ad or form drawn over the game") +
                " covering it";
        return false;
    }
    const engine::UIHit hit = engine::hitTest(world_, p, screen);
    if (!under(hit.object, element)) {
        error = "expected the element under the finger, got " + (hit.object ? hit.object->path() : "nothing");
        return false;
    }
    auto& input = world_.system<engine::UIInput>();
    input.pointerDown(kPointer, p);
    at_ = p;
    isDown_ = true;
    if (slide != glm::vec2(0.0f)) {
        const engine::Canvas* canvas = engine::rootCanvasOf(element);
        // The slide is in canvas units: at scale 2, a slide of 10 moves the pointer 20 pixels.
        at_ = p + slide * (canvas ? canvas->scaleFor(screen) : 1.0f);
        input.pointerMove(kPointer, at_);
    }
    return true;
}

void ScriptFinger::up() {
    if (!isDown_) return;
    // Cleared before pointerUp, so a release that leads back here returns at once.
    isDown_ = false;
    world_.system<engine::UIInput>().pointerUp(kPointer, at_);
}

}  // namespace app
