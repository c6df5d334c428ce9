#pragma once
// A spinning projectile: 3 degrees about its own forward axis every frame.
#include "engine/core/Component.h"

#include "game/Layer.h"

namespace game {

class RotateBullet : public Behaviour {
public:
    void Update() override;
};

}  // namespace game
