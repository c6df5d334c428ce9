#pragma once
// A banner view of the simulated ad network: created for a unit identifier
// with a size and a position, it loads ads, shows and hides, moves and is
// destroyed. A new view is visible: it appears as soon as it has an ad,
// unless hidden first. Every callback comes from the network's tick on the
// game's main loop.
#include "packages/adsdk/AdTypes.h"

#include <functional>
#include <memory>
#include <string>

#include "packages/Layer.h"

namespace packages {

struct AdState;

class BannerView {
public:
    // Made on the current world's ad network.
    BannerView(std::string unitId, AdSize size, AdPosition position);
    // At a custom top-left corner, in screen pixels.
    BannerView(std::string unitId, AdSize size, int x, int y);
    ~BannerView();
    BannerView(const BannerView&) = delete;
    BannerView& operator=(const BannerView&) = delete;

    // A new load replaces one still under way (only the newest reports).
    void LoadAd(const AdRequest& request);
    void Show();
    void Hide();
    void SetPosition(AdPosition position);
    void SetPosition(int x, int y);
    // No more callbacks; every later call does nothing.
    void Destroy();

    std::uint64_t id() const;
    const std::string& unitId() const;
    const AdSize& size() const;
    AdPosition position() const;
    bool visible() const;    // asked to show (drawn once it has an ad)
    bool hasAd() const;      // an ad has loaded into it
    bool destroyed() const;
    ResponseInfo GetResponseInfo() const;

    std::function<void()> OnBannerAdLoaded;
    std::function<void(const AdError&)> OnBannerAdLoadFailed;
    std::function<void()> OnAdImpressionRecorded;
    std::function<void()> OnAdClicked;
    std::function<void()> OnAdFullScreenContentOpened;  // a click opened the advertiser's page
    std::function<void()> OnAdFullScreenContentClosed;  // the player came back
    std::function<void(const AdValue&)> OnAdPaid;

private:
    std::shared_ptr<AdState> state_;
};

}  // namespace packages
