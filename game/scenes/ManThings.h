#pragma once
// City opening disaster: a man falls from a height. His authored Fall event
// drops him (animator bool "Fall"), shows his "blood" child and, while his
// parent (the scene) is active, opens the instruction panel 2 s later with
// an interstitial only.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Animator;
}  // namespace engine
#include "game/Layer.h"

namespace game {

class ManThings : public Behaviour {
public:
    Handle<Animator> anim;  // own animator, taken on the first frame

    void Start() override;
    void OnDisable() override;
    void Fall();
    void OnPanel();
    void wait();
};

}  // namespace game
