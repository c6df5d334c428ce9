#pragma once
// Switches a set of scene objects off whenever it is switched on.
#include "engine/core/Component.h"
#include "game/util/ObjectList.h"

#include "game/Layer.h"

namespace game {

class OffObjects : public Behaviour {
public:
    ObjectList objects;

    void OnEnable() override;
};

}  // namespace game
