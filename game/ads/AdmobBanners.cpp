// The ad manager's three banners: small, custom small and medium. They work
// alike; what differs (status, readiness flag, identifier, size, position,
// show gate, log lines) is in one slot per banner.
#include "game/ads/AdmobAdsManager.h"

#include "game/ads/Logging.h"
#include "game/ads/PaidLine.h"
#include "packages/adsdk/BannerView.h"

#include <exception>

#include "game/Layer.h"

namespace game {
namespace {

// The log texts of one banner. The three tables fill it by position, so a field added or moved
// here must be added or moved in each table too. The banner callbacks keep a pointer to their
// table, which works because the tables live as long as the program.
struct BannerLines {
    const char* loadRequest;
    const char* loaded;
    const char* noInventory;  // + the network's message
    const char* displayed;
    const char* impression;
    const char* click;
    const char* opening;
    const char* closed;
    const char* paidLabel;
    const char* showCall;
    const char* hidePrevious;  // null: shown without hiding first
    const char* willDisplay;
    const char* noView;
    const char* showError;  // + the exception's text
    const char* hide;
    const char* destroyed;
};

const BannerLines kSmallLines{
    "GG >> Admob:smallBanner:LoadRequest",
    "GG >> Admob:smallBanner:Loaded.",
    "GG >> Admob:smallBanner:NoInventory :: ",
    "GG >> Admob:smallBanner:Displayed",
    "GG >> Admob:smallBanner:Displayed recorded an impression",
    "GG >> Admob:smallBanner : Click.",
    "GG >> Admob:smallBanner : Opening.",
    "GG >> Admob:smallBanner : Closed.",
    "Banner ad received a paid event.",
    "GG >> Admob:smallBanner:ShowCall",
    "GG >> Admob:smallBanner:Hide Previous",
    "GG >> Admob:smallBanner:WillDisplay",
    "GG >> Admob:smallBanner: No Ad Loaded",
    "Small Banner Error: ",
    "GG >> Admob:smallBanner:Hide",
    "GG >> Admob:smallBanner : Destroyed",
};

// The custom small banner asks with the small banner's load-request line and
// shares its show, error and destroy lines.
const BannerLines kCustomLines{
    "GG >> Admob:smallBanner:LoadRequest",
    "GG >> Admob:CustomSmallBanner:Loaded.",
    "GG >> Admob:CustomSmallBanner:NoInventory :: ",
    "GG >> Admob:CustomSmallBanner:Displayed",
    "GG >> Admob:CustomSmallBanner:Displayed recorded an impression",
    "GG >> Admob:CustomSmallBanner : Click.",
    "GG >> Admob:CustomSmallBanner : Opening.",
    "GG >> Admob:CustomSmallBanner : Closed.",
    "Banner ad received a paid event.",
    "GG >> Admob:smallBanner:ShowCall",
    "GG >> Admob:smallBanner:Hide Previous",
    "GG >> Admob:smallBanner:WillDisplay",
    "GG >> Admob:smallBanner: No Ad Loaded",
    "Small Banner Error: ",
    "GG >> Admob:CustomSmallBanner:Hide",
    "GG >> Admob:smallBanner : Destroyed",
};

// The null stands in the place of hidePrevious and makes showBanner skip both that line and the
// Hide call before the show.
const BannerLines kMediumLines{
    "GG >> Admob:mediumBanner:LoadRequest",
    "GG >> Admob:mediumBanner:Loaded.",
    "GG >> Admob:mediumBanner:NoInventory :: ",
    "GG >> Admob:mediumBanner:Displayed",
    "GG >> Admob:mediumBanner:Displayed recorded an impression",
    "GG >> Admob:mediumBanner : Click.",
    "GG >> Admob:mediumBanner : Opening.",
    "GG >> Admob:mediumBanner : Closed.",
    "mediumBanner received a paid event.",
    "GG >> Admob:MediumBanner:ShowCall",
    nullptr,
    "GG >> Admob:MediumBanner:WillDisplay",
    "GG >> Admob: MediumBanner: No Ad Loaded",
    "Medium Banner Error: ",
    "GG >> Admob:mediumbanner:Hide",
    "GG >> Admob: Medium Banner Ad Destroyed.",
};

}  // namespace

// A short-lived view of one banner's state. The references reach into the manager and the static
// statuses, so writing through them changes the real state, while createdAt and showGate are
// copies taken when the slot is made. Make a new slot for each operation instead of storing one.
struct AdmobAdsManager::BannerSlot {
    std::unique_ptr<BannerView>& view;
    AdLoadingStatus& status;
    bool& ready;
    const std::string& unitId;
    const AdSize& size;
    AdPosition createdAt;
    bool showGate;
    const BannerLines& lines;
};

// Maps a kind to its members. The initializers follow the field order of BannerSlot. Medium leaves
// the switch and is returned at the end, so the function also returns a value after the switch.
AdmobAdsManager::BannerSlot AdmobAdsManager::slot(BannerKind kind) {
    switch (kind) {
        case BannerKind::Small:
            // The small and medium banners share isAdmobBannerInitialized as their show gate; the
            // custom banner has a flag of its own.
            return {banner,    smallBannerStatus, isSmallBannerLoaded, ADMOB_ID.ADMOB_BANNER_AD_ID,
                    bannerSize, bannerPos,         isAdmobBannerInitialized, kSmallLines};
        case BannerKind::Custom:
            return {customBanner,     customSmallBannerStatus, isCustomSmallBannerLoaded,
                    ADMOB_ID.ADMOB_CUSTOM_BANNER_AD_ID, customBannerSize, customBannerPos,
                    isAdmobCustomBannerInitialized,     kCustomLines};
        case BannerKind::Medium: break;
    }
    // Static because the slot keeps only a reference to the size; a local value would be gone once
    // this function returns.
    static const AdSize kMediumRectangle = AdSize::MediumRectangle();
    return {mediumbanner,     mediumBannerStatus, isMediumBannerLoaded, ADMOB_ID.ADMOB_MEDIUMBANNER_AD_ID,
            kMediumRectangle, mediumBannerPos,    isAdmobBannerInitialized, kMediumLines};
}

// ------------------------------------------------------------------ readiness

bool AdmobAdsManager::IsSmallBannerReady() { return isSmallBannerLoaded; }
// Answers from the static flag that the load callbacks set, without looking at the view.
bool AdmobAdsManager::IsCustomSmallBannerReady() { return isCustomSmallBannerLoaded; }
bool AdmobAdsManager::IsMediumBannerReady() { return isMediumBannerLoaded; }

// ------------------------------------------------------------------ loads

void AdmobAdsManager::LoadSmallBanner() {
    // A loaded banner or a load under way stops a second request. After a failed load the status
    // is NoInventory and the flag is false, so the next call asks again.
    if (!isAdmobInitialized || isSmallBannerLoaded || smallBannerStatus == AdLoadingStatus::Loading ||
        adsStatus != AdType::Ads || !networkReachable())
        return;
    Logging::Log(kSmallLines.loadRequest);
    // Set before the request, so that further calls stop at the gate above until a callback
    // changes the status.
    smallBannerStatus = AdLoadingStatus::Loading;
    LoadBannerAd(ADMOB_ID.ADMOB_BANNER_AD_ID);
}

void AdmobAdsManager::LoadCustomSmallBanner() {
    // Unlike the other two loads, this one logs the call before any gate is tested.
    Logging::Log("LoadCustomSmallBanner Called");
    if (!isAdmobInitialized || isCustomSmallBannerLoaded || customSmallBannerStatus == AdLoadingStatus::Loading ||
        adsStatus != AdType::Ads) {
        Logging::Log("LoadCustomSmallBanner Call returned");
        return;
    }
    // Tested apart from the other gates, so an unreachable network ends the call without the
    // "returned" line.
    if (!networkReachable()) return;
    Logging::Log(kCustomLines.loadRequest);
    customSmallBannerStatus = AdLoadingStatus::Loading;
    LoadCustomBanner(ADMOB_ID.ADMOB_CUSTOM_BANNER_AD_ID);
}

// Same gates as the small banner but with its own status and flag, so one format's load does not
// hold up another's.
void AdmobAdsManager::LoadMediumBanner() {
    if (!isAdmobInitialized || isMediumBannerLoaded || mediumBannerStatus == AdLoadingStatus::Loading ||
        adsStatus != AdType::Ads || !networkReachable())
        return;
    Logging::Log(kMediumLines.loadRequest);
    mediumBannerStatus = AdLoadingStatus::Loading;
    LoadMediumBannerAd(ADMOB_ID.ADMOB_MEDIUMBANNER_AD_ID);
}

// The three direct loads skip the gates and do not set Loading; the status then changes only when
// a callback arrives.
void AdmobAdsManager::LoadBannerAd(const std::string& ID) { createBanner(BannerKind::Small, ID); }
void AdmobAdsManager::LoadCustomBanner(const std::string& ID) { createBanner(BannerKind::Custom, ID); }
void AdmobAdsManager::LoadMediumBannerAd(const std::string& ID) { createBanner(BannerKind::Medium, ID); }

// A new view for `ID`, loading and hidden until a show.
void AdmobAdsManager::createBanner(BannerKind kind, const std::string& ID) {
    // Assigning a new view over the old one would free it without the Destroy call and its log
    // line, so the old one is taken down first.
    destroyBanner(kind);
    BannerSlot s = slot(kind);
    s.view = std::make_unique<BannerView>(ID, s.size, s.createdAt);
    BannerView& view = *s.view;
    // The slot is a local and ends with this function, so the callbacks capture pointers to the
    // things it refers to and never the slot itself.
    const BannerLines* lines = &s.lines;
    AdLoadingStatus* status = &s.status;
    bool* ready = &s.ready;
    // The view goes with the manager, so its callbacks never outlive it; the
    // statuses they write are statics.
    view.OnBannerAdLoaded = [lines, status, ready] {
        // Once the flag is true, the gated load for this banner returns early until a failed load
        // clears it.
        Logging::Log(lines->loaded);
        *status = AdLoadingStatus::Loaded;
        *ready = true;
    };
    // Leaving Loading and clearing the flag together is what lets a later gated load through;
    // either one left set would block it.
    view.OnBannerAdLoadFailed = [lines, status, ready](const AdError& error) {
        Logging::Log(lines->noInventory + error.GetMessage());
        *status = AdLoadingStatus::NoInventory;
        *ready = false;
    };
    view.OnAdImpressionRecorded = [lines] {
        Logging::Log(lines->displayed);
        Logging::Log(lines->impression);
    };
    view.OnAdClicked = [lines] { Logging::Log(lines->click); };
    view.OnAdFullScreenContentOpened = [lines] { Logging::Log(lines->opening); };
    view.OnAdFullScreenContentClosed = [lines] { Logging::Log(lines->closed); };
    view.OnAdPaid = [lines](const AdValue& value) { Logging::Log(paidLine(lines->paidLabel, value)); };
    // Called after all callbacks are in place, so no event of this load can find its handler
    // unset.
    view.LoadAd(AdRequest{});
    view.Hide();
}

// ------------------------------------------------------------------ shows

void AdmobAdsManager::ShowSmallBanner(AdPosition pos) { showBanner(BannerKind::Small, pos); }
void AdmobAdsManager::ShowCustomSmallBanner(AdPosition pos) { showBanner(BannerKind::Custom, pos); }
void AdmobAdsManager::ShowMediumBanner(AdPosition pos) { showBanner(BannerKind::Medium, pos); }

// The shared show. With a view it displays it at `pos`; without one it starts a load instead and
// shows nothing in this call.
void AdmobAdsManager::showBanner(BannerKind kind, AdPosition pos) {
    BannerSlot s = slot(kind);
    // The gates are tested before anything is logged, so a blocked show leaves no line in the log.
    if (!s.showGate || !isAdmobInitialized || adsStatus != AdType::Ads || !networkReachable()) return;
    // A standard exception from the view or from the load started below ends in the log and does
    // not reach the screen that asked for the banner.
    try {
        Logging::Log(s.lines.showCall);
        if (s.view) {
            if (s.lines.hidePrevious) {
                Logging::Log(s.lines.hidePrevious);
                s.view->Hide();
            }
            Logging::Log(s.lines.willDisplay);
            s.view->Show();
            // Replaces the position the view was created with. A banner created at Top and shown
            // with Bottom ends up at the bottom, and each later show can move it again.
            s.view->SetPosition(pos);
        } else {
            Logging::Log(s.lines.noView);
            // The load goes through its own gates, and createBanner leaves the new view hidden. A
            // first show without a view therefore only loads; the caller has to show again to make
            // the banner visible.
            switch (kind) {
                case BannerKind::Small: LoadSmallBanner(); break;
                case BannerKind::Custom: LoadCustomSmallBanner(); break;
                case BannerKind::Medium: LoadMediumBanner(); break;
            }
        }
    } catch (const std::exception& e) {
        Logging::Log(std::string(s.lines.showError) + e.what());
    }
}

// ------------------------------------------------------------------ hide, destroy

void AdmobAdsManager::HideSmallBannerEvent() { hideBanner(BannerKind::Small); }
void AdmobAdsManager::HideCustomSmallBannerEvent() { hideBanner(BannerKind::Custom); }
void AdmobAdsManager::HideMediumBannerEvent() { hideBanner(BannerKind::Medium); }

// Tests no gates, so a banner can still be hidden when the network is down or the memory gate no
// longer says Ads. Without a view it does nothing and logs nothing.
void AdmobAdsManager::hideBanner(BannerKind kind) {
    BannerSlot s = slot(kind);
    if (!s.view) return;
    Logging::Log(s.lines.hide);
    s.view->Hide();
}

void AdmobAdsManager::DestroyBannerAd() { destroyBanner(BannerKind::Small); }
void AdmobAdsManager::DestroyCustomBannerAd() { destroyBanner(BannerKind::Custom); }
void AdmobAdsManager::DestroyMediumBannerAd() { destroyBanner(BannerKind::Medium); }

// Does nothing without a view, so createBanner can call it on the first load as well.
void AdmobAdsManager::destroyBanner(BannerKind kind) {
    BannerSlot s = slot(kind);
    if (!s.view) return;
    Logging::Log(s.lines.destroyed);
    s.view->Destroy();
    // The slot refers to the manager's own pointer, so this empties the member, and the next
    // showBanner takes the no-view path.
    s.view.reset();
}

}  // namespace game
