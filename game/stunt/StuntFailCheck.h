#pragma once
// A failure zone of a stunt course (under the track, at its edges): the car
// (tagged "Player") entering it fails the level at once.
#include "engine/core/Component.h"

#include "game/Layer.h"

namespace game {

class StuntFailCheck : public Behaviour {
public:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace game
