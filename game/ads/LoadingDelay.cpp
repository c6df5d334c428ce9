/*
 * Drives a progress bar that gives ads time to load. OnEnable finds the service, requests what is
 * not ready and picks the speed; FixedUpdate advances the bar; finish shows the ads and
 * deactivates the panel. The once flag separates runs: finish sets it and the next OnEnable clears
 * it. Rewards arrive later through a callback, which may find the panel already gone.
 */
#include "game/ads/LoadingDelay.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdmobAdsManager.h"
#include "game/ads/RewardGrants.h"

#include "game/Layer.h"

namespace game {

HR_REGISTER_TYPE(LoadingDelay, [](auto& t) {
    t.field("SliderBar", &LoadingDelay::SliderBar);
    t.field("loadingText", &LoadingDelay::loadingText);
    t.field("IsMediumRactangle", &LoadingDelay::IsMediumRactangle);
    t.field("IsMediumOnPanel", &LoadingDelay::IsMediumOnPanel);
    t.field("IsInterStitial", &LoadingDelay::IsInterStitial);
    t.field("IsRewardVideo", &LoadingDelay::IsRewardVideo);
    t.field("Loading_Time", &LoadingDelay::Loading_Time);
    t.op("GiveRewar", &LoadingDelay::GiveRewar);
});

namespace {

// The bar gains kFillRate times the speed per second: 0.05 * 6 = 0.3, or 0.05 * 1.2 = 0.06.
constexpr float kFillRate = 0.05f;
constexpr float kFastSpeed = 6.0f;
constexpr float kLaterSpeed = 1.2f;

// The ad service: the surviving manager, else the first one in the scene.
MediationHandler* findService(World& world) {
    if (AdmobAdsManager* manager = AdmobAdsManager::Instance.get()) return manager;
    return world.findObjectOfType<MediationHandler>();
}

}  // namespace

void LoadingDelay::Awake() { Time::setTimeScale(1.0f); }

void LoadingDelay::OnEnable() {
    Time::setTimeScale(1.0f);
    md = findService(world());
    once = false;
    MediationHandler* service = md.get();
    // Nothing is requested and the speed is left as it was, but the bar still fills and the panel
    // still closes.
    if (!service || !AdmobAdsManager::networkReachable()) return;
    if (IsInterStitial && !service->IsInterstitialAdReady()) service->LoadInterstitial();
    // Unlike the other two formats, a medium banner that is not ready is not requested here, only
    // left out.
    if (IsMediumRactangle && service->IsMediumBannerReady()) showMediumBanner(*service);
    if (IsRewardVideo && !service->IsRewardedAdReady()) {
        service->LoadRewardedVideo();
        return;  // the slower speed stays
    }
    Loading_Time = kFastSpeed;
}

void LoadingDelay::showMediumBanner(MediationHandler& service) { service.ShowMediumBanner(AdPosition::BottomLeft); }

void LoadingDelay::FixedUpdate() {
    if (once) return;
    Image* bar = SliderBar.get();
    if (!bar) return;
    bar->setFillAmount(bar->fillAmount() + Time::fixedDeltaTime() * kFillRate * Loading_Time);
    if (Text* text = loadingText.get()) text->text = fmt::format("<size=65>{:.0f}%</size>", bar->fillAmount() * 100.0f);
    // The exact comparison relies on the image capping its fill at 1; a bar that could step past 1
    // would not finish.
    if (bar->fillAmount() == 1.0f) finish();
}

void LoadingDelay::finish() {
    MediationHandler* service = md.get();
    if (service && AdmobAdsManager::networkReachable()) {
        // An interstitial that is still not ready is skipped, whereas the rewarded call is made
        // without asking and leaves that decision to the service.
        if (IsInterStitial && service->IsInterstitialAdReady()) service->ShowInterstitial();
        if (IsRewardVideo) {
            Handle<LoadingDelay> self(this);
            // Read now because the virtual call needs a live panel. A variant that answers false
            // then grants nothing even after its panel has gone.
            const bool grants = grantsRewards();
            service->ShowRewardedVideo([self, grants] {
                if (LoadingDelay* panel = self.get())
                    panel->GiveRewar();
                else if (grants)
                    grantRewardTargets();  // the panel went with its scene; the screens may still be there
            });
        }
    }
    once = true;
    gameObject().SetActive(false);
    // Only a completed run empties the bar, so the next one starts from 0.
    if (Image* bar = SliderBar.get()) bar->setFillAmount(0.0f);
    if (Text* text = loadingText.get()) text->text.assign(1, '0');
    Loading_Time = kLaterSpeed;
}

void LoadingDelay::OnDisable() {
    // Also covers a run cut short, which does not pass through finish.
    Loading_Time = kLaterSpeed;
    if (IsMediumRactangle && !IsMediumOnPanel)
        if (MediationHandler* service = md.get()) service->HideMediumBannerEvent();
}

void LoadingDelay::GiveRewar() { grantRewardTargets(); }

}  // namespace game
