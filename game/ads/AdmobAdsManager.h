#pragma once
// The ad manager: the one implementation of the ad service. It lives on an
// object of the first scene and survives every load (a copy in a later
// scene removes its own object), initializes the ad network, and keeps one
// ad, a load status and a readiness flag per format: small, custom small and
// medium banner, interstitial, rewarded and app-open. Loads and shows pass a
// fixed set of gates; interstitial loads and shows are counted in the
// preferences and reported to analytics; every step is written to the debug
// log with the prefix "GG >> ".
//
// The gates: the ad network's own adapter has reported ready
// (isAdmobInitialized), the memory gate says Ads, and the network is
// reachable (over carrier data or a local network).
//
// The ad network calls back from its tick on the game's main loop, never
// from inside a call; the callbacks hold a handle to the manager and do
// nothing once it is gone.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/ads/AdmobId.h"
#include "game/ads/MediationHandler.h"
#include "packages/adsdk/AdTypes.h"

#include <memory>
#include <optional>
#include <string>

namespace packages {
class AdNetwork;
class AppOpenAd;
class BannerView;
class InterstitialAd;
class RewardedAd;
struct InitializationStatus;
}  // namespace packages
#include "game/Layer.h"

namespace game {

class AdmobAdsManager : public MediationHandler {
public:
    enum class BannerSize { Small = 0, Smart = 1, LeaderBoard = 2, Adaptive = 3 };

    AdmobAdsManager();
    ~AdmobAdsManager() override;

    // --- statics ---------------------------------------------------------
    static Handle<AdmobAdsManager> Instance;
    // Banner readiness: true from a banner's first successful load until a
    // load of it fails.
    static bool isSmallBannerLoaded;
    static bool isCustomSmallBannerLoaded;
    static bool isMediumBannerLoaded;
    // The reward callback of the rewarded ad being shown.
    static RewardUserDelegate NotifyReward;

    // Whose reward a rewarded ad grants (see RewardTargets.h, which sets one
    // and clears the others). They keep their values until the next request.
    static bool rewardedforCitylevel;
    static bool rewardedforJunglelevel;
    static bool rewardedforMegaRamplevel;
    static bool rewardedforambulanceSelection;
    static bool forGet2XCoinsAmbulance;
    static bool forGet2XCoinsCars;
    static bool rewardedforCarSelection;
    static bool forGetCoins;
    static bool rewardedforMegaRampMode;
    static bool rewardedforMegaRampMode1;
    static bool rewardedforJungleMode;
    static bool rewardedforJungleMode1;
    static bool rewardedForAmbulanceUnlock;
    static bool forGet2XCoins;

    // A fresh start of the game: no instance, statuses and flags back to
    // their starting values (the game itself starts with them so).
    static void resetStatics();

    // --- set in the scene ----------------------------------------------------
    bool enableTestAds = true;
    AdmobId AndroidAdmob_ID;  // the real set
    AdmobId TestAdmob_ID;
    BannerSize bannerSizeSetting = BannerSize::Small;        // "_BannerSize"
    BannerSize customBannerSizeSetting = BannerSize::Small;  // "_CustomBannerSize"
    AdPosition bannerPos = AdPosition::Top;
    AdPosition customBannerPos = AdPosition::Bottom;
    AdPosition mediumBannerPos = AdPosition::BottomLeft;
    // The rewarded-ad loading panel; activating it starts the rewarded flow.
    // May be left empty.
    Handle<GameObject> LoadingForRewardPanal;
    // The level timer runs only while this is true.
    bool TimeCount = false;

    // --- state -----------------------------------------------------------------
    AdmobId ADMOB_ID;  // the set in use, chosen on creation
    AdSize bannerSize;
    AdSize customBannerSize;
    bool isAdmobInitialized = false;
    bool isAdmobBannerInitialized = false;
    bool isAdmobCustomBannerInitialized = false;
    std::unique_ptr<BannerView> banner;
    std::unique_ptr<BannerView> customBanner;
    std::unique_ptr<BannerView> mediumbanner;
    std::shared_ptr<InterstitialAd> interstitialAd;
    std::shared_ptr<RewardedAd> rewardedAd;
    std::shared_ptr<AppOpenAd> appOpenAd;
    // How long a loaded app-open ad is used, in seconds of AdClock.
    const double APPOPEN_TIMEOUT;
    double appOpenExpireTime = 0.0;  // on AdClock

    // --- engine calls ----------------------------------------------------------
    void Awake() override;
    void Start() override;

    // --- the ad service -----------------------------------------------------
    bool IsRewardedAdReady() override;
    bool IsMediumBannerReady() override;
    bool IsSmallBannerReady() override;
    bool IsCustomSmallBannerReady() override;
    bool IsInterstitialAdReady() override;
    void LoadSmallBanner() override;
    void LoadCustomSmallBanner() override;
    void LoadMediumBanner() override;
    void LoadInterstitial() override;
    void LoadRewardedVideo() override;
    void ShowInterstitial() override;
    void ShowSmallBanner(AdPosition pos) override;
    void ShowCustomSmallBanner(AdPosition pos) override;
    void ShowMediumBanner(AdPosition pos) override;
    void HideSmallBannerEvent() override;
    void HideCustomSmallBannerEvent() override;
    void HideMediumBannerEvent() override;
    void ShowRewardedVideo(RewardUserDelegate _delegate) override;

    // Starts the ad network's initialization (first frame, and the consent
    // flow once ads may be requested). initAdmob is the same.
    void Init();
    void initAdmob();

    void LoadAppOpenAd();
    void ShowAppOpenAd();
    // A held app-open ad that the network can show and that is not older
    // than APPOPEN_TIMEOUT.
    bool IsAppOpenAdAvailable();

    // The loads without gates, for one unit identifier.
    void LoadBannerAd(const std::string& ID);
    void LoadCustomBanner(const std::string& ID);
    void LoadMediumBannerAd(const std::string& ID);
    void LoadInterAd(const std::string& ID);
    void LoadRewardedAd(const std::string& ID);
    void LoadOpenAd(const std::string& ID);

    // Drop the held ad of a format, leaving its status and readiness flag.
    void DestroyBannerAd();
    void DestroyCustomBannerAd();
    void DestroyMediumBannerAd();
    void DestroyInterstitialAd();
    void DestroyRewardedlAd();
    void DestroyAppOpenAd();

    // A rewarded ad whose reward only writes a line (GiveReward).
    void ShowRewardedAd();
    void GiveReward();

    // Whether the gates pass.
    bool gatesPass() const;
    static bool networkReachable();

private:
    enum class BannerKind { Small, Custom, Medium };
    struct BannerSlot;
    BannerSlot slot(BannerKind kind);
    void createBanner(BannerKind kind, const std::string& ID);
    void destroyBanner(BannerKind kind);
    void showBanner(BannerKind kind, AdPosition pos);
    void hideBanner(BannerKind kind);

    void initializationComplete(const InitializationStatus& status);
    AdNetwork& network();
    void readSettings();

    bool destroyedItself_ = false;  // a later copy: it removed its object on creation
};

inline const EnumTable& hrEnumTable(AdmobAdsManager::BannerSize*) {
    static const EnumTable t{{"Small", 0}, {"Smart", 1}, {"LeaderBoard", 2}, {"Adaptive", 3}};
    return t;
}

// The network's size for a banner size setting; a value outside the list is
// reported (naming `field`) and read as Small.
AdSize adSizeFor(AdmobAdsManager::BannerSize size, std::string_view field);

}  // namespace game
