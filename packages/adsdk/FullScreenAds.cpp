// The full-screen formats: their shared calls and each format's Load and Show.
#include "engine/platform/Log.h"
#include "packages/adsdk/AdNetwork.h"
#include "packages/adsdk/AdState.h"
#include "packages/adsdk/AppOpenAd.h"
#include "packages/adsdk/InterstitialAd.h"
#include "packages/adsdk/RewardedAd.h"

#include "packages/Layer.h"

namespace packages {

// Gives the shared state a plain pointer back to this ad. The state is held by shared_ptr and can
// outlive the ad, so the destructor must clear the pointer or it would dangle.
FullScreenAd::FullScreenAd(std::shared_ptr<AdState> state) : state_(std::move(state)) { state_->fullScreen = this; }

FullScreenAd::~FullScreenAd() { state_->fullScreen = nullptr; }

std::shared_ptr<AdState> FullScreenAd::newState(AdFormat format, const std::string& unitId) {
    return AdNetwork::current().newState(format, unitId);
}

void FullScreenAd::request(const std::shared_ptr<FullScreenAd>& ad, const AdRequest&,
                           std::function<void(std::optional<AdError>)> done) {
    if (ad->state_->network) ad->state_->network->requestAd(ad->state_, std::move(done));
}

bool FullScreenAd::CanShowAd() const {
    // The tolerance counts against the ad: with expiresAt at 3600, an ad at 3599.99999995 already
    // counts as expired, since adding 1e-7 passes the limit.
    return state_->network && state_->loaded && !state_->used && !state_->destroyed &&
           state_->network->now() + 1e-7 < state_->expiresAt;  // the network's own tolerance for frame sums
}

// A repeated call returns at once. With the network gone there is nothing to tell, so just the
// flag is set and destroyed() still answers true.
void FullScreenAd::Destroy() {
    if (state_->destroyed) return;
    if (state_->network)
        state_->network->destroyAd(state_);
    else
        state_->destroyed = true;
}

void FullScreenAd::showWithReward(std::function<void(const Reward&)> onReward) {
    if (!state_->network) {
        Log::warningf("AdNetwork: Show on a {} ad whose network is gone ignored", adFormatName(state_->format));
        return;
    }
    // shared_from_this needs a shared_ptr that already owns the ad, which each format's Load sets
    // up; without one it throws std::bad_weak_ptr.
    state_->network->showFullScreen(shared_from_this(), std::move(onReward));
}

AdFormat FullScreenAd::format() const { return state_->format; }
const std::string& FullScreenAd::unitId() const { return state_->unitId; }
bool FullScreenAd::destroyed() const { return state_->destroyed; }
ResponseInfo FullScreenAd::GetResponseInfo() const { return state_->response; }

// The ad is made before the load so its state exists while the load runs;
// the game gets it only once loaded.
void InterstitialAd::Load(const std::string& unitId, const AdRequest& req, LoadCallback done) {
    // Made with plain new because the inherited constructor is not public, which keeps
    // std::make_shared from calling it.
    std::shared_ptr<InterstitialAd> ad(new InterstitialAd(newState(AdFormat::Interstitial, unitId)));
    // The lambda holds the ad by shared_ptr, so the ad lives for as long as the pending load keeps
    // the callback. On an error the game gets nullptr and no reference to the ad.
    request(ad, req, [ad, done](std::optional<AdError> error) {
        if (error) return callSafely(done, nullptr, error);
        callSafely(done, ad, std::nullopt);
    });
}

void InterstitialAd::Show() { showWithReward(nullptr); }

void RewardedAd::Load(const std::string& unitId, const AdRequest& req, LoadCallback done) {
    std::shared_ptr<RewardedAd> ad(new RewardedAd(newState(AdFormat::Rewarded, unitId)));
    request(ad, req, [ad, done](std::optional<AdError> error) {
        if (error) return callSafely(done, nullptr, error);
        callSafely(done, ad, std::nullopt);
    });
}

void RewardedAd::Show(std::function<void(const Reward&)> onUserEarnedReward) {
    showWithReward(std::move(onUserEarnedReward));
}

Reward RewardedAd::GetRewardItem() const { return state_->reward; }

void AppOpenAd::Load(const std::string& unitId, const AdRequest& req, LoadCallback done) {
    std::shared_ptr<AppOpenAd> ad(new AppOpenAd(newState(AdFormat::AppOpen, unitId)));
    request(ad, req, [ad, done](std::optional<AdError> error) {
        if (error) return callSafely(done, nullptr, error);
        callSafely(done, ad, std::nullopt);
    });
}

// Takes the same path as a rewarded ad, with an empty reward callback.
void AppOpenAd::Show() { showWithReward(nullptr); }

}  // namespace packages
