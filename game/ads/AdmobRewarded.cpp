// The ad manager's rewarded ad: loads behind the gates, the held ad with its
// callbacks, and the show whose reward goes to the newest callback passed.
#include "game/ads/AdmobAdsManager.h"

#include "game/ads/Logging.h"
#include "game/ads/PaidLine.h"
#include "packages/adsdk/RewardedAd.h"

#include "game/Layer.h"

namespace game {

bool AdmobAdsManager::IsRewardedAdReady() { return rewardedAd && rewardedAd->CanShowAd(); }

void AdmobAdsManager::LoadRewardedVideo() {
    if (!isAdmobInitialized || IsRewardedAdReady() || rAdStatus == AdLoadingStatus::Loading ||
        adsStatus != AdType::Ads || !networkReachable())
        return;
    Logging::Log("GG >> Admob:rad:LoadRequest");
    // Loading before the request goes out, so that a load that fails at once
    // cannot be overwritten by it and leave the format stuck in Loading.
    rAdStatus = AdLoadingStatus::Loading;
    LoadRewardedAd(ADMOB_ID.ADMOB_REWARDED_AD_ID);
}

void AdmobAdsManager::DestroyRewardedlAd() {
    if (!rewardedAd) return;
    Logging::Log("GG >> Admob: Rewarded Ad Destroyed.");
    rewardedAd->Destroy();
    rewardedAd.reset();
}

void AdmobAdsManager::LoadRewardedAd(const std::string& ID) {
    DestroyRewardedlAd();
    Handle<AdmobAdsManager> self(this);
    RewardedAd::Load(ID, AdRequest{}, [self](std::shared_ptr<RewardedAd> ad, std::optional<AdError> error) {
        AdmobAdsManager* m = self.get();
        if (!m) return;
        if (error) {
            rAdStatus = AdLoadingStatus::NoInventory;
            Logging::Log("GG >> Admob: Rewarded Ad failed to load with error: " + error->GetMessage());
            return;
        }
        if (!ad) {
            rAdStatus = AdLoadingStatus::NoInventory;
            Logging::Log("GG >> Admob: Rewarded Ad failed to load.");
            return;
        }
        Logging::Log("GG >> Admob: Rewarded Ad loaded.");
        rAdStatus = AdLoadingStatus::Loaded;
        m->rewardedAd = ad;
        ad->OnAdFullScreenContentOpened = [] {
            rAdStatus = AdLoadingStatus::NotLoaded;
            Logging::Log("GG >> Admob: Rewarded Ad opening.");
        };
        ad->OnAdFullScreenContentClosed = [] {
            rAdStatus = AdLoadingStatus::NotLoaded;
            Logging::Log("GG >> Admob: Rewarded Ad closed.");
        };
        ad->OnAdImpressionRecorded = [] {
            rAdStatus = AdLoadingStatus::NotLoaded;
            Logging::Log("GG >> Admob: Rewarded Ad recorded an impression.");
        };
        ad->OnAdClicked = [] { Logging::Log("GG >> Admob: Rewarded Ad recorded a click."); };
        ad->OnAdFullScreenContentFailed = [](const AdError& e) {
            Logging::Log("GG >> Admob: Rewarded Ad failed to show with error: " + e.GetMessage());
        };
        ad->OnAdPaid = [](const AdValue& v) { Logging::Log(paidLine("Rewarded ad received a paid event.", v)); };
    });
}

void AdmobAdsManager::ShowRewardedVideo(RewardUserDelegate _delegate) {
    if (!gatesPass()) return;
    Logging::Log("GG >> Admob:rad:ShowCall");
    NotifyReward = std::move(_delegate);
    if (!IsRewardedAdReady()) {
        Logging::Log("GG >> Admob: Rewarded Ad No Inventory.");
        return;
    }
    Logging::Log("GG >> Admob: Rewarded Ad WillDisplay.");
    // The reward goes to whichever callback is stored when it is earned.
    rewardedAd->Show([](const Reward&) {
        Logging::Log("GG >> give reward to user after watching Rewarded Ad");
        // A copy: the screen's grant may ask for the next rewarded ad.
        if (RewardUserDelegate notify = NotifyReward) notify();
    });
}

void AdmobAdsManager::ShowRewardedAd() {
    Handle<AdmobAdsManager> self(this);
    ShowRewardedVideo([self] {
        if (AdmobAdsManager* m = self.get()) m->GiveReward();
    });
}

void AdmobAdsManager::GiveReward() { Logging::Log("GG >> Admob: Rewarded Ad granted a reward: "); }

}  // namespace game
