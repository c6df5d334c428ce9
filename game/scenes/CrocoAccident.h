#pragma once
// The crocodile at the river: its authored Hit event plays "Death" at
// 0.7 of its speed.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Animation;
}  // namespace engine
#include "game/Layer.h"

namespace game {

class CrocoAccident : public Behaviour {
public:
    Handle<Animation> anim;  // own clip player, taken on the first frame

    void Start() override;
    void Hit();
};

}  // namespace game
