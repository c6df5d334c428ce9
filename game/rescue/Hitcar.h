#pragma once
// The crash of City cut scene 4: a car of the scene (tag "DrivingCar") runs
// into this trigger and its animator is switched to the crashed state.
#include "engine/core/Component.h"

#include "game/Layer.h"

namespace game {

class Hitcar : public Behaviour {
public:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace game
