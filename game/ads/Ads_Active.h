#pragma once
// Switches the ads on once the network is first reachable: enables the
// consent flow (GDPRS) and the ad manager on the same object, whose first
// frames then ask for consent and start the ad network, and switches
// itself off. On a later scene's copy of the manager (which removes
// itself) it does nothing.
#include "engine/core/Component.h"

#include "game/Layer.h"

namespace game {

class Ads_Active : public Behaviour {
public:
    bool Active = false;

    void Update() override;
};

}  // namespace game
