#pragma once
// The level countdown of the play screen. Its time limit is read once, from
// the rescue level's entry (Timer) or, in Mega Ramp mode, from the stunt
// controller's list of level times. It counts down in game time only while
// the ad manager's level-timer flag (TimeCount) is on — play has started and
// the level is neither paused nor over — and fails the level when it runs out.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Text;
}  // namespace engine
#include "game/Layer.h"

namespace game {

class TimerScript : public Behaviour {
public:
    Handle<Text> timerText;  // the read-out, whole seconds
    float timeCount = 0.0f;  // seconds left

    void Start() override;
    void Update() override;

    // Game seconds the countdown has run (0 before it has a limit).
    float elapsed() const { return counting_ ? timeLimit_ - timeCount : 0.0f; }

private:
    // Reads the time limit when its controller is there; true once read.
    bool readLimit();

    bool limitRead_ = false;  // the limit is read (or known to be missing)
    bool counting_ = false;   // a limit was found, so the countdown may run
    bool failed_ = false;     // the level has been failed by the countdown
    float timeLimit_ = 0.0f;
};

}  // namespace game
