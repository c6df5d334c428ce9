#pragma once
// A steady spin in degrees per second of game time about any of the object's
// own axes (signs, pick-ups). With several axes set, each is a separate turn,
// x first, then y, then z.
#include "engine/core/Component.h"

#include "game/Layer.h"

namespace game {

class Rotation1 : public Behaviour {
public:
    bool x = false;
    bool y = false;
    bool z = false;
    float speed = 5.0f;  // degrees per second

    void Update() override;
};

}  // namespace game
