// The ad manager's interstitial, rewarded and app-open ads: the counters in
// the preferences and their events, the offline interstitial, the reward
// that goes to the newest callback, and the app-open ad's first load, show
// on load and expiry.
#include "ads_manager_fixture.h"

#include "engine/prefs/PlayerPrefs.h"
#include "game/ads/Constantss.h"

using namespace engine;
using namespace packages;
using namespace game;

namespace {
// Follows the interstitial, rewarded and app-open ads from load through show to close, with a test
// network in place of a real one. A show uses up the loaded ad, and the tests read the outcome
// from the status fields, the log, the analytics and the preferences. Counters and the app-open
// flag are kept in PlayerPrefs, so a test sets them before creating the manager to act as an
// earlier run. Load and reward timing depends on simulated time, and app-open expiry on AdClock.
struct InterstitialTest : AdsManagerFixture {};
}  // namespace

TEST_F(InterstitialTest, EveryLoadCallCountsAndLogsItsEventEvenWhenAGateRefusesIt) {
    // With one call already stored, the next two are numbered 2 and 3, and each event name carries
    // the number after counting.
    PlayerPrefs::SetInt("LoadInter", 1);  // one call on an earlier run
    AdmobAdsManager& m = addManager();   // not initialized yet: every load is refused
    m.LoadInterstitial();
    m.LoadInterstitial();
    EXPECT_EQ(requests(AdFormat::Interstitial), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("LoadInter"), 3);
    EXPECT_EQ(eventNames(), (std::vector<std::string>{"LoadInter_2", "LoadInter_3"}))
        << "the third request ever made logs LoadInter_3, refused or not";

    settle();  // initialization's own call is the fourth
    EXPECT_EQ(PlayerPrefs::GetInt("LoadInter"), 4);
    // Only a completed load is counted here, so this stands at 1 against four load calls.
    EXPECT_EQ(PlayerPrefs::GetInt("LoadedInter"), 1);
    EXPECT_EQ(analytics.count("LoadInter_4"), 1);
    EXPECT_EQ(analytics.count("LoadedInter_1"), 1);
    EXPECT_TRUE(logged("GG >> Admob: inter ad :LoadRequest"));
    EXPECT_TRUE(logged("GG >> Admob:Interstitial Ad loaded."));
}

TEST_F(InterstitialTest, OneLoadedOnlineShowsOfflineAfterTheOfflineLine) {
    AdmobAdsManager& m = readyManager();
    ASSERT_TRUE(m.IsInterstitialAdReady());
    // The network is cut after the load has finished, because a load call made offline would be
    // refused.
    Network::setInternetReachability(NetworkReachability::NotReachable);
    // Clears the lines of the start, so that the checks below see only what the show wrote.
    Log::clear();
    m.ShowInterstitial();

    const int offline = lineIndex("GG >> Admob:iad:ShowCall:Offline");
    ASSERT_GE(offline, 0);
    EXPECT_GT(lineIndex("GG >> Admob:iad:WillDisplay"), offline);
    EXPECT_FALSE(logged("GG >> Admob:iad:ShowCall"));
    ASSERT_TRUE(net().showing());
    EXPECT_EQ(net().showing()->format, AdFormat::Interstitial);
    EXPECT_EQ(PlayerPrefs::GetInt("showinter"), 1);
    EXPECT_EQ(analytics.count("ShowInter_1"), 1);

    // The open and paid events are checked after a frame has run, not straight after the show
    // call.
    frames(1);
    EXPECT_TRUE(Constantss::isAdPlaying);
    EXPECT_EQ(MediationHandler::iAdStatus, AdLoadingStatus::NotLoaded) << "back to NotLoaded when it opens";
    EXPECT_TRUE(logged("GG >> Admob:Interstitial Ad open."));
    EXPECT_TRUE(logged("Interstitial ad received a paid event. (currency: USD, value: 18000"));
    net().closeShowing();
    frames(1);
    EXPECT_FALSE(Constantss::isAdPlaying);
    EXPECT_TRUE(logged("GG >> Admob: Interstitial Ad closed."));
    EXPECT_FALSE(m.IsInterstitialAdReady());

    m.ShowInterstitial();
    EXPECT_TRUE(logged("GG >> Admob:Interstitial Ad No Inventory.")) << "no reload follows a show";
    // The refused show does not count; the number is still that of the one ad that was shown.
    EXPECT_EQ(PlayerPrefs::GetInt("showinter"), 1);
}

TEST_F(InterstitialTest, AFailedLoadIsNoInventoryWithTheNetworksMessageAndTheNextCallLoadsAgain) {
    settings.set("ads.fill.interstitial", "never");
    AdmobAdsManager& m = readyManager();
    // A failed load ends in NoInventory, which is a different state from the NotLoaded that
    // follows a show. Neither blocks the next load.
    EXPECT_EQ(MediationHandler::iAdStatus, AdLoadingStatus::NoInventory);
    EXPECT_TRUE(logged("GG >> Admob:Interstitial Ad failed to load with error: no fill"));
    settings.set("ads.fill.interstitial", "always");
    m.LoadInterstitial();
    settle();
    EXPECT_TRUE(m.IsInterstitialAdReady());
    // One request is the failed one from initialization, the other is the call above.
    EXPECT_EQ(requests(AdFormat::Interstitial), 2);
}

namespace {

struct RewardedTest : AdsManagerFixture {
    // Initialization does not load a rewarded ad, so this asks for one. Loading is checked before
    // settle, as the status moves on to Loaded once time passes.
    AdmobAdsManager& managerWithRewarded() {
        AdmobAdsManager& m = readyManager();
        m.LoadRewardedVideo();
        EXPECT_EQ(MediationHandler::rAdStatus, AdLoadingStatus::Loading);
        settle();
        EXPECT_TRUE(m.IsRewardedAdReady());
        EXPECT_EQ(MediationHandler::rAdStatus, AdLoadingStatus::Loaded);
        return m;
    }
};

}  // namespace

TEST_F(RewardedTest, ShowingTwiceBeforeTheRewardKeepsOnlyTheSecondCallback) {
    AdmobAdsManager& m = managerWithRewarded();
    int first = 0, second = 0;
    m.ShowRewardedVideo([&] { ++first; });
    frames(1);
    EXPECT_EQ(MediationHandler::rAdStatus, AdLoadingStatus::NotLoaded);
    // No second ad opens, but the callback is stored before the refusal and replaces the first.
    // The reward of the ad still on show therefore goes to this one.
    m.ShowRewardedVideo([&] { ++second; });
    EXPECT_TRUE(logged("GG >> Admob: Rewarded Ad No Inventory.")) << "the ad on show is no longer ready";

    net().closeShowing(true);  // the player watches to the end
    // Gives a reward that arrives some time after the close the chance to be counted, for either
    // callback.
    world->runSeconds(6.0, kFrame);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(logged("GG >> give reward to user after watching Rewarded Ad"));
    EXPECT_TRUE(logged("GG >> Admob: Rewarded Ad closed."));
}

TEST_F(RewardedTest, NoRewardWithoutAReadyAdOrWhenClosedEarly) {
    AdmobAdsManager& m = readyManager();
    int calls = 0;
    m.ShowRewardedVideo([&] { ++calls; });
    EXPECT_TRUE(logged("GG >> Admob: Rewarded Ad No Inventory."));
    // The refused show has still stored its callback, and it stays there until another takes its
    // place.
    EXPECT_TRUE(AdmobAdsManager::NotifyReward) << "stored in place of any earlier one";
    EXPECT_EQ(requests(AdFormat::Rewarded), 0) << "a show never loads";

    m.LoadRewardedVideo();
    settle();
    m.ShowRewardedVideo([&] { ++calls; });
    frames(60);
    // The argument false closes the ad without a reward being earned.
    net().closeShowing(false);
    // The same wait as in the test where the reward does arrive, so a count of 0 is not just the
    // result of looking too early.
    world->runSeconds(6.0, kFrame);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(logged("GG >> give reward to user after watching Rewarded Ad"));
}

TEST_F(RewardedTest, ShowRewardedAdGrantsTheManagersOwnLogLine) {
    AdmobAdsManager& m = managerWithRewarded();
    // No callback is passed here; the manager supplies its own, which writes the line checked
    // below.
    m.ShowRewardedAd();
    net().closeShowing(true);
    world->runSeconds(6.0, kFrame);
    EXPECT_TRUE(logged("GG >> Admob: Rewarded Ad granted a reward: "));
}

namespace {
struct AppOpenTest : AdsManagerFixture {};
}  // namespace

TEST_F(AppOpenTest, TheFirstLoadOnAFreshInstallIsHeldAndTheNextIsShownOnLoad) {
    AdmobAdsManager& m = readyManager();
    EXPECT_TRUE(logged("GG >> Admob: AppOpen Ad : loaded. Please background the app and return."));
    EXPECT_TRUE(m.IsAppOpenAdAvailable());
    EXPECT_FALSE(net().showing()) << "held, not shown";
    // The first load sets this flag, and the flag decides whether a later load is held or shown at
    // once.
    EXPECT_EQ(PlayerPrefs::GetInt("GDPRConsentAd"), 1);

    // The preferences outlast the restart, so the second run starts with the flag at 1.
    restartGame();
    readyManager();
    ASSERT_TRUE(net().showing());
    EXPECT_EQ(net().showing()->format, AdFormat::AppOpen);
    EXPECT_TRUE(logged("GG >> Admob: AppOpen Ad:WillDisplay"));
}

TEST_F(AppOpenTest, AfterTheAgreePanelTheFirstLoadIsShownAtOnce) {
    // Setting the flag by hand gives a first run the same start as a later one, so the ad is not
    // held.
    PlayerPrefs::SetInt("GDPRConsentAd", 1);
    readyManager();
    ASSERT_TRUE(net().showing());
    EXPECT_EQ(net().showing()->format, AdFormat::AppOpen);
}

TEST_F(AppOpenTest, AnAdOlderThanFourHoursIsNoLongerUsedThoughTheNetworkStillHoldsIt) {
    AdmobAdsManager& m = readyManager();
    ASSERT_TRUE(m.appOpenAd);
    // Works the load time back from the expiry time: an ad that expires at 14410 was loaded at 10.
    const double loadedAt = m.appOpenExpireTime - m.APPOPEN_TIMEOUT;
    EXPECT_EQ(m.APPOPEN_TIMEOUT, 4 * 3600.0);
    // The clock moves by a difference, so the current time is subtracted. For a load at 10 this
    // lands on 14409.5, half a second before the limit.
    AdClock::advance(loadedAt + 4 * 3600.0 - 0.5 - AdClock::now());
    EXPECT_TRUE(m.IsAppOpenAdAvailable());
    // This reaches the limit itself, and an ad exactly four hours old already counts as expired.
    AdClock::advance(0.5);
    EXPECT_TRUE(m.appOpenAd->CanShowAd()) << "the network would still show it";
    EXPECT_FALSE(m.IsAppOpenAdAvailable());

    m.ShowAppOpenAd();
    EXPECT_TRUE(logged("GG >> Admob: AppOpen Ad: No Ad Loaded"));
    EXPECT_FALSE(net().showing());

    m.LoadAppOpenAd();  // the expired ad no longer holds a new load
    EXPECT_EQ(requests(AdFormat::AppOpen), 2);
    settle();
    // The clock runs on while settle waits, so the expiry is compared within two seconds and not
    // exactly.
    EXPECT_NEAR(m.appOpenExpireTime, AdClock::now() + 4 * 3600.0, 2.0) << "a new four hours from its load";
    ASSERT_TRUE(net().showing()) << "the device has loaded one before: shown on load";
    EXPECT_EQ(net().showing()->format, AdFormat::AppOpen);
}
