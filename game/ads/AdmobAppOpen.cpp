// The ad manager's app-open ad: no load status, used for APPOPEN_TIMEOUT
// after loading, and shown as soon as it loads once the device has loaded
// one before (or the player agreed on the consent screen).
#include "game/ads/AdmobAdsManager.h"

#include "engine/prefs/PlayerPrefs.h"
#include "game/ads/AdClock.h"
#include "game/ads/Logging.h"
#include "game/ads/PaidLine.h"
#include "packages/adsdk/AppOpenAd.h"

#include "game/Layer.h"

namespace game {

// The null test comes first, so CanShowAd is only asked of a held ad. The time limit is exclusive:
// with a timeout of 100, an ad loaded at clock 50 is usable at 149.9 and no longer at 150.
bool AdmobAdsManager::IsAppOpenAdAvailable() {
    return appOpenAd && appOpenAd->CanShowAd() && AdClock::now() < appOpenExpireTime;
}

void AdmobAdsManager::LoadAppOpenAd() {
    // A held ad past its time counts as unavailable, so this load goes through and replaces it.
    if (!isAdmobInitialized || IsAppOpenAdAvailable() || adsStatus != AdType::Ads || !networkReachable()) return;
    Logging::Log("GG >> Admob: AppOpen Ad : LoadRequest");
    LoadOpenAd(ADMOB_ID.ADMOB_AppOpen_AD_ID);
}

// Does nothing when no ad is held, so LoadOpenAd can call it before every request.
void AdmobAdsManager::DestroyAppOpenAd() {
    if (!appOpenAd) return;
    appOpenAd->Destroy();
    appOpenAd.reset();
}

// The old ad goes before the request is made, so until the callback delivers a new one, and after
// a failed load, no ad is held.
void AdmobAdsManager::LoadOpenAd(const std::string& ID) {
    DestroyAppOpenAd();
    Handle<AdmobAdsManager> self(this);
    AppOpenAd::Load(ID, AdRequest{}, [self](std::shared_ptr<AppOpenAd> ad, std::optional<AdError> error) {
        AdmobAdsManager* m = self.get();
        if (!m) return;
        if (error) {
            Logging::Log("GG >> Admob: AppOpen Ad : failed to load with error: " + error->GetMessage());
            return;
        }
        if (!ad) {
            Logging::Log("GG >> Admob: AppOpen Ad : failed to load : ");
            return;
        }
        Logging::Log("GG >> Admob: AppOpen Ad : loaded. Please background the app and return.");
        m->appOpenAd = ad;
        // The time runs from the end of the load, not from the request. It must be set before the
        // show below, which tests it through IsAppOpenAdAvailable.
        m->appOpenExpireTime = AdClock::now() + m->APPOPEN_TIMEOUT;
        ad->OnAdFullScreenContentOpened = [] { Logging::Log("GG >> Admob: AppOpen Ad : opened : "); };
        ad->OnAdFullScreenContentClosed = [] { Logging::Log("GG >> Admob: AppOpen Ad : closed : "); };
        ad->OnAdImpressionRecorded = [] { Logging::Log("GG >> Admob: App open ad recorded an impression : "); };
        ad->OnAdClicked = [] { Logging::Log("GG >> Admob: App open ad recorded a click : "); };
        ad->OnAdFullScreenContentFailed = [](const AdError& e) {
            Logging::Log("GG >> Admob: App open ad failed to show with error: " + e.GetMessage());
        };
        ad->OnAdPaid = [](const AdValue& v) { Logging::Log(paidLine("App open ad received a paid event.", v)); };
        // The first app-open ad a device ever loads is only held.
        if (PlayerPrefs::GetInt("GDPRConsentAd", 0) == 1) m->ShowAppOpenAd();
        // Written after the test above: the first successful load reads 0 and holds its ad, the
        // next reads 1 and shows it. Failed loads return earlier and leave the preference alone.
        PlayerPrefs::SetInt("GDPRConsentAd", 1);
    });
}

void AdmobAdsManager::ShowAppOpenAd() {
    if (!gatesPass()) return;
    Logging::Log("GG >> Admob: AppOpen Ad:ShowCall");
    if (!IsAppOpenAdAvailable()) {
        Logging::Log("GG >> Admob: AppOpen Ad: No Ad Loaded");
        return;
    }
    Logging::Log("GG >> Admob: AppOpen Ad:WillDisplay");
    appOpenAd->Show();
}

}  // namespace game
