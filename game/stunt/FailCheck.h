#pragma once
// On an object that must not fall into water: entering a zone tagged
// "Water" fails the level half a second later.
#include "engine/core/Component.h"

#include "game/Layer.h"

namespace game {

class FailCheck : public Behaviour {
public:
    static constexpr float kFailAfter = 0.5f;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace game
