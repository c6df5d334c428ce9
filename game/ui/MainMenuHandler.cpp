/*
 * Runs the menu scene: it pays the starting coins, keeps the balance label current and swaps the
 * menu with the exit dialog. Two ad routes are used: the mediation handler found in Awake serves
 * the opening banners, while the ad manager from ads() serves the calls tied to buttons. Both are
 * checked for null before use, so the menu works without them. A rewarded gift takes two steps, a
 * request that names the target and a separate event that pays the coins.
 */
#include "game/ui/MainMenuHandler.h"

#include <string>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/reflect/Reflect.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdmobAdsManager.h"
#include "game/ads/CustomAnalytics.h"
#include "game/ads/RewardTargets.h"
#include "game/progress/Progress.h"
#include "game/ui/ScreenParts.h"
#include "game/ui/WebLinks.h"

#include "game/Layer.h"

namespace game {

HR_REGISTER_TYPE(MainMenuHandler, [](auto& t) {
    t.field("coinsText", &MainMenuHandler::coinsText);
    t.field("buttonHighlights", &MainMenuHandler::buttonHighlights);
    t.field("MainMenuPanal", &MainMenuHandler::MainMenuPanal);
    t.field("ExitPanal", &MainMenuHandler::ExitPanal);
    t.op("MenuPlayBt", &MainMenuHandler::MenuPlayBt);
    t.op("ExitBt", &MainMenuHandler::ExitBt);
    t.op("ExitNo", &MainMenuHandler::ExitNo);
    t.op("Quit", &MainMenuHandler::Quit);
    t.op("RateUs", &MainMenuHandler::RateUs);
    t.op("MoreGames", &MainMenuHandler::MoreGames);
    t.op("Privacy", &MainMenuHandler::Privacy);
    t.op("ButtonHighlighters", &MainMenuHandler::ButtonHighlighters);
    t.op("rewardedforCoins", &MainMenuHandler::rewardedforCoins);
    t.op("rewardedforCoinsEvent", &MainMenuHandler::rewardedforCoinsEvent);
    t.op("Bannar1On", &MainMenuHandler::Bannar1On);
});

Handle<MainMenuHandler> MainMenuHandler::instance;

namespace {

// The scene's own copy of the ad manager removes itself on creation; the
// service is the surviving manager when there is one among those found.
MediationHandler* findService(World& world) {
    // The surviving manager wins wherever it stands in the list. The first handler found is only a
    // fallback, and the result is null when the scene has none.
    MediationHandler* first = nullptr;
    for (MediationHandler* m : world.findObjectsOfType<MediationHandler>()) {
        if (m == static_cast<MediationHandler*>(AdmobAdsManager::Instance.get())) return m;
        if (!first) first = m;
    }
    return first;
}

}  // namespace

// The handler is looked up here because Start already needs it for the first banner.
void MainMenuHandler::Awake() {
    instance = this;
    mediation_ = findService(world());
}

void MainMenuHandler::Start() {
    Time::setTimeScale(1.0f);
    // The flag makes the grant of 100 coins happen once; later visits read 1 and skip it. The
    // label is filled afterwards so that it includes the grant.
    if (PlayerPrefs::GetInt("FirstTime") == 0) {
        PlayerPrefs::SetInt("FirstTime", 1);
        Progress::addCoins(kStartingCoins);
    }
    showCoins();
    if (MediationHandler* m = mediation_.get(); m && online()) {
        // A banner that is ready is shown; otherwise this call only asks for a load.
        if (m->IsSmallBannerReady())
            m->ShowSmallBanner(AdPosition::Top);
        else
            m->LoadSmallBanner();
    }
    Invoke("Bannar1On", 0.5f);
    if (AdmobAdsManager* manager = ads()) manager->hideMediumBanner();
}

void MainMenuHandler::Bannar1On() {
    MediationHandler* m = mediation_.get();
    // The handler and the connection are checked again, since this runs half a second after Start
    // and either may have changed by then.
    if (!m || !online()) return;
    if (m->IsCustomSmallBannerReady())
        m->ShowCustomSmallBanner(AdPosition::BottomLeft);
    else
        m->LoadCustomSmallBanner();
}

void MainMenuHandler::showCoins() { setText(coinsText, std::to_string(Progress::coins())); }

// Tints the image at index n yellow and resets the others to white, so one call both sets the new
// highlight and clears the old. An n that matches no index, such as -1, clears them all.
void MainMenuHandler::ButtonHighlighters(int n) {
    for (std::size_t i = 0; i < buttonHighlights.size(); ++i) {
        Image* image = buttonHighlights[i].get();
        if (!image) continue;
        image->color = static_cast<int>(i) == n ? glm::vec4(1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f)
                                                : glm::vec4(1.0f);
    }
}

void MainMenuHandler::MenuPlayBt() {
    SceneManager::LoadScene(std::string_view("Level_Selection"));
    if (AdmobAdsManager* manager = ads()) manager->hideCustomSmallBanner();
    CustomAnalytics::LogEvent("MainMenu_Started");
}

void MainMenuHandler::ExitBt() {
    show(MainMenuPanal, false);
    show(ExitPanal, true);
    CustomAnalytics::LogEvent("MainMenu_Exit");
    // The panels are already swapped by now, so the dialog opens even without an ad manager. The
    // medium banner takes the bottom-left corner that the custom small banner used, which is why
    // the small one is hidden first.
    if (AdmobAdsManager* manager = ads()) {
        manager->ShowInterstitial();
        manager->hideCustomSmallBanner();
        manager->ShowMediumBanner(AdPosition::BottomLeft);
    }
}

void MainMenuHandler::ExitNo() {
    show(MainMenuPanal, true);
    show(ExitPanal, false);
    CustomAnalytics::LogEvent("MainMenu_Exit_No");
    // Undoes the banner swap made by ExitBt and loads an interstitial, which the next ExitBt can
    // show.
    if (AdmobAdsManager* manager = ads()) {
        manager->hideMediumBanner();
        manager->LoadInterstitial();
        manager->ShowCustomSmallBanner(AdPosition::BottomLeft);
    }
}

void MainMenuHandler::Quit() {
    Application::Quit();
    CustomAnalytics::LogEvent("MainMenu_Exit_Yes");
}

void MainMenuHandler::RateUs() { openLink(linkFor(links::kStorePage, "", links::kDefaultStorePage)); }

void MainMenuHandler::MoreGames() { openLink(linkFor(links::kMoreGames, "", links::kDefaultMoreGames)); }

void MainMenuHandler::Privacy() { openLink(linkFor(links::kPrivacyPolicy, "", links::kDefaultPrivacyPolicy)); }

void MainMenuHandler::rewardedforCoins() {
    // The target is set even when offline; only the request itself needs a connection.
    setRewardTarget(RewardTarget::Coins);
    if (online()) askForReward(RewardTarget::Coins);
}

// Pays the gift without checking that an ad was watched, so it must be called only once a reward
// is due. The label is refreshed because it does not follow the balance by itself.
void MainMenuHandler::rewardedforCoinsEvent() {
    Progress::addCoins(kGiftCoins);
    showCoins();
}

}  // namespace game
