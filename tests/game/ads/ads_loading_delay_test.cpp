// The loading panel: its bar's speeds (6 when nothing had to be asked for,
// 1 on the first run and 1.2 after when a rewarded ad had to be requested),
// the read-out, what it shows when full, and a run cut short going on from
// where it stopped.
#include "game/ads/LoadingDelayBottomBannar.h"
#include "game/ui/frontend_fixture.h"

using namespace engine;
using namespace game;

namespace {

// The panel is built on an inactive object, so a test can set its flags first and start a run by
// activating it. The manager is already settled by then.
struct LoadingDelayTest : FrontEndFixture {
    AdmobAdsManager* manager = nullptr;
    GameObject* panelObject = nullptr;
    LoadingDelay* panel = nullptr;
    void SetUp() override {
        FrontEndFixture::SetUp();
        manager = &readyManager();
        panelObject = &make("Panel", nullptr, false);
        panel = &loadingPanel(*panelObject);
    }
    // Seconds of game time the bar takes to fill from empty.
    double runToFull(double limit = 30.0) {
        // A finished run is recognised by the panel switching its own object off. The limit ends
        // the loop if that never happens, and a result near 30 then means the bar did not fill.
        // Started on a partly filled bar, this measures only the remainder.
        double t = 0;
        while (panelObject->activeSelf() && t < limit) {
            frames(1);
            t += kFrame;
        }
        return t;
    }
};

}  // namespace

TEST_F(LoadingDelayTest, BarSpeedsByWhatHadToBeRequested) {
    // The expected times are 20 divided by the speed: speed 6 gives 3.3 s, speed 1 gives 20 s and
    // speed 1.2 gives 16.7 s.
    struct Case {
        const char* what;
        bool rewarded, interstitial, rewardedReady;
        double firstRun, secondRun;  // seconds, within a frame or two
    };
    // All rows use the same panel in the same world, so every row sets the flags and the speed
    // again instead of relying on defaults.
    for (const Case& c : {
             Case{"rewarded panel, no ad ready", true, false, false, 20.0, 16.7},
             Case{"rewarded panel, ad ready", true, false, true, 3.3, 3.3},
             Case{"interstitial panel", false, true, false, 3.3, 3.3},
             Case{"rewarded and interstitial, no rewarded ad", true, true, false, 20.0, 16.7},
         }) {
        SCOPED_TRACE(c.what);
        settings.set("ads.fill", "never");  // nothing arrives while the bar fills
        // Fill is switched on just long enough to load one rewarded ad, then off again so that no
        // other ad can arrive during the run.
        if (c.rewardedReady) {
            settings.set("ads.fill", "always");
            rewardedReady();
            settings.set("ads.fill", "never");
        }
        panel->IsRewardVideo = c.rewarded;
        panel->IsInterStitial = c.interstitial;
        // The previous row left 1.2 here, which would turn this row's first run into a later one.
        panel->Loading_Time = 1.0f;  // as built
        panelObject->SetActive(true);
        EXPECT_NEAR(runToFull(), c.firstRun, 0.1);
        // This holds for the quick runs at speed 6 as well, although Loading_Time did not set
        // their pace.
        EXPECT_FLOAT_EQ(panel->Loading_Time, 1.2f) << "after every run";
        EXPECT_FLOAT_EQ(fill(*panel), 0.0f) << "emptied at the end of a full run";
        EXPECT_EQ(panel->loadingText->text, "0");
        // The first run used up the ready ad, so it is closed and another is loaded; otherwise the
        // second run would have to request one and take 16.7 s, not 3.3 s.
        if (c.rewardedReady) {
            ASSERT_TRUE(net().showing()) << "the ready ad shows when the bar is full";
            net().closeShowing(true);
            frames(2);
            settings.set("ads.fill", "always");
            rewardedReady();
            settings.set("ads.fill", "never");
        }
        panelObject->SetActive(true);
        EXPECT_NEAR(runToFull(), c.secondRun, 0.1);
        // An ad left on screen by the second run would carry over into the next row.
        if (net().showing()) net().closeShowing();
        frames(2);
    }
}

TEST_F(LoadingDelayTest, ReadOutIsTheWholePercentAndAnInterruptedRunGoesOnFromThere) {
    settings.set("ads.fill", "never");
    panel->IsRewardVideo = true;
    panelObject->SetActive(true);
    world->runSeconds(5.0, kFrame);  // speed 1: a quarter
    const float stopped = fill(*panel);
    EXPECT_NEAR(stopped, 0.25f, 0.01f);
    // The text is built from the measured fill, not from a fixed 25, so a frame more or less
    // cannot break the comparison. A fill of 0.25 reads 25%.
    EXPECT_EQ(panel->loadingText->text, fmt::format("<size=65>{:.0f}%</size>", stopped * 100.0f));
    panelObject->SetActive(false);  // the screen changed
    EXPECT_FLOAT_EQ(fill(*panel), stopped) << "not emptied by an interrupted run";
    EXPECT_FALSE(net().showing());
    // The interrupted run never filled the bar, yet it counts as the first run, so this one goes
    // at 1.2: 0.75 × 20 / 1.2 = 12.5 s.
    panelObject->SetActive(true);
    // From a quarter at the later speed 1.2: three quarters take 12.5 s.
    EXPECT_NEAR(runToFull(), 12.5, 0.1);
}

TEST_F(LoadingDelayTest, OfflineNothingIsRequestedAndNothingShowsWhenFull) {
    panel->IsRewardVideo = true;
    panel->IsInterStitial = true;
    const int before = requests(packages::AdFormat::Rewarded);
    // The connection goes after SetUp has readied the manager, so what is tested is how the panel
    // itself behaves offline, not a failed initialization.
    Network::setInternetReachability(NetworkReachability::NotReachable);
    panelObject->SetActive(true);
    // The pace depends on no rewarded ad being ready, not on a request going out, so the bar takes
    // 20 / 1 = 20 s.
    EXPECT_NEAR(runToFull(), 20.0, 0.1) << "the slower speed, nothing asked for";
    EXPECT_EQ(requests(packages::AdFormat::Rewarded), before);
    EXPECT_FALSE(net().showing());
}

TEST_F(LoadingDelayTest, MediumBannerWhileUpAndLeftUpOnlyWhenAskedTo) {
    manager->LoadMediumBanner();
    settle();
    ASSERT_TRUE(manager->IsMediumBannerReady());
    struct Case {
        bool onPanel;
        bool visibleAfter;
    };
    // IsMediumRactangle brings the banner up with the panel in both cases; IsMediumOnPanel decides
    // only whether it remains once the panel has closed.
    for (const Case& c : {Case{false, false}, Case{true, true}}) {
        panel->IsMediumRactangle = true;
        panel->IsMediumOnPanel = c.onPanel;
        panelObject->SetActive(true);
        frames(2);
        // The network lists a banner here only while it is visible; a loaded but hidden one does
        // not appear. An empty list therefore means nothing is on screen.
        ASSERT_FALSE(net().banners().empty()) << "shown while the panel is up";
        runToFull();
        EXPECT_EQ(!net().banners().empty(), c.visibleAfter) << "IsMediumOnPanel " << c.onPanel;
        // Hides a banner that was left up, so it cannot satisfy the check of a case that follows.
        manager->HideMediumBannerEvent();
        frames(1);
    }
}

TEST_F(LoadingDelayTest, TheBottomBannerVariantShowsAtTopLeftAndGrantsNothing) {
    manager->LoadMediumBanner();
    rewardedReady();
    GameObject& other = make("Other", nullptr, false);
    // The variant is put together by hand while its object is inactive: the bar, its empty fill
    // and the flags must be in place before activation starts the run.
    auto* variant = other.AddComponent<LoadingDelayBottomBannar>();
    variant->SliderBar = make("Bar", &other).AddComponent<Image>();
    variant->SliderBar->setFillAmount(0.0f);
    variant->IsMediumRactangle = variant->IsRewardVideo = true;
    // With this flag set, the usual reward path would add 100 coins, so a balance of 0 at the end
    // shows that the variant's callback ignored it.
    AdmobAdsManager::forGetCoins = true;
    other.SetActive(true);
    frames(2);
    ASSERT_FALSE(net().banners().empty());
    EXPECT_EQ(net().banners().front().position, AdPosition::TopLeft);
    ASSERT_TRUE(watchRewardedAd());
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 0) << "its reward callback does nothing";
}
