#pragma once
// The tiger of the fight, walking its path: its own chain of strikes and
// walks from the first frame, and the events of its path and clips. Which of
// PlayAnimFirst and PlayAnimSecond answers depends on the fight's turn
// (TigerLionFight::secondTurn), which its TrueDont moves on.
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

class TigerFight : public Behaviour {
public:
    Handle<Animation> anim;  // found on the tiger or its children

    void Start() override;
    void OnDisable() override;
    void PlayAnimFirst(const std::string& s);
    void PlayAnimSecond(const std::string& s);
    void AttackNow();
    void TrueDont();

private:
    WaypointMover* mover();
    void play(const char* clip);
    void PauseIt();
    void Resume2();
    void Attack2();
    void PlayWalk();
    void Attack3();
    void PlayWalk2();
    void ResumeIt();
    void SecondAttack();
    friend struct TigerFightSteps;
};

}  // namespace game
