#pragma once
// The loading panel with the medium banner at the top left (through the ad
// manager) and a reward callback that grants nothing.
#include "game/ads/LoadingDelay.h"

#include "game/Layer.h"

namespace game {

class LoadingDelayBottomBannar : public LoadingDelay {
public:
    void GiveRewar() override {}

protected:
    void showMediumBanner(MediationHandler& service) override;
    bool grantsRewards() const override { return false; }
};

}  // namespace game
