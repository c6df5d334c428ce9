#pragma once
// A key that taps the button on its object, for playing with a keyboard:
// each time the key goes down the button is pressed, let go and clicked, as
// a finger would, when the button can be tapped there and then — shown,
// interactable, and not covered by something else (a panel's shade), so a
// key never reaches a button the player can't see. Presses are counted, so a
// tap shorter than a frame still taps; a press made before the button
// showed (the one that tapped the button before it) does not.
#include <cstdint>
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
    // The key's press count (0 for a key the game does not read).
    std::uint32_t presses() const;
    void tap();
    std::uint32_t seen_ = 0;
};

}  // namespace game
