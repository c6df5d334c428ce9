#pragma once
// Presses the game's on-screen buttons the way a finger does: a pointer goes
// down at the centre of the button on screen and comes up again (a tap), or
// stays down (a held button, like pumping the heart). The press goes through
// the UI's hit test, so what covers a button takes the press as it would a
// finger's, and the button's own press, release and click bindings run.
//
// When the screen point does not reach the button (covered, off screen, not
// under a canvas) the button is pressed directly through its Button or
// TouchButton instead, and the note says what was in the way.
#include <string>

#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace app {

class ButtonPresser {
public:
    explicit ButtonPresser(engine::World& world) : world_(world) {}
    ~ButtonPresser();
    ButtonPresser(const ButtonPresser&) = delete;
    ButtonPresser& operator=(const ButtonPresser&) = delete;

    // False (with `note` saying why) when the object has no button to press.
    // A press that had to bypass the screen sets `note` and still returns true.
    bool tap(engine::GameObject& button, std::string& note);
    bool hold(engine::GameObject& button, std::string& note);
    // Lets go of the held button (nothing when none is held).
    void release();
    engine::GameObject* held() const { return held_.get(); }
    bool holding() const { return holdingDirect_ || holdingPointer_; }

private:
    enum class Route { Pointer, Direct, None };
    Route reach(engine::GameObject& button, std::string& note) const;
    bool press(engine::GameObject& button, bool keepDown, std::string& note);

    engine::World& world_;
    engine::Handle<engine::GameObject> held_;
    bool holdingPointer_ = false;
    bool holdingDirect_ = false;
};

}  // namespace app
