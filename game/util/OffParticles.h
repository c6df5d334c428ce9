#pragma once
// A group of effect objects (exhaust, sparks) shown from the first frame and
// switched off together by OffThem; the stunt level calls it when the robot
// turns into the car.
#include "engine/core/Component.h"
#include "game/util/ObjectList.h"

#include "game/Layer.h"

namespace game {

class OffParticles : public Behaviour {
public:
    ObjectList particles;

    void Start() override;
    void OffThem();
};

}  // namespace game
