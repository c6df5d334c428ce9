/*
 * Start picks one of two paths by the stored flag, and both end in LoadScene through a timed
 * Invoke, made by PlayButton or by GameRenderDelay. Each step hides the panel before it and shows
 * the next, while Start hides none, so the panels have to begin hidden in the scene.
 */
#include "game/ui/SplashScript.h"

#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/reflect/Reflect.h"
#include "engine/scenes/SceneManager.h"
#include "game/ads/AdmobAdsManager.h"
#include "game/ui/ScreenParts.h"
#include "game/ui/WebLinks.h"

#include "game/Layer.h"

namespace game {

HR_REGISTER_TYPE(SplashScript, [](auto& t) {
    t.field("privacyPolicyLink", &SplashScript::privacyPolicyLink);
    t.field("welcomePanel", &SplashScript::welcomePanel);
    t.field("welcomeBackPanel", &SplashScript::welcomeBackPanel);
    t.field("gameRenderPanel", &SplashScript::gameRenderPanel);
    t.op("PlayButton", &SplashScript::PlayButton);
    t.op("GameRenderDelay", &SplashScript::GameRenderDelay);
    t.op("PrivacyPolicyButton", &SplashScript::PrivacyPolicyButton);
    t.op("LoadScene", &SplashScript::LoadScene);
});

namespace {
// A build index, so the scene order of the build must keep the menu at 1.
constexpr int kMainMenu = 1;
}

void SplashScript::Start() {
    if (PlayerPrefs::GetInt("OpenedFirstTime") == 1) {
        show(welcomeBackPanel, true);
        Invoke("GameRenderDelay", 6.0f);
    } else {
        show(welcomePanel, true);
    }
    // Asked for on both paths but shown only by GameRenderDelay, which gives the ad the 6 second
    // welcome-back wait to load in.
    if (AdmobAdsManager* manager = ads()) manager->LoadAppOpenAd();
}

void SplashScript::PlayButton() {
    show(welcomePanel, false);
    show(gameRenderPanel, true);
    PlayerPrefs::SetInt("OpenedFirstTime", 1);
    Invoke("LoadScene", 5.0f);
    clickSound();
}

void SplashScript::GameRenderDelay() {
    show(welcomeBackPanel, false);
    show(gameRenderPanel, true);
    clickSound();
    Invoke("LoadScene", 8.0f);
    if (AdmobAdsManager* manager = ads()) manager->ShowAppOpenAd();
}

void SplashScript::PrivacyPolicyButton() {
    openLink(linkFor(links::kPrivacyPolicy, privacyPolicyLink, links::kDefaultPrivacyPolicy));
    clickSound();
}

void SplashScript::LoadScene() { SceneManager::LoadScene(kMainMenu); }

}  // namespace
