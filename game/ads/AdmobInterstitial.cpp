// The ad manager's interstitial: counted loads behind the gates, the held
// ad with its callbacks, and the show that also works offline.
#include "game/ads/AdmobAdsManager.h"

#include "game/ads/Constantss.h"
#include "game/ads/InterstitialCounters.h"
#include "game/ads/Logging.h"
#include "game/ads/PaidLine.h"
#include "packages/adsdk/InterstitialAd.h"

#include "game/Layer.h"

namespace game {

// The null test comes first, so CanShowAd is only asked of a held ad.
bool AdmobAdsManager::IsInterstitialAdReady() { return interstitialAd && interstitialAd->CanShowAd(); }

void AdmobAdsManager::LoadInterstitial() {
    countInterstitialLoadCall();  // every call, whatever the gates say
    // Readiness is asked of the ad itself and not read from the status, so a held ad that can no
    // longer be shown does not block a new load.
    if (!isAdmobInitialized || IsInterstitialAdReady() || iAdStatus == AdLoadingStatus::Loading ||
        adsStatus != AdType::Ads || !networkReachable())
        return;
    Logging::Log("GG >> Admob: inter ad :LoadRequest");
    // Set before the request, so a second call made before the callback stops at the gate above,
    // though it is still counted.
    iAdStatus = AdLoadingStatus::Loading;
    LoadInterAd(ADMOB_ID.ADMOB_INTERTITIAL_AD_ID);
}

void AdmobAdsManager::DestroyInterstitialAd() {
    if (!interstitialAd) return;
    Logging::Log("GG >> Admob:Interstitial Ad Destroyed.");
    interstitialAd->Destroy();
    interstitialAd.reset();
}

void AdmobAdsManager::LoadInterAd(const std::string& ID) {
    // The old ad is dropped before the request, so a failed load leaves none and a show then logs
    // "No Inventory".
    DestroyInterstitialAd();
    Handle<AdmobAdsManager> self(this);
    InterstitialAd::Load(ID, AdRequest{}, [self](std::shared_ptr<InterstitialAd> ad, std::optional<AdError> error) {
        AdmobAdsManager* m = self.get();
        if (!m) return;
        if (error) {
            // Moves the status out of Loading, without which LoadInterstitial would refuse every
            // later call.
            iAdStatus = AdLoadingStatus::NoInventory;
            Logging::Log("GG >> Admob:Interstitial Ad failed to load with error: " + error->GetMessage());
            return;
        }
        if (!ad) {
            iAdStatus = AdLoadingStatus::NoInventory;
            Logging::Log("GG >> Admob:Interstitial Ad failed to load.");
            return;
        }
        iAdStatus = AdLoadingStatus::Loaded;
        Logging::Log("GG >> Admob:Interstitial Ad loaded.");
        // Reached only past both failure checks, so failed loads add to the call count but not to
        // this one.
        countInterstitialLoaded();
        m->interstitialAd = ad;
        ad->OnAdFullScreenContentOpened = [] {
            iAdStatus = AdLoadingStatus::NotLoaded;
            // Stays true from the opened callback to the closed one. Both callbacks touch only
            // statics, so they need no handle to the manager.
            Constantss::isAdPlaying = true;
            Logging::Log("GG >> Admob:Interstitial Ad open.");
        };
        ad->OnAdFullScreenContentClosed = [] {
            Constantss::isAdPlaying = false;
            iAdStatus = AdLoadingStatus::NotLoaded;
            Logging::Log("GG >> Admob: Interstitial Ad closed.");
        };
        ad->OnAdImpressionRecorded = [] { Logging::Log("GG >> Admob:Interstitial Ad recorded an impression."); };
        ad->OnAdClicked = [] { Logging::Log("GG >> Admob:Interstitial Ad recorded a click."); };
        ad->OnAdFullScreenContentFailed = [](const AdError& e) {
            Logging::Log("GG >> Admob:Interstitial Ad failed to show with error: " + e.GetMessage());
        };
        ad->OnAdPaid = [](const AdValue& v) { Logging::Log(paidLine("Interstitial ad received a paid event.", v)); };
    });
}

// Does not use gatesPass, because an ad loaded earlier may be shown without a network;
// reachability only picks the log line.
void AdmobAdsManager::ShowInterstitial() {
    if (!isAdmobInitialized || adsStatus != AdType::Ads) return;
    Logging::Log(networkReachable() ? "GG >> Admob:iad:ShowCall" : "GG >> Admob:iad:ShowCall:Offline");
    if (IsInterstitialAdReady()) {
        Logging::Log("GG >> Admob:iad:WillDisplay");
        interstitialAd->Show();
        // Counted when the show is requested, not when the opened callback arrives.
        countInterstitialShown();
    } else {
        Logging::Log("GG >> Admob:Interstitial Ad No Inventory.");
    }
}

}  // namespace game
