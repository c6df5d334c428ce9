// The first screens and the main menu: the welcome panels and their times,
// the one-time consent panel, the menu's loading cover, the starting coins,
// banners and coin gift offline, the exit dialog, and the three rating
// widgets.
#include "engine/scenes/SceneManager.h"
#include "game/ui/ForFPSLoading.h"
#include "game/ui/LoadSplash.h"
#include "game/ui/MainMenuHandler.h"
#include "game/ui/MainMenuScript.h"
#include "game/ui/MenuPanelsHandler.h"
#include "game/ui/RateUs.h"
#include "game/ui/SplashScript.h"
#include "game/ui/feedback.h"
#include "game/ui/frontend_fixture.h"

using namespace engine;
using namespace game;

namespace {

struct SplashTest : FrontEndFixture {
    SplashScript* splash = nullptr;
    void SetUp() override {
        FrontEndFixture::SetUp();
        readyManager();
        // Scene 0 is the starting point, so the menu having opened shows as build index 1.
        ASSERT_TRUE(SceneManager::loadNow(0).ok);  // a scene to leave
        frames(2);
    }
    void addSplash() {
        // Kept inactive until the three panels are wired, because the splash picks its welcome
        // panel as soon as it runs.
        GameObject& go = make("TestSplash", nullptr, false);
        splash = go.AddComponent<SplashScript>();
        splash->welcomePanel = &make("Welcome", nullptr, false);
        splash->welcomeBackPanel = &make("WelcomeBack", nullptr, false);
        splash->gameRenderPanel = &make("Render", nullptr, false);
        go.SetActive(true);
        frames(1);
    }
    int scene() const { return SceneManager::activeScene().buildIndex; }
};

}  // namespace

TEST_F(SplashTest, AFirstRunWaitsForPlayAndOpensTheMenuFiveSecondsLater) {
    addSplash();
    EXPECT_TRUE(on(splash->welcomePanel));
    EXPECT_FALSE(on(splash->welcomeBackPanel));
    // Far longer than the fourteen seconds a returning run takes, so no timer of that kind can be
    // at work here.
    world->runSeconds(30.0, kFrame);
    EXPECT_EQ(scene(), 0) << "waits for the player";
    EXPECT_FALSE(PlayerPrefs::HasKey("OpenedFirstTime")) << "stored only by PLAY";
    EXPECT_FALSE(logged("GG >> Admob: AppOpen Ad:ShowCall"));
    splash->PlayButton();
    EXPECT_EQ(PlayerPrefs::GetInt("OpenedFirstTime"), 1);
    EXPECT_FALSE(on(splash->welcomePanel));
    EXPECT_TRUE(on(splash->gameRenderPanel));
    // 4.9 seconds and then 0.2 more put the checks on either side of the five-second mark, with
    // room for frame rounding.
    world->runSeconds(4.9, kFrame);
    EXPECT_EQ(scene(), 0);
    world->runSeconds(0.2, kFrame);
    EXPECT_EQ(scene(), 1);
}

TEST_F(SplashTest, AReturningRunShowsWelcomeBackThenTheAppOpenAdAndTheMenuAtFourteenSeconds) {
    PlayerPrefs::SetInt("OpenedFirstTime", 1);
    addSplash();
    EXPECT_TRUE(on(splash->welcomeBackPanel));
    EXPECT_FALSE(on(splash->welcomePanel));
    // The checks at 5.9 and 6.1 seconds bracket the switch to the render panel at six.
    world->runSeconds(5.9, kFrame);
    EXPECT_FALSE(on(splash->gameRenderPanel));
    world->runSeconds(0.2, kFrame);
    EXPECT_TRUE(on(splash->gameRenderPanel));
    EXPECT_FALSE(on(splash->welcomeBackPanel));
    EXPECT_TRUE(logged("GG >> Admob: AppOpen Ad:ShowCall"));
    // 6.1 seconds have passed, so this reaches 13.9 and the next step 14.1, on either side of the
    // fourteen-second mark.
    world->runSeconds(7.8, kFrame);
    EXPECT_EQ(scene(), 0);
    world->runSeconds(0.2, kFrame);
    EXPECT_EQ(scene(), 1);
}

TEST_F(SplashTest, TheConsentPanelShowsOnTheFirstLaunchOnlyAcceptedOrNot) {
    struct Case {
        int stored;
        bool panelStays;
    };
    for (const Case& c : {Case{0, true}, Case{1, false}}) {
        SCOPED_TRACE(c.stored);
        // Each case starts from scene 0, so the index read at the end belongs to this case.
        ASSERT_TRUE(SceneManager::loadNow(0).ok);
        PlayerPrefs::SetInt("Consent", c.stored);
        GameObject& go = make("FirstRun", nullptr, false);
        auto* first = go.AddComponent<LoadSplash>();
        // A handle is used because the panel may be destroyed by the scene change, and a raw
        // pointer would then dangle when on() reads it.
        Handle<GameObject> panel(&make("ConsentPanel"));
        first->consent = panel;
        go.SetActive(true);
        world->runSeconds(4.2, kFrame);  // the menu, when it loads, takes the panel with the scene
        EXPECT_EQ(on(panel), c.panelStays);
        EXPECT_EQ(scene(), c.panelStays ? 0 : 1);
        // Nothing accepts the panel in the first case, so showing it is enough to store the 1.
        EXPECT_EQ(PlayerPrefs::GetInt("Consent"), 1) << "the next launch goes on by itself";
    }
}

TEST_F(SplashTest, TheMenusLoadingCoverStaysTenSecondsUnlessTheFastKeyIsSet) {
    for (int fast : {0, 1}) {
        PlayerPrefs::SetInt("GM_FPS_D", fast);
        GameObject& go = make("Cover", nullptr, false);
        auto* cover = go.AddComponent<ForFPSLoading>();
        cover->loading = &make("Loading");
        cover->menuPanel = &make("Menu", nullptr, false);
        go.SetActive(true);
        frames(1);
        // With the key set, the menu has to be up after a single frame, so there is no time to
        // wait out.
        if (fast) {
            EXPECT_TRUE(on(cover->menuPanel));
            continue;
        }
        // The cover is still up after ten seconds plus the first frame and must be gone 0.2
        // seconds later.
        world->runSeconds(10.0, kFrame);
        EXPECT_TRUE(on(cover->loading));
        world->runSeconds(0.2, kFrame);
        EXPECT_FALSE(on(cover->loading));
        EXPECT_TRUE(on(cover->menuPanel));
    }
}

namespace {

struct MenuTest : FrontEndFixture {
    MainMenuHandler* menu = nullptr;
    Text* coins = nullptr;
    // Can be called again for a second visit. It then builds a new handler and coin text and
    // points menu and coins at them.
    void addMenu() {
        GameObject& go = make("MainMenuHandler", nullptr, false);
        menu = go.AddComponent<MainMenuHandler>();
        coins = &textOn("Coins");
        menu->coinsText = coins;
        menu->MainMenuPanal = &make("Menu");
        menu->ExitPanal = &make("Exit", nullptr, false);
        go.SetActive(true);
        frames(1);
    }
};

}  // namespace

TEST_F(MenuTest, TheStartingCoinsComeOnTheFirstVisitOnly) {
    managerWithPanel();
    addMenu();
    EXPECT_EQ(coins->text, "100");
    PlayerPrefs::SetInt("Coins", 340);
    // The first menu is switched off before the second is built, so only one is active. The stored
    // 340 must then be shown and not replaced by the starting 100.
    menu->gameObject().SetActive(false);
    addMenu();
    EXPECT_EQ(coins->text, "340");
}

TEST_F(MenuTest, OfflineNoBannerIsAskedForAndTheCoinGiftDoesNothing) {
    managerWithPanel();
    // The manager may have asked for banners already, so the menu is measured against this count
    // and not against zero.
    const int banners = requests(packages::AdFormat::Banner);
    // Takes the small banner down while still online, so the empty banner list below means that
    // the menu put none up.
    AdmobAdsManager::Instance->HideSmallBannerEvent();
    Network::setInternetReachability(NetworkReachability::NotReachable);
    addMenu();
    world->runSeconds(1.0, kFrame);
    EXPECT_EQ(requests(packages::AdFormat::Banner), banners);
    EXPECT_TRUE(net().banners().empty());
    menu->rewardedforCoins();
    EXPECT_FALSE(AdmobAdsManager::Instance->LoadingForRewardPanal->activeSelf());
    EXPECT_TRUE(AdmobAdsManager::forGetCoins) << "the flag is set all the same";
}

TEST_F(MenuTest, TheExitDialogAndNoBringBackTheMenuWithTheBannerBottomLeft) {
    managerWithPanel();
    addMenu();
    menu->ExitBt();
    EXPECT_FALSE(on(menu->MainMenuPanal));
    EXPECT_TRUE(on(menu->ExitPanal));
    menu->ExitNo();
    frames(2);
    EXPECT_TRUE(on(menu->MainMenuPanal));
    EXPECT_FALSE(on(menu->ExitPanal));
    // Compares the whole list of positions in order, so an extra banner fails the test just as a
    // misplaced one does.
    std::vector<AdPosition> shown;
    for (const auto& b : net().banners()) shown.push_back(b.position);
    EXPECT_EQ(shown, (std::vector<AdPosition>{AdPosition::Top, AdPosition::BottomLeft}))
        << "the small banner and the custom one; the medium banner is hidden";
    const auto events = eventNames();
    EXPECT_NE(std::find(events.begin(), events.end(), "MainMenu_Exit_No"), events.end());
}

TEST_F(MenuTest, TheButtonPressedIsHighlightedYellowAndTheOthersWhite) {
    addMenu();
    // Added after the menu's first frame, so the colours checked below come from the
    // ButtonHighlighters call.
    for (int i = 0; i < 3; ++i) menu->buttonHighlights.push_back(make("H" + std::to_string(i)).AddComponent<Image>());
    menu->ButtonHighlighters(1);
    EXPECT_EQ(menu->buttonHighlights[1]->color, glm::vec4(1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f));
    EXPECT_EQ(menu->buttonHighlights[0]->color, glm::vec4(1.0f));
    EXPECT_EQ(menu->buttonHighlights[2]->color, glm::vec4(1.0f));
}

TEST_F(MenuTest, TheMenuPagesOpenTheirSettingsAddresses) {
    // Only the store page is overridden, so it can be compared exactly. The other two addresses
    // come from the settings as they stand and are checked only for their scheme.
    settings.set("links.store_page", "https://store.example.org/hero");
    addMenu();
    menu->RateUs();
    menu->MoreGames();
    menu->Privacy();
    // An ASSERT, because the lines below index into the list and must not run if a page failed to
    // open.
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_EQ(opened[0], "https://store.example.org/hero");
    EXPECT_TRUE(opened[1].starts_with("https://"));
    EXPECT_TRUE(opened[2].starts_with("https://"));
}

TEST_F(MenuTest, FeedbackStarsOpenTheStoreFromFourAndShowOkBelow) {
    struct Case {
        int stars;
        int lit;
        bool storeOpened, okShown, widgetOpen;
    };
    // Four stars open the store and close the widget. Three or none open nothing, show OK and
    // leave the widget up.
    for (const Case& c : {Case{4, 4, true, false, false}, Case{3, 3, false, true, true}, Case{0, 0, false, true, true}}) {
        SCOPED_TRACE(c.stars);
        opened.clear();
        GameObject& go = make("Feedback");
        auto* fb = go.AddComponent<feedback>();
        for (int i = 0; i < 5; ++i) fb->stars.push_back(make("Star" + std::to_string(i), &go).AddComponent<Image>());
        fb->ok = &make("Ok", &go);
        // The component was added to an active object before its stars and OK were wired.
        // Switching it off and on runs its enabling step again with everything in place.
        go.SetActive(false);
        go.SetActive(true);  // the stars and OK start off
        fb->starfeedback(c.stars);
        int lit = 0;
        for (const auto& s : fb->stars) lit += s->enabled();
        EXPECT_EQ(lit, c.lit);
        EXPECT_EQ(!opened.empty(), c.storeOpened);
        EXPECT_EQ(on(fb->ok), c.okShown);
        EXPECT_EQ(go.activeSelf(), c.widgetOpen);
    }
}

TEST_F(MenuTest, RatingWidgetsThankLowRatingsAndOfferTheStoreForHighOnes) {
    GameObject& go = make("RateUs", nullptr, false);
    auto* rate = go.AddComponent<RateUs>();
    for (int i = 0; i < 5; ++i) rate->stars.push_back(&make("Star" + std::to_string(i)));
    rate->ThanksBtn = &make("Thanks");
    rate->VisitBtn = &make("Visit");
    go.SetActive(true);
    frames(1);
    EXPECT_TRUE(on(rate->stars[0])) << "no stored rating lights the first star";
    EXPECT_FALSE(on(rate->stars[1]));
    EXPECT_TRUE(on(rate->ThanksBtn));
    EXPECT_FALSE(on(rate->VisitBtn));
    // The argument is the index of the star and not a count: 3 lights stars 0 to 3 and is stored
    // as 3.
    rate->GiveRating(3);
    EXPECT_TRUE(on(rate->stars[3]));
    EXPECT_FALSE(on(rate->stars[4]));
    EXPECT_TRUE(on(rate->VisitBtn));
    EXPECT_EQ(PlayerPrefs::GetInt("Rating"), 3);

    auto* stars = make("Stars").AddComponent<MainMenuScript>();
    for (int i = 0; i < 5; ++i) {
        stars->EmptyStars.push_back(&make("Empty" + std::to_string(i)));
        stars->FilledStars.push_back(&make("Filled" + std::to_string(i)));
    }
    stars->submitButton = &make("Submit");
    stars->ThanksText = &make("ThanksText");
    struct Case {
        int star;
        int filled;
        bool submit;
    };
    // ActivateStars also takes an index, so 1 fills two stars and 3 fills four, while -1 fills
    // none. Submit is offered at index 3 but not at 1.
    for (const Case& c : {Case{-1, 0, false}, Case{1, 2, false}, Case{3, 4, true}}) {
        stars->ActivateStars(c.star);
        int filled = 0;
        for (const auto& f : stars->FilledStars) filled += on(f);
        EXPECT_EQ(filled, c.filled) << c.star;
        EXPECT_EQ(on(stars->submitButton), c.submit) << c.star;
        // Submit and the thanks text exclude each other, so one of them shows for every choice.
        EXPECT_EQ(on(stars->ThanksText), !c.submit) << c.star;
    }
}

TEST_F(MenuTest, ThePanelCycleShowsOneMoreEveryThreeSecondsThenStartsOver) {
    GameObject& go = make("Tips", nullptr, false);
    auto* cycle = go.AddComponent<MenuPanelsHandler>();
    for (int i = 0; i < 3; ++i) cycle->panels.push_back(&make("Tip" + std::to_string(i), nullptr, false));
    go.SetActive(true);
    frames(1);
    // One digit for each panel in order, so "110" means that the first two are up.
    auto shown = [&] {
        std::string s;
        for (const auto& p : cycle->panels) s += on(p) ? '1' : '0';
        return s;
    };
    EXPECT_EQ(shown(), "100");
    world->runSeconds(3.0, kFrame);
    EXPECT_EQ(shown(), "110");
    world->runSeconds(3.0, kFrame);
    EXPECT_EQ(shown(), "111");
    // After the third panel the cycle takes one more step of three seconds to start over, which
    // makes it nine seconds long.
    world->runSeconds(3.0, kFrame);
    EXPECT_EQ(shown(), "100") << "all hidden, the first again at once";
}
