#pragma once
// A bear on the jungle road: its authored Hit event (the car's contact)
// plays "Death" and stops it on its path.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Animation;
}  // namespace engine
#include "game/Layer.h"

namespace game {

class BearAccident : public Behaviour {
public:
    Handle<Animation> anim;  // own clip player, taken on the first frame

    void Start() override;
    void Hit();
};

}  // namespace game
