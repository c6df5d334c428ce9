// What a scripted session does as a player: pointer presses and drags at a
// control's centre through the UI's hit test and input (a covered, hidden
// or disabled control fails, naming what is in the way), and held keys.
#include "app/script/ScriptRunner.h"

#include "app/autoplay/ButtonPresser.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Keyboard.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIHitTest.h"
#include "engine/ui/UIInput.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

namespace app {

using engine::GameObject;

namespace {
// The session's pointers, apart from the mouse, the window's fingers and the autoplay's.
constexpr int kFirstPointer = 200;
// Click and drag have fixed numbers below kFirstPointer, from which presserFor counts up, so
// either can run while other controls are held.
constexpr int kClickPointer = 199;
constexpr int kDragPointer = 198;

// An object counts as under itself, and a null inner is under nothing.
bool under(const GameObject* inner, const GameObject& outer) {
    for (const engine::Transform* t = inner ? &inner->transform() : nullptr; t; t = t->parent())
        if (&t->gameObject() == &outer) return true;
    return false;
}
}  // namespace

ButtonPresser* ScriptRunner::holderOf(const GameObject& control) const {
    for (const auto& p : pressers_)
        if (p->held() == &control) return p.get();
    return nullptr;
}

// Reuses the presser that already holds the control, otherwise adds one with a pointer number of
// its own. The list owns pressers through unique_ptr, so a returned reference stays valid when the
// vector grows.
ButtonPresser& ScriptRunner::presserFor(GameObject& control) {
    if (ButtonPresser* p = holderOf(control)) return *p;
    pressers_.push_back(std::make_unique<ButtonPresser>(world_, nullptr, kFirstPointer + nextPointer_++));
    return *pressers_.back();
}

// Null means the failure has already been reported through fail(). A control that is still held
// can't be pressed again until it is released.
ButtonPresser* ScriptRunner::holdDown(GameObject& control) {
    ButtonPresser& presser = presserFor(control);
    if (presser.holding()) {
        fail("expected a control not held, got " + control.path() + " held by an earlier press");
        return nullptr;
    }
    std::string why;
    if (!presser.hold(control, why)) {
        fail("expected a control a pointer can press, got: " + why);
        return nullptr;
    }
    return &presser;
}

// Finds the presser by address alone, so a pointer that releaseAll has already cleared matches
// nothing and isn't dereferenced. After a match the presser is destroyed and the caller's pointer
// is dead; the loop must return, since erase invalidates the iterator.
void ScriptRunner::letGo(const ButtonPresser* presser) {
    for (auto it = pressers_.begin(); it != pressers_.end(); ++it)
        if (it->get() == presser) {
            (*it)->release();
            pressers_.erase(it);
            return;
        }
}

void ScriptRunner::releaseAll() {
    for (auto& p : pressers_) p->release();
    pressers_.clear();
    // findSystem can give null, so the drag pointer is lifted only when there is an input system
    // and a drag is still down.
    if (auto* input = world_.findSystem<engine::UIInput>(); input && input->isDown(kDragPointer))
        input->pointerUp(kDragPointer, glm::vec2(0.0f));
    // Keys are let go only if the session pressed one, so a session without key commands doesn't
    // disturb the keyboard.
    if (keysHeld_) engine::Keyboard::releaseAll();
    keysHeld_ = false;
}

ScriptRunner::Step ScriptRunner::click(const ScriptCommand& c) {
    GameObject* go = object(c.args[0]);
    if (!go) return Step::Fail;
    ButtonPresser presser(world_, nullptr, kClickPointer);
    std::string why;
    if (!presser.tap(*go, why)) return fail("expected a control a pointer can press, got: " + why);
    return Step::Done;
}

ScriptRunner::Step ScriptRunner::press(const ScriptCommand& c) {
    GameObject* go = object(c.args[0]);
    if (!go) return Step::Fail;
    return holdDown(*go) ? Step::Done : Step::Fail;
}

ScriptRunner::Step ScriptRunner::release(const ScriptCommand& c) {
    GameObject* go = object(c.args[0]);
    if (!go) return Step::Fail;
    if (ButtonPresser* presser = holderOf(*go)) {
        letGo(presser);
        return Step::Done;
    }
    return fail("expected a control held by an earlier press, got " + go->path() + " not held");
}

ScriptRunner::Step ScriptRunner::hold(const ScriptCommand& c) {
    GameObject* go = object(c.args[0]);
    if (!go) return Step::Fail;
    ButtonPresser* mine = holdDown(*go);
    if (!mine) return Step::Fail;
    const double until = world_.time().unscaledTime + std::stod(c.args[1]);
    // The small slack stops rounding from costing an extra frame: with until at 12.0, a frame at
    // 11.9999995 already releases. mine stays valid across frames because pressers_ owns the
    // object it points to.
    return waitUntil([this, until, mine] {
        if (world_.time().unscaledTime + 1e-6 < until) return Step::Wait;
        letGo(mine);
        return Step::Done;
    });
}

ScriptRunner::Step ScriptRunner::drag(const ScriptCommand& c) {
    GameObject* go = object(c.args[0]);
    if (!go) return Step::Fail;
    const std::string name = go->path();
    if (!go->activeInHierarchy()) return fail("expected a control a pointer can drag, got " + name + " hidden");
    const glm::vec2 screen = engine::currentScreenSize();
    const glm::vec2 from = screenCentreOf(*go);
    if (auto over = overlayAt(world_, from))
        return fail("expected a control a pointer can drag, got " + name + " covered by " + *over);
    const engine::UIHit hit = engine::hitTest(world_, from, screen);
    // The control takes the drag if it is the handler itself, if it carries the button that was
    // hit, or if both the hit object and its handler lie inside it. A child whose handler sits
    // outside the control doesn't count, as the drag would go elsewhere.
    const bool takes = hit.handlerObject == go || (hit.button && &hit.button->gameObject() == go) ||
                       (hit.object && under(hit.object, *go) && hit.handlerObject && under(hit.handlerObject, *go));
    if (!takes)
        return fail(hit ? "expected a control a pointer can drag, got " + name + " covered by " + hit.object->path()
                        : fmt::format("expected a control a pointer can drag, got {} not hit at its centre ({:.0f}, "
                                      "{:.0f})",
                                      name, from.x, from.y));
    auto& input = world_.system<engine::UIInput>();
    // A drag pointer still down from before is lifted first, so the new drag starts with a fresh
    // press.
    if (input.isDown(kDragPointer)) input.pointerUp(kDragPointer, from);
    input.pointerDown(kDragPointer, from);
    const glm::vec2 by(std::stof(c.args[1]), std::stof(c.args[2]));
    const double start = world_.time().unscaledTime;
    const double seconds = std::stod(c.args[3]);
    return waitUntil([this, from, by, start, seconds] {
        auto& in = world_.system<engine::UIInput>();
        // The share of the way comes from elapsed time, not from counting frames: 0.5 seconds into
        // a 2 second drag by (200, 0) it is 0.25, so the pointer is 50 to the right. A duration of
        // 0 goes straight to 1.0 and avoids the division.
        const double share = seconds <= 0 ? 1.0 : std::min(1.0, (world_.time().unscaledTime - start) / seconds);
        const glm::vec2 at = from + by * static_cast<float>(share);
        if (!in.isDown(kDragPointer)) return Step::Done;  // the scene went away under the finger
        in.pointerMove(kDragPointer, at);
        if (share < 1.0 - 1e-9) return Step::Wait;
        // The last move has already put the pointer at the full distance, so it is lifted exactly
        // where the drag ends.
        in.pointerUp(kDragPointer, at);
        return Step::Done;
    });
}

ScriptRunner::Step ScriptRunner::key(const ScriptCommand& c) {
    const std::optional<engine::Key> k = scriptKeyNamed(c.args[0]);
    if (!k) return fail("expected a key, got \"" + c.args[0] + "\"");  // the parser has checked it
    engine::Keyboard::setDown(*k, true);
    // Lets releaseAll free the key if the session ends before the wait below does.
    keysHeld_ = true;
    const double until = world_.time().unscaledTime + std::stod(c.args[1]);
    const engine::Key held = *k;
    return waitUntil([this, until, held] {
        if (world_.time().unscaledTime + 1e-6 < until) return Step::Wait;
        engine::Keyboard::setDown(held, false);
        return Step::Done;
    });
}

}  // namespace app
