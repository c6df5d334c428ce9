#pragma once
// Puts its object's minimap icon back to its normal size when the object is
// switched off or removed.
#include "engine/core/Component.h"

#include "game/Layer.h"

namespace game {

class MapIconCheck : public Behaviour {
public:
    void OnDisable() override;
    void OnDestroy() override;

private:
    void resetIcon();
};

}  // namespace game
