#pragma once
// A charging elephant on its path: its authored Attack event stops it for a
// blow of 1.9 s, then it runs on.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Animation;
}  // namespace engine
namespace packages {
class WaypointMover;
}  // namespace packages
#include "game/Layer.h"

namespace game {

class ElephantAttack : public Behaviour {
public:
    Handle<WaypointMover> sm;
    Handle<Animation> anim;

    void Start() override;
    void OnDisable() override;
    void Attack();

private:
    void PlayRun();
    friend struct ElephantAttackSteps;
};

}  // namespace game
