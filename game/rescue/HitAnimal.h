#pragma once
// An animal on the road of an opening scene: a car (tag "DrivingCar") that
// runs into it plays the clip "Death" on the clip player of the car's child 0.
#include "engine/core/Component.h"

#include "game/Layer.h"

namespace game {

class HitAnimal : public Behaviour {
public:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace game
