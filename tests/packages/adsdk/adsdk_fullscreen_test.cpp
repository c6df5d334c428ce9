// Interstitial, rewarded and app-open ads of the simulated ad network: what
// shows, what the window is told, when the reward is earned, the callbacks
// and their paid values, and the ways a show can fail.
#include "packages/adsdk/AdNetwork.h"
#include "packages/adsdk/AppOpenAd.h"
#include "packages/adsdk/InterstitialAd.h"
#include "packages/adsdk/RewardedAd.h"

#include "ad_sim_fixture.h"

using namespace engine;
using namespace packages;

namespace {

// Loads full-screen ads without delay and records their callbacks, rewards included, in one list,
// so their order across the kinds of callback can be checked.
struct FullScreenTest : AdSimFixture {
    std::vector<std::string> calls;

    AdNetwork& net() { return world->system<AdNetwork>(); }
    void SetUp() override {
        AdSimFixture::SetUp();
        // With no latency a load is due at once, so `load` can finish it with a tick of zero
        // seconds.
        settings.set("ads.load_latency", 0.0);
        net().initialize([](const InitializationStatus&) {});
        net().tick(1);
    }
    void watch(FullScreenAd& ad) {
        ad.OnAdFullScreenContentOpened = [this] { calls.push_back("opened"); };
        ad.OnAdFullScreenContentClosed = [this] { calls.push_back("closed"); };
        ad.OnAdFullScreenContentFailed = [this](const AdError& e) { calls.push_back("failed: " + e.message); };
        ad.OnAdImpressionRecorded = [this] { calls.push_back("impression"); };
        ad.OnAdClicked = [this] { calls.push_back("clicked"); };
        ad.OnAdPaid = [this](const AdValue& v) {
            calls.push_back(fmt::format("paid {} {} {}", v.valueMicros, v.currencyCode, static_cast<int>(v.precision)));
        };
    }
    // Loads an ad and hands it back with its callbacks attached. After a failed load the
    // expectations report it and the result is null.
    template <typename Ad>
    std::shared_ptr<Ad> load(const std::string& unit) {
        std::shared_ptr<Ad> held;
        // The callback writes to the local `held` by reference, so it has to run before this
        // function returns; the tick below sees to that.
        Ad::Load(unit, AdRequest{}, [&](std::shared_ptr<Ad> ad, std::optional<AdError> error) {
            EXPECT_FALSE(error) << error->message;
            held = std::move(ad);
        });
        net().tick(0);
        EXPECT_TRUE(held);
        if (held) watch(*held);
        return held;
    }
    // Keeps a reference to the caller's vector, which must therefore live until the ad is
    // finished. It also notes the reward in `calls`, to place it among the other callbacks.
    std::function<void(const Reward&)> rewardTo(std::vector<Reward>& rewards) {
        return [&rewards, this](const Reward& r) {
            rewards.push_back(r);
            calls.push_back("reward");
        };
    }
};

}  // namespace

TEST_F(FullScreenTest, AnInterstitialShowsOnceAndClosesWithItsCallbacks) {
    auto ad = load<InterstitialAd>("unit-inter");
    EXPECT_TRUE(ad->CanShowAd());
    ad->Show();
    EXPECT_FALSE(ad->CanShowAd()) << "a full-screen ad shows once";
    auto shown = net().showing();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->format, AdFormat::Interstitial);
    EXPECT_EQ(shown->unitId, "unit-inter");
    EXPECT_EQ(shown->label, "Test interstitial ad");
    EXPECT_TRUE(shown->canClose);
    EXPECT_TRUE(calls.empty()) << "callbacks come from the tick, never from Show";

    frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"opened", "impression", "paid 18000 USD 1"}));
    EXPECT_TRUE(net().clickShowing());
    frames(1);
    EXPECT_TRUE(net().closeShowing());
    EXPECT_FALSE(net().showing()) << "off the screen at once";
    // The ad leaves the screen inside closeShowing(), but "closed" is delivered by the following
    // frame.
    frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"opened", "impression", "paid 18000 USD 1", "clicked", "closed"}));

    calls.clear();
    // Showing a used ad again is not silently ignored: it reports a failure on the next frame and
    // puts nothing on the screen.
    ad->Show();
    frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"failed: the ad has already been shown"}));
    EXPECT_FALSE(net().closeShowing()) << "nothing to close";
}

TEST_F(FullScreenTest, TheRewardIsEarnedOnlyOnceTheCountdownHasRun) {
    settings.set("ads.rewarded.countdown", 5.0);
    settings.set("ads.reward.type", std::string("coins"));
    settings.set("ads.reward.amount", 500.0);
    auto ad = load<RewardedAd>("unit-rewarded");
    // The reward can be read before the ad is shown, for example to tell the player what it is
    // worth.
    EXPECT_EQ(ad->GetRewardItem().amount, 500.0);
    std::vector<Reward> rewards;
    ad->Show(rewardTo(rewards));
    EXPECT_EQ(net().showing()->secondsLeft, 5.0);
    EXPECT_TRUE(net().showing()->canClose) << "a rewarded ad may be closed early, for nothing";

    frames(60);
    EXPECT_NEAR(net().showing()->secondsLeft, 4.0, 1e-9);
    // 60 + 239 = 299 frames, about 4.98 s, so the countdown is one frame short. The next frame
    // completes the 5 s and earns the reward.
    frames(239);
    EXPECT_TRUE(rewards.empty()) << "299 frames are less than 5 seconds";
    frames(1);
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0].type, "coins");
    EXPECT_EQ(rewards[0].amount, 500.0);
    EXPECT_TRUE(net().showing()->rewardEarned);
    EXPECT_EQ(net().showing()->secondsLeft, 0.0);
    EXPECT_TRUE(net().showing()) << "the ad stays up until closed";

    // Two more seconds on the screen must not earn a second reward.
    frames(120);
    net().closeShowing();
    frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"opened", "impression", "paid 35000 USD 1", "reward", "closed"}));
    EXPECT_EQ(rewards.size(), 1u);
}

TEST_F(FullScreenTest, ClosingARewardedAdEarlyEarnsNothing) {
    auto ad = load<RewardedAd>("unit-rewarded");
    std::vector<Reward> rewards;
    ad->Show(rewardTo(rewards));
    // No countdown is set here, so this relies on the default being longer than 299 frames. A
    // shorter default would earn the reward before the close and fail the test.
    frames(299);
    // With `false` the ad closes without waiting for the reward. The 600 frames that follow show
    // that the countdown does not run on after it.
    net().closeShowing(false);
    frames(600);
    EXPECT_TRUE(rewards.empty());
    EXPECT_EQ(calls, (std::vector<std::string>{"opened", "impression", "paid 35000 USD 1", "closed"}));
}

TEST_F(FullScreenTest, ClosingWhileWaitingForTheRewardRunsTheCountdownOut) {
    settings.set("ads.rewarded.countdown", 2.0);
    auto ad = load<RewardedAd>("unit-rewarded");
    std::vector<Reward> rewards;
    ad->Show(rewardTo(rewards));
    frames(10);
    // With `true` the request is kept as pending and the ad stays up until the reward is earned.
    net().closeShowing(true);
    EXPECT_TRUE(net().showing()->closePending);
    // The countdown of 2 s is 120 frames, and 10 + 109 = 119 have run. The next one earns the
    // reward and takes the ad down in the same frame; "closed" follows one frame later.
    frames(109);
    EXPECT_TRUE(rewards.empty());
    EXPECT_TRUE(net().showing());
    frames(1);
    EXPECT_EQ(rewards.size(), 1u);
    EXPECT_FALSE(net().showing());
    frames(1);
    EXPECT_EQ(calls.back(), "closed");
    EXPECT_EQ(calls[calls.size() - 2], "reward") << "the reward comes before the closing";
}

TEST_F(FullScreenTest, PaidValuesFollowTheFormatAndTheSettings) {
    settings.set("ads.currency", std::string("EUR"));
    // The key ends in the ad's format, so this price applies to app-open ads, while the currency
    // is one setting for the network.
    settings.set("ads.paid_micros.app_open", 12345.0);
    auto ad = load<AppOpenAd>("unit-open");
    ad->Show();
    frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"opened", "impression", "paid 12345 EUR 1"}));
    EXPECT_EQ(net().showing()->label, "Test app-open ad");
}

TEST_F(FullScreenTest, ShowsThatCannotHappenReportFailedToShow) {
    auto first = load<InterstitialAd>("unit-a");
    auto second = load<InterstitialAd>("unit-b");
    first->Show();
    // A show refused because the screen is taken does not use up the ad, unlike one that really
    // appeared. That is why `second` can be tried again further down.
    second->Show();
    frames(1);
    EXPECT_EQ(calls.back(), "failed: another full-screen ad is showing");
    EXPECT_TRUE(second->CanShowAd()) << "it may still be shown later";
    net().closeShowing();
    frames(1);

    settings.set("ads.show_fails", true);
    calls.clear();
    second->Show();
    frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"failed: the ad failed to show (setting ads.show_fails)"}));
    EXPECT_FALSE(net().showing());
    // Switched back so that the failures below come from expiry and destruction, not from this
    // setting.
    settings.set("ads.show_fails", false);

    settings.set("ads.app_open.expiry", 10.0);
    auto open = load<AppOpenAd>("unit-open");
    // Ten seconds are 600 frames, so the ad is still good after 599 and has expired with the next
    // one.
    frames(599);
    EXPECT_TRUE(open->CanShowAd());
    frames(1);
    EXPECT_FALSE(open->CanShowAd()) << "expired after 10 seconds";
    calls.clear();
    open->Show();
    frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"failed: the ad has expired"}));

    auto destroyed = load<InterstitialAd>("unit-c");
    destroyed->Destroy();
    EXPECT_FALSE(destroyed->CanShowAd());
    calls.clear();
    // Showing a destroyed ad does nothing at all: unlike a used or expired ad, it does not even
    // report a failure.
    destroyed->Show();
    frames(1);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(net().showing());
}

TEST_F(FullScreenTest, AnInterstitialWithACloseDelayClosesOnceTheDelayHasPassed) {
    settings.set("ads.interstitial.close_delay", 1.0);
    auto ad = load<InterstitialAd>("unit-inter");
    ad->Show();
    EXPECT_FALSE(net().showing()->canClose);
    // The request comes before closing is allowed. It is remembered, not refused, and carried out
    // once the delay of 1 s has passed, at the 60th frame.
    net().closeShowing();
    frames(59);
    EXPECT_TRUE(net().showing());
    frames(1);
    EXPECT_FALSE(net().showing());
    frames(1);
    EXPECT_EQ(calls.back(), "closed");
}

TEST_F(FullScreenTest, AnAdLetGoWhileOnScreenStillReportsItsClosing) {
    auto ad = load<InterstitialAd>("unit-inter");
    ad->Show();
    ad->Destroy();
    // Neither Destroy() nor dropping the last pointer held here takes the ad off the screen or
    // silences it. The callbacks set by `watch` still arrive, so whatever they refer to must
    // outlive the showing, not just the pointer.
    ad.reset();  // the game replaces its held ad while the player still looks at it
    ASSERT_TRUE(net().showing());
    frames(1);
    net().closeShowing();
    frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"opened", "impression", "paid 18000 USD 1", "closed"}));
}

TEST_F(FullScreenTest, AdsKeepTheirPaceWhileTheGameIsPaused) {
    settings.set("ads.rewarded.countdown", 1.0);
    // A time scale of 0 stops scaled game time. The 60 frames below still count as one real
    // second, which is the whole countdown.
    world->time().timeScale = 0.0f;
    auto ad = load<RewardedAd>("unit-rewarded");
    std::vector<Reward> rewards;
    ad->Show(rewardTo(rewards));
    frames(60);
    EXPECT_EQ(rewards.size(), 1u) << "the countdown runs on unscaled time";
}
