/*
 * Turns pointer events into calls on buttons and pointer handlers. A down hit-tests the point and
 * stores the targets under the pointer's id; later moves and the up go to those targets, whatever
 * lies under the pointer by then. Only the click asks for a fresh hit test. Targets are kept as
 * handles because a callback may destroy them.
 */
#include "engine/ui/UIInput.h"

#include <vector>

#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UIHitTest.h"
#include "engine/ui/UILayout.h"

namespace engine {

namespace {

// Sends to every enabled pointer handler of the object.
template <typename Call>
void toHandlers(GameObject& go, Call call) {
    // Handles are gathered before the first call, since a handler may add or destroy components of
    // this object; one gone or disabled by its turn is skipped.
    std::vector<Handle<Component>> targets;
    for (const auto& c : go.components())
        if (dynamic_cast<PointerHandler*>(c.get())) targets.emplace_back(c.get());
    for (auto& h : targets)
        if (Component* c = h.get(); c && c->isActiveAndEnabled()) call(*dynamic_cast<PointerHandler*>(c));
}

}  // namespace

void UIInput::pointerDown(int id, const glm::vec2& position) {
    if (isDown(id)) pointerUp(id, pointers_[id].lastPosition);
    const UIHit hit = hitTest(world_, position);
    Pointer p;
    p.pressPosition = p.lastPosition = position;
    p.button = hit.button;
    p.handler = hit.handlerObject;
    pointers_[id] = p;

    // A press away from every interactable button passes null, which clears the selection.
    world_.system<EventSystem>().SetSelectedGameObject(hit.button ? &hit.button->gameObject() : nullptr);
    if (Button* b = p.button.get()) b->press();
    if (GameObject* h = p.handler.get())
        toHandlers(*h, [&](PointerHandler& ph) { ph.OnPointerDown({id, position, {0.0f, 0.0f}, position}); });
}

// Ids that aren't down are ignored, so hovering sends nothing. After a down at (10, 10) and moves
// to (15, 10) and (18, 12), the second OnDrag gets delta (3, 2) and press position (10, 10).
void UIInput::pointerMove(int id, const glm::vec2& position) {
    auto it = pointers_.find(id);
    if (it == pointers_.end()) return;
    const glm::vec2 delta = position - it->second.lastPosition;
    it->second.lastPosition = position;
    const glm::vec2 pressedAt = it->second.pressPosition;
    if (GameObject* h = it->second.handler.get())
        toHandlers(*h, [&](PointerHandler& ph) { ph.OnDrag({id, position, delta, pressedAt}); });
}

void UIInput::pointerUp(int id, const glm::vec2& position) {
    auto it = pointers_.find(id);
    if (it == pointers_.end()) return;
    const Pointer p = it->second;
    // The entry goes before the callbacks run, so isDown(id) is already false inside them.
    pointers_.erase(it);
    const glm::vec2 delta = position - p.lastPosition;
    if (GameObject* h = p.handler.get())
        toHandlers(*h, [&](PointerHandler& ph) { ph.OnPointerUp({id, position, delta, p.pressPosition}); });
    Button* b = p.button.get();
    if (!b || !b->isActiveAndEnabled()) return;  // hidden while held: nothing more to tell it
    b->release();
    // release() may have destroyed or hidden the button, so the handle is tested before b is
    // touched again.
    if (p.button && b->interactable && b->isActiveAndEnabled() && hitTest(world_, position).button == b) b->click();
}

void UIInput::releaseAll() {
    // pointerUp erases from pointers_, which would break a loop over the map itself.
    std::vector<std::pair<int, glm::vec2>> held;
    for (const auto& [id, p] : pointers_) held.emplace_back(id, p.lastPosition);
    for (const auto& [id, at] : held) pointerUp(id, at);
}

Button* UIInput::heldButton(int id) const {
    auto it = pointers_.find(id);
    return it == pointers_.end() ? nullptr : it->second.button.get();
}

// The hit test precedes the press, which may change what is there. An interactable button found at
// the centre counts even if it isn't the element's own.
bool UIInput::tap(const GameObject& element, int pointerId) {
    const glm::vec2 at = screenRectOf(element, currentScreenSize()).center();
    const bool onButton = hitTest(world_, at).button != nullptr;
    pointerDown(pointerId, at);
    pointerUp(pointerId, at);
    return onButton;
}

}  // namespace engine
