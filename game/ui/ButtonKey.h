#pragma once
// A key that taps the button on its object, for playing with a keyboard:
// each time the key goes down the button is pressed, let go and clicked, as
// a finger would, when the button can be tapped there and then — shown,
// interactable, and not covered by something else (a panel's shade), so a
// key never reaches a button the player can't see. A key that is already
// down when the button shows (held from the button before it) waits to be
// let go first.
#include <string>

#include "engine/core/Component.h"

#include "game/Layer.h"

namespace game {

class ButtonKey : public Behaviour {
public:
    std::string key;  // "Enter", "E", "F", "R", "Space", ...

    // Whether the key names one the game reads.
    static bool knownKey(const std::string& name);

    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    bool keyDown() const;
    void tap();
    bool wasDown_ = false;
};

}  // namespace engine
