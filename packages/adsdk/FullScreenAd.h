#pragma once
// What interstitial, rewarded and app-open ads share: each is handed over by
// its format's Load once loaded, can be shown once while CanShowAd() is
// true, and reports what happens through its callbacks, all from the
// network's tick on the game's main loop. Full-screen ads are only ever
// held through shared pointers (Load hands them over that way).
#include "packages/adsdk/AdTypes.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "packages/Layer.h"

namespace packages {

struct AdState;

class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
public:
    virtual ~FullScreenAd();
    FullScreenAd(const FullScreenAd&) = delete;
    FullScreenAd& operator=(const FullScreenAd&) = delete;

    // Loaded, not yet shown, not destroyed and not expired.
    bool CanShowAd() const;
    // It can no longer be shown and reports nothing more, except that an ad
    // already on screen stays up until the player closes it and still
    // reports its impression, clicks, reward and closing.
    void Destroy();

    AdFormat format() const;
    const std::string& unitId() const;
    bool destroyed() const;
    ResponseInfo GetResponseInfo() const;

    std::function<void()> OnAdFullScreenContentOpened;
    std::function<void()> OnAdFullScreenContentClosed;
    std::function<void(const AdError&)> OnAdFullScreenContentFailed;
    std::function<void()> OnAdImpressionRecorded;
    std::function<void()> OnAdClicked;
    std::function<void(const AdValue&)> OnAdPaid;

protected:
    friend class AdNetwork;
    explicit FullScreenAd(std::shared_ptr<AdState> state);
    // The load every format's Load runs: `done` gets the error, or none once
    // the ad is loaded.
    static void request(const std::shared_ptr<FullScreenAd>& ad, const AdRequest& request,
                        std::function<void(std::optional<AdError>)> done);
    static std::shared_ptr<AdState> newState(AdFormat format, const std::string& unitId);
    void showWithReward(std::function<void(const Reward&)> onReward);

    std::shared_ptr<AdState> state_;
};

}  // namespace packages
