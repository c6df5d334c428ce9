#pragma once
// Presses the game's on-screen controls the way a finger does: a pointer
// goes down at the centre of the control on screen and comes up again (a
// tap), or stays down (a held button, like pumping the heart). The press
// goes through the UI's hit test and the UI input, as the window's mouse
// and touches do, so the control's own press, release and click bindings
// run. Engine buttons and touch buttons alike.
//
// A control a finger could not press there is not pressed at all: hidden,
// without an enabled button, not interactable, off screen, or covered (by
// another element, by a test ad, a banner or the consent form drawn over
// the UI). The reason names the control and what is in the way.
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace app {

struct PlayCounter;

// Why a finger at the centre of `control` would not press it, or nothing
// when it would.
[[nodiscard]] std::optional<std::string> whyNotPressable(engine::World& world, engine::GameObject& control);

// What the game draws over the UI at a screen point ("a banner ad", "a
// full-screen test ad", "the consent form"), taking a finger's press there.
[[nodiscard]] std::optional<std::string> overlayAt(engine::World& world, const glm::vec2& point);

// Presses the Close of the full-screen test ad showing now, where the ad
// draws it, as a finger would. False when there is no Close to press (yet).
[[nodiscard]] bool pressAdClose(engine::World& world);

// The centre of a UI element on the screen, in pixels of the rendering
// resolution, y up.
[[nodiscard]] glm::vec2 screenCentreOf(const engine::GameObject& element);

class ButtonPresser {
public:
    // Presses are counted in `counter` when one is given.
    explicit ButtonPresser(engine::World& world, PlayCounter* counter = nullptr, int pointerId = kPointer)
        : world_(world), counter_(counter), pointer_(pointerId) {}
    ~ButtonPresser();
    ButtonPresser(const ButtonPresser&) = delete;
    ButtonPresser& operator=(const ButtonPresser&) = delete;

    // A pointer id of its own, apart from the mouse and the window's fingers.
    static constexpr int kPointer = 97;

    // False, with `why` saying what stops it, when the press cannot be made;
    // a control held before is let go first.
    [[nodiscard]] bool tap(engine::GameObject& control, std::string& why);
    [[nodiscard]] bool hold(engine::GameObject& control, std::string& why);
    // Lets the held control go, where the pointer went down (nothing when
    // none is held).
    void release();
    engine::GameObject* held() const { return held_.get(); }
    bool holding() const { return holding_; }

private:
    bool press(engine::GameObject& control, bool keepDown, std::string& why);

    engine::World& world_;
    PlayCounter* counter_;
    int pointer_;
    engine::Handle<engine::GameObject> held_;
    glm::vec2 heldAt_{0.0f};
    bool holding_ = false;
};

}  // namespace app
