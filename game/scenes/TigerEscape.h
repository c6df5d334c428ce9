#pragma once
// A tiger that runs away when the hero or the ambulance comes near: it runs
// for its point and goes when it reaches a "Destiny" trigger there.
#include "game/scenes/PathRunner.h"

#include "game/Layer.h"

namespace game {

class TigerEscape : public PathRunner {
public:
    void Start() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace game
