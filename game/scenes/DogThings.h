#pragma once
// A dog running its path: its authored events speed it up (IncreaseSpeed)
// and make it leap at its prey (Attack: a low jump 2.5 s later, a stand of
// 1.7 s, then on at a run).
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

class DogThings : public Behaviour {
public:
    Handle<WaypointMover> sm;
    Handle<Animation> anim;

    void Start() override;
    void OnDisable() override;
    void IncreaseSpeed();
    void Attack();

private:
    void Jump();
    void PauseIt();
    void ResumeIt();
    friend struct DogThingsSteps;
};

}  // namespace game
