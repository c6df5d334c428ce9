#pragma once
// The lion of the fight, walking its path: its own chain of roars, strikes
// and walks from the first frame, and the events of its path and clips.
// After TrueDont its next PlayAnim leaves it standing.
#include <string>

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

class LionFight : public Behaviour {
public:
    Handle<Animation> anim;  // found on the lion or its children
    bool dont = false;

    void Start() override;
    void OnDisable() override;
    void PlayAnim(const std::string& s);
    void TrueDont();
    void Death();

private:
    WaypointMover* mover();
    void play(const char* clip);
    void PlayRoar();
    void PlayWalk();
    void PlayAttack();
    void PlayWalk2();
    void PlayAttack2();
    void PlayWalk3();
    void ResumeIt();
    void Dead();
    friend struct LionFightSteps;
};

}  // namespace game
