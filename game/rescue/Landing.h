#pragma once
// The end of the diving opening of a Mega Ramp level: on the falling robot,
// when it reaches its landing target (tag "Destiny") it lands and the stunt
// level starts. The target works once: it is retagged "Untagged".
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Animator;
}  // namespace engine
#include "game/Layer.h"

namespace game {

class Landing : public Behaviour {
public:
    Handle<Animator> heroAnim;  // the robot's animator; its object carries the falling body

    void OnTriggerEnter(Collider& other) override;
    void Land();
};

}  // namespace game
