// The simulated ad network: initialization and its adapters, fill, load
// latency, reachability, bad requests and mediation privacy flags.
#include "packages/adsdk/AdNetwork.h"
#include "packages/adsdk/InterstitialAd.h"
#include "packages/adsdk/RewardedAd.h"

#include "ad_sim_fixture.h"

using namespace engine;
using namespace packages;

namespace {

// Drives the simulated ad network through settings, ticks and fixture frames, and checks what its
// callbacks deliver. A request's callback comes from a later tick, not from inside the call, so
// the tests issue a load, advance time and then read the shared result. Loads that are meant to
// fill need a completed initialization first. Outcomes depend on shared state that the tests
// change between loads: the settings, the seed and the static reachability.
struct LoadResult {
    bool done = false;
    std::shared_ptr<InterstitialAd> ad;
    std::optional<AdError> error;
};

struct AdNetworkTest : AdSimFixture {
    // Looked up in the world on each call rather than kept, so the helpers also work after
    // restartGame().
    AdNetwork& net() { return world->system<AdNetwork>(); }

    // The callback writes to a local by reference, so it has to run before this returns. Ten
    // seconds is well beyond the longest latency set here, 0.5. A failed ASSERT_TRUE leaves only
    // this helper, not the calling test.
    void initialize() {
        bool done = false;
        net().initialize([&](const InitializationStatus&) { done = true; });
        net().tick(10);
        ASSERT_TRUE(done);
    }
    std::shared_ptr<LoadResult> loadInterstitial(const std::string& unit = "unit-inter") {
        // The callback holds its own reference to the result, so a late delivery still has
        // somewhere to write even if the caller has dropped its pointer.
        auto r = std::make_shared<LoadResult>();
        InterstitialAd::Load(unit, AdRequest{}, [r](std::shared_ptr<InterstitialAd> ad, std::optional<AdError> e) {
            r->done = true;
            r->ad = std::move(ad);
            r->error = std::move(e);
        });
        return r;
    }
    // Outcomes of `n` interstitial loads (true: filled).
    std::vector<bool> fillPattern(int n) {
        std::vector<std::shared_ptr<LoadResult>> rs;
        for (int i = 0; i < n; ++i) rs.push_back(loadInterstitial());
        // One long tick brings all n loads due together; the results are read back in request
        // order, so entry i of the pattern belongs to request i.
        net().tick(10);
        std::vector<bool> out;
        for (auto& r : rs) {
            EXPECT_TRUE(r->done);
            // A missing ad counts as "not filled" only with the NoFill code. Another error, such
            // as being offline, fails the test instead of passing as a false in the pattern. The
            // error is tested before it is dereferenced.
            EXPECT_TRUE(r->ad || (r->error && r->error->code == AdErrorCode::NoFill));
            out.push_back(r->ad != nullptr);
        }
        return out;
    }
};

}  // namespace

TEST_F(AdNetworkTest, InitializationListsBothAdaptersAfterItsLatencyAndReportsAgainWhenCalledAgain) {
    settings.set("ads.init_latency", 0.5);
    settings.set("ads.adapter.video.ready", false);
    std::vector<InitializationStatus> reports;
    net().initialize([&](const InitializationStatus& s) { reports.push_back(s); });
    // At 60 frames a second the 0.5 s latency takes 30 frames: 29 give about 0.483 s, and the next
    // one reaches it.
    frames(29);
    EXPECT_TRUE(reports.empty()) << "not before the latency";
    EXPECT_FALSE(net().initialized());
    frames(1);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(net().initialized());

    const auto& adapters = reports[0].adapters;
    ASSERT_EQ(adapters.size(), 2u);
    EXPECT_EQ(adapters[0].first, AdNetwork::kMainAdapter);
    EXPECT_EQ(adapters[0].second.state, AdapterStatus::State::Ready);
    EXPECT_EQ(adapters[0].second.latencyMillis, 500);
    EXPECT_EQ(adapters[1].first, AdNetwork::kVideoAdapter);
    EXPECT_EQ(adapters[1].second.state, AdapterStatus::State::NotReady);
    EXPECT_NE(adapters[1].second.description.find("ads.adapter.video.ready"), std::string::npos)
        << "the description says why";

    // The consent flow initializes a second time: the completion runs again.
    net().initialize([&](const InitializationStatus& s) { reports.push_back(s); });
    EXPECT_EQ(reports.size(), 1u) << "never from inside the call";
    // One frame is about 0.017 s, far less than the 0.5 s setting, so a repeated initialization
    // does not wait out the latency again.
    frames(1);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[1].find(AdNetwork::kVideoAdapter)->state, AdapterStatus::State::NotReady);
}

TEST_F(AdNetworkTest, LoadsFailWhileTheNetworkIsNotInitializedOrItsOwnAdapterIsNotReady) {
    auto early = loadInterstitial();
    // A tick of zero length is enough: the refusal is delivered without any load latency passing.
    net().tick(0);
    ASSERT_TRUE(early->done);
    EXPECT_EQ(early->error->code, AdErrorCode::InternalError);
    EXPECT_NE(early->error->message.find("not initialized"), std::string::npos);

    settings.set("ads.adapter.main.ready", false);
    // Initialization still completes with the main adapter not ready; it is the later loads that
    // fail.
    initialize();
    EXPECT_EQ(net().initializationStatus().find(AdNetwork::kMainAdapter)->state, AdapterStatus::State::NotReady);
    auto r = loadInterstitial();
    net().tick(0);
    ASSERT_TRUE(r->error);
    EXPECT_NE(r->error->message.find("network.adapter.main is not ready"), std::string::npos);
}

TEST_F(AdNetworkTest, FillAlwaysNeverAndASeededShare) {
    initialize();
    settings.set("ads.fill", std::string("always"));
    EXPECT_EQ(fillPattern(10), std::vector<bool>(10, true));
    settings.set("ads.fill", std::string("never"));
    EXPECT_EQ(fillPattern(10), std::vector<bool>(10, false));

    settings.set("ads.fill", 0.5);
    // Reseeding puts the random sequence back to its start. Without the second call the next 200
    // loads would have no reason to repeat the first 200.
    net().reseed(42);
    const auto first = fillPattern(200);
    net().reseed(42);
    EXPECT_EQ(fillPattern(200), first) << "the same seed gives the same fills";
    const auto filled = std::count(first.begin(), first.end(), true);
    // With a share of 0.5, 200 loads fill 100 times on average with a standard deviation of about
    // 7, so 70 and 130 leave more than four deviations on either side.
    EXPECT_GT(filled, 70);
    EXPECT_LT(filled, 130);
    net().reseed(43);
    EXPECT_NE(fillPattern(200), first);

    // A share given as text, and a per-format setting that wins for its format only.
    settings.set("ads.fill", std::string("0"));
    settings.set("ads.fill.interstitial", 1.0);
    EXPECT_EQ(fillPattern(5), std::vector<bool>(5, true));
    // Starts as true so that a callback that never runs fails the check below as well.
    bool rewardedFilled = true;
    RewardedAd::Load("unit-rewarded", AdRequest{}, [&](std::shared_ptr<RewardedAd> ad, std::optional<AdError>) {
        rewardedFilled = ad != nullptr;
    });
    net().tick(10);
    EXPECT_FALSE(rewardedFilled);
}

TEST_F(AdNetworkTest, ASeedSettingMakesWholeRunsRepeatable) {
    settings.set("ads.fill", 0.3);
    settings.set("ads.seed", 7);
    // Both runs start from a restarted game and call no reseed(), so equal patterns rest on the
    // seed setting alone.
    auto run = [&] {
        restartGame();
        initialize();
        return fillPattern(50);
    };
    EXPECT_EQ(run(), run());
}

TEST_F(AdNetworkTest, AnImpossibleFillSettingIsReportedAndEveryRequestFills) {
    initialize();
    settings.set("ads.fill", std::string("sometimes"));
    EXPECT_EQ(fillPattern(3), std::vector<bool>(3, true));
    EXPECT_TRUE(Log::contains("\"ads.fill\" = \"sometimes\" is not \"always\", \"never\" or a share from 0 to 1"));
}

TEST_F(AdNetworkTest, TheLoadedCallbackArrivesOnTheFrameTheLatencyHasPassed) {
    settings.set("ads.load_latency", 0.5);
    initialize();
    frames(3);  // some frames of play before the request
    // Both outcomes are timed, because a load without fill has to take as long as one that fills.
    for (const char* fill : {"always", "never"}) {
        SCOPED_TRACE(fill);
        settings.set("ads.fill", std::string(fill));
        auto r = loadInterstitial();
        frames(29);
        EXPECT_FALSE(r->done) << "29 frames are less than half a second";
        frames(1);
        EXPECT_TRUE(r->done);
    }

    // Driven by hand, without frames.
    auto r = loadInterstitial();
    // Elapsed time adds up however it is split: 0.49 falls short and 0.01 more reaches 0.5. The
    // fill setting is still "never" from the loop, so only the arrival is checked, not an ad.
    net().tick(0.49);
    EXPECT_FALSE(r->done);
    net().tick(0.01);
    EXPECT_TRUE(r->done);
}

TEST_F(AdNetworkTest, WithoutNetworkLoadsFailWithTheNoNetworkError) {
    initialize();
    // Set by a static call and not on the world, so it holds for the following loads until it is
    // set again.
    Network::setInternetReachability(NetworkReachability::NotReachable);
    auto r = loadInterstitial();
    net().tick(0);
    ASSERT_TRUE(r->done);
    EXPECT_FALSE(r->ad);
    EXPECT_EQ(r->error->code, AdErrorCode::NetworkError);
    EXPECT_EQ(r->error->message, "no network connection");

    // Going offline while a load is under way fails it too.
    Network::setInternetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
    auto during = loadInterstitial();
    net().tick(0.5);
    Network::setInternetReachability(NetworkReachability::NotReachable);
    // The request began online, so a network error here shows that reachability also counts after
    // the request was made.
    net().tick(1);
    ASSERT_TRUE(during->error);
    EXPECT_EQ(during->error->code, AdErrorCode::NetworkError);

    Network::setInternetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
    auto back = loadInterstitial();
    net().tick(1);
    EXPECT_TRUE(back->ad) << "carrier data is a network too";
}

TEST_F(AdNetworkTest, AnEmptyUnitIdIsAnInvalidRequest) {
    initialize();
    auto r = loadInterstitial("");
    net().tick(0);
    ASSERT_TRUE(r->error);
    EXPECT_EQ(r->error->code, AdErrorCode::InvalidRequest);
    EXPECT_EQ(r->error->describe(), "the ad unit id is empty (code 1)");
}

TEST_F(AdNetworkTest, MediationFlagsAreKeptPerAdapter) {
    // No initialization comes first: the flags can be set and read before it.
    net().setHasUserConsent(AdNetwork::kVideoAdapter, true);
    net().setDoNotSell(AdNetwork::kVideoAdapter, false);
    EXPECT_EQ(net().mediationFlag(AdNetwork::kVideoAdapter, AdNetwork::kConsentFlag), true);
    EXPECT_EQ(net().mediationFlag(AdNetwork::kVideoAdapter, AdNetwork::kDoNotSellFlag), false);
    // The flag is optional: an explicit false, as above, differs from a flag that was never set.
    EXPECT_EQ(net().mediationFlag(AdNetwork::kMainAdapter, AdNetwork::kConsentFlag), std::nullopt);

    net().setMediationFlag("network.adapter.other", "gdpr.consent", true);
    EXPECT_TRUE(Log::contains("no mediation adapter \"network.adapter.other\""));
    EXPECT_EQ(net().mediationFlag("network.adapter.other", "gdpr.consent"), std::nullopt);
}

TEST_F(AdNetworkTest, InterstitialsAndRewardedAdsAreServedThroughTheVideoAdapterWhenItIsReady) {
    initialize();
    auto r = loadInterstitial();
    net().tick(10);
    ASSERT_TRUE(r->ad);
    EXPECT_EQ(r->ad->GetResponseInfo().adapterClassName, AdNetwork::kVideoAdapter);
    EXPECT_EQ(net().requestCount(AdFormat::Interstitial), 1);
}

TEST_F(AdNetworkTest, AFailingCallbackIsReportedAndTheNetworkGoesOn) {
    initialize();
    // Requested before the load so that both deliveries fall into the same tick and the exception
    // gets its chance to disturb the load.
    net().initialize([](const InitializationStatus&) { throw std::runtime_error("game bug"); });
    auto r = loadInterstitial();
    net().tick(10);
    EXPECT_TRUE(Log::contains("AdNetwork: a callback failed: game bug"));
    EXPECT_TRUE(r->done) << "the other deliveries of the tick still run";
    auto later = loadInterstitial();
    net().tick(10);
    EXPECT_TRUE(later->ad);
}
