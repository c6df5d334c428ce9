#pragma once
// The ad service every screen and level talks to. Its one implementation is
// the ad manager (AdmobAdsManager); callers reach it through
// AdmobAdsManager::Instance, a wired reference or a search of the scene, and
// learn an ad's state only through the readiness operations. Every
// operation may be called at any time: before the ad network is ready, on a
// small device or offline it simply does nothing.
#include "engine/core/Component.h"
#include "packages/adsdk/AdTypes.h"

#include <functional>
#include <optional>
#include <string_view>

#include "game/Layer.h"

namespace game {

// Where a banner sits: the ad network's own positions (AdTypes.h), passed
// through unchanged: Top 0, Bottom 1, TopLeft 2, TopRight 3, BottomLeft 4,
// BottomRight 5, Center 6.

enum class AdLoadingStatus { NotLoaded = 0, Loading = 1, Loaded = 2, NoInventory = 3 };
std::string_view adLoadingStatusName(AdLoadingStatus status);

// The memory gate: NoAds on small devices, where nothing is loaded or shown.
enum class AdType { NoAds = 0, Ads = 1 };

class MediationHandler : public Behaviour {
public:
    // Called once when the player earns a rewarded ad's reward.
    using RewardUserDelegate = std::function<void()>;

    // One copy for the whole game; only the ad manager writes them.
    static AdLoadingStatus iAdStatus;
    static AdLoadingStatus smallBannerStatus;
    static AdLoadingStatus customSmallBannerStatus;
    static AdLoadingStatus mediumBannerStatus;
    static AdLoadingStatus rAdStatus;
    static AdType adsStatus;

    virtual bool IsRewardedAdReady() = 0;
    virtual bool IsMediumBannerReady() = 0;
    virtual bool IsSmallBannerReady() = 0;
    virtual bool IsCustomSmallBannerReady() = 0;
    virtual bool IsInterstitialAdReady() = 0;
    virtual void LoadSmallBanner() = 0;
    virtual void LoadCustomSmallBanner() = 0;
    virtual void LoadMediumBanner() = 0;
    virtual void LoadInterstitial() = 0;
    virtual void LoadRewardedVideo() = 0;
    virtual void ShowInterstitial() = 0;
    virtual void ShowSmallBanner(AdPosition pos) = 0;
    virtual void ShowCustomSmallBanner(AdPosition pos) = 0;
    virtual void ShowMediumBanner(AdPosition pos) = 0;
    virtual void HideSmallBannerEvent() = 0;
    virtual void HideCustomSmallBannerEvent() = 0;
    virtual void HideMediumBannerEvent() = 0;
    virtual void ShowRewardedVideo(RewardUserDelegate _delegate) = 0;

    void ShowSbanner(AdPosition pos) { ShowSmallBanner(pos); }
    void ShowMbanner(AdPosition pos) { ShowMediumBanner(pos); }
    void hideSmallBanner() { HideSmallBannerEvent(); }
    void hideCustomSmallBanner() { HideCustomSmallBannerEvent(); }
    void hideMediumBanner() { HideMediumBannerEvent(); }

    // The banner shows by position number, for button bindings, delayed
    // calls and scripted runs. A number that names no position is reported
    // on the log and nothing happens.
    void showSmallBannerAt(int pos);
    void showCustomSmallBannerAt(int pos);
    void showMediumBannerAt(int pos);
    void showSbannerAt(int pos);
    void showMbannerAt(int pos);

    // The position with that number, or none (reported, naming `what`).
    static std::optional<AdPosition> positionFromNumber(int number, std::string_view what);

    // The statuses of a fresh start of the game (all 0).
    static void resetStatics();
};

}  // namespace game
