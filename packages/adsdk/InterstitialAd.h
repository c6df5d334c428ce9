#pragma once
// A full-screen interstitial ad of the simulated network.
#include "packages/adsdk/FullScreenAd.h"

#include "packages/Layer.h"

namespace packages {

class InterstitialAd : public FullScreenAd {
public:
    // `done` gets the loaded ad, or no ad and the error.
    using LoadCallback = std::function<void(std::shared_ptr<InterstitialAd> ad, std::optional<AdError> error)>;
    static void Load(const std::string& unitId, const AdRequest& request, LoadCallback done);

    // Shows it full screen, or reports OnAdFullScreenContentFailed.
    void Show();

private:
    using FullScreenAd::FullScreenAd;
};

}  // namespace packages
