#pragma once
// Each time its car is switched off it is lifted 0.6 units (along its
// parent's vertical axis), so that it comes back standing clear of the ground.
#include "engine/core/Component.h"

#include "game/Layer.h"

namespace game {

class ResetCarPos : public Behaviour {
public:
    static constexpr float kLift = 0.6f;
    void OnDisable() override;
};

}  // namespace game
