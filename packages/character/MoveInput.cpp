/*
 * Polls the keyboard on each call and turns the held keys into a MoveInput, keeping no state
 * between calls.
 */
#include "packages/character/MoveInput.h"

#include "engine/platform/Keyboard.h"

#include "packages/Layer.h"

namespace packages {

MoveInput keyboardMoveInput() {
    MoveInput in;
    in.move = {Keyboard::horizontal(), Keyboard::vertical()};
    in.run = Keyboard::isDown(Key::LeftShift);
    in.jump = Keyboard::isDown(Key::Space);
    const bool sink = Keyboard::isDown(Key::LeftCtrl) || Keyboard::isDown(Key::Q);
    // Rising and sinking held together cancel to 0.
    in.vertical = (in.jump ? 1.0f : 0.0f) - (sink ? 1.0f : 0.0f);
    return in;
}

}  // namespace packages
