#pragma once
// An animal that walks its path and dies: 2.5 s in it falls ("Death") and
// stops; 1.7 s later the instruction panel opens, with no ads and no
// spoken instruction.
#include "engine/core/Coroutine.h"
#include "game/scenes/PathRunner.h"

#include "game/Layer.h"

namespace game {

class GoToDestination2 : public PathRunner {
public:
    void Start() override;

private:
    Coroutine dies();
};

}  // namespace game
