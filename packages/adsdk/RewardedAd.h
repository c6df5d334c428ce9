#pragma once
// A rewarded ad of the simulated network: the reward is earned once the ad
// has run for its countdown; closing it earlier earns nothing.
#include "packages/adsdk/FullScreenAd.h"

#include "packages/Layer.h"

namespace packages {

class RewardedAd : public FullScreenAd {
public:
    using LoadCallback = std::function<void(std::shared_ptr<RewardedAd> ad, std::optional<AdError> error)>;
    static void Load(const std::string& unitId, const AdRequest& request, LoadCallback done);

    // Shows it; `onUserEarnedReward` is called once when the countdown ends
    // while the ad is still up.
    void Show(std::function<void(const Reward&)> onUserEarnedReward);
    // What the ad grants.
    Reward GetRewardItem() const;

private:
    using FullScreenAd::FullScreenAd;
};

}  // namespace packages
