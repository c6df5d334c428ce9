#pragma once
// Keeps its object (its whole root, in fact) across scene loads, from its
// first frame on.
#include "engine/core/Component.h"

#include "game/Layer.h"

namespace game {

class DontDestroy : public Behaviour {
public:
    void Start() override;
};

}  // namespace game
