#pragma once
// The dog hit on the road: its authored Hit event lays it down (animator
// bool "idle"), stops its path and agent, and leaves its follow camera
// "Camera1" standing where it was.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Animator;
}  // namespace engine
#include "game/Layer.h"

namespace game {

class DogAccident : public Behaviour {
public:
    Handle<Animator> anim;  // own animator, taken on the first frame

    void Start() override;
    void Hit();
};

}  // namespace game
