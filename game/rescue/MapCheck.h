#pragma once
// Half a second after its object is switched on, shows the object's minimap
// marker if the rescue minimap is showing.
#include "engine/core/Component.h"

#include "game/Layer.h"

namespace game {

class MapCheck : public Behaviour {
public:
    void OnEnable() override;
    void CrossCheck();
};

}  // namespace game
