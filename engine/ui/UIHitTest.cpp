/*
 * Finds the topmost graphic under a point, then decides what should receive the press. Canvases
 * are tried from the last drawn to the first until one yields an object. From there a climb
 * through the parents looks for the nearest button and the nearest pointer handler, which may sit
 * on different objects.
 */
#include "engine/ui/UIHitTest.h"

#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UITraversal.h"

namespace engine {

namespace {

Button* buttonOf(const GameObject& go) {
    static const TypeInfo& buttonType = typeInfoOf<Button>();
    // The isA test is what makes the static_cast below valid, also for types derived from Button.
    for (const auto& c : go.components())
        if (c->type() && c->type()->isA(buttonType) && c->isActiveAndEnabled()) return static_cast<Button*>(c.get());
    return nullptr;
}

bool hasPointerHandler(const GameObject& go) {
    // PointerHandler isn't a Component, so only a dynamic_cast across the object's bases can find
    // it.
    for (const auto& c : go.components())
        if (c->isActiveAndEnabled() && dynamic_cast<PointerHandler*>(c.get())) return true;
    return false;
}

}  // namespace

UIHit hitTest(World& world, const glm::vec2& point, const glm::vec2& screen) {
    UIHit hit;
    EventSystem* events = world.findSystem<EventSystem>();
    if (!events) return hit;
    const std::vector<Canvas*> canvases = events->canvases();
    for (auto it = canvases.rbegin(); it != canvases.rend() && !hit.object; ++it) {
        testCanvasTopDown(**it, screen, [&](const UINode& n) {
            Graphic* g = n.graphic;
            // An element failing one of these tests is passed over, so a graphic with
            // raycastTarget off lets the press through to what lies beneath.
            if (!g || !g->raycastTarget || !g->isActiveAndEnabled() || !n.space.screenRect().contains(point))
                return false;
            hit.object = n.object;
            hit.graphic = g;
            return true;
        });
        if (hit.object) hit.canvas = *it;
    }
    if (!hit.object) return hit;

    const Transform* top = &hit.canvas->transform();
    bool buttonFound = false;
    for (const Transform* t = &hit.object->transform(); t; t = t->parent()) {
        const GameObject& go = t->gameObject();
        if (!buttonFound) {
            if (Button* b = buttonOf(go)) {
                // The nearest button settles the matter even when it isn't interactable: it goes
                // into blockedBy, and buttonFound keeps a button further up from taking the press.
                buttonFound = true;
                (b->interactable ? hit.button : hit.blockedBy) = b;
            }
        }
        if (!hit.handlerObject && hasPointerHandler(go)) hit.handlerObject = const_cast<GameObject*>(&go);
        // The stop comes after the tests, so components on the canvas object itself still count
        // but nothing above it does.
        if (t == top || (buttonFound && hit.handlerObject)) break;
    }
    return hit;
}

UIHit hitTest(World& world, const glm::vec2& point) { return hitTest(world, point, currentScreenSize()); }

}  // namespace engine
