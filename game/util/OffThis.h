#pragma once
// Hides its own object `time` seconds after each time it is switched on
// (a pop-up, a short effect). Switched off earlier, the pending call is
// dropped, so the next showing waits the full time again.
#include "engine/core/Component.h"

#include "game/Layer.h"

namespace game {

class OffThis : public Behaviour {
public:
    float time = 0.0f;  // seconds of game time

    void OnEnable() override;
    void OnDisable() override;
    void Offf();
};

}  // namespace game
