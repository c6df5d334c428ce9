// The gates in front of every load and show of the ad manager: the ad
// network's own adapter ready, the memory gate (more than 1024 MB), the
// network reachable, and for loads the format not already ready or loading.
#include "ads_manager_fixture.h"

#include <functional>

using namespace engine;
using namespace packages;
using namespace game;

namespace {

// The first five values each close or occupy a gate; Memory1025 is the counter-case, one megabyte
// above the limit, where everything must pass. AlreadyReady and AlreadyLoading matter to loads
// alone, so the show tests leave them out.
enum class Gate { NotInitialized, Memory1024, Offline, AlreadyReady, AlreadyLoading, Memory1025 };

const char* gateName(Gate g) {
    switch (g) {
        case Gate::NotInitialized: return "NotInitialized";
        case Gate::Memory1024: return "Memory1024";
        case Gate::Offline: return "Offline";
        case Gate::AlreadyReady: return "AlreadyReady";
        case Gate::AlreadyLoading: return "AlreadyLoading";
        case Gate::Memory1025: return "Memory1025";
    }
    return "?";
}

// One load under test: the format whose requests are counted, the member function to call, and the
// shared status it should leave alone when refused. Three loads share AdFormat::Banner, so a
// request count covers the format and not the single banner.
struct LoadOp {
    const char* name;
    AdFormat format;
    void (AdmobAdsManager::*call)();
    AdLoadingStatus* status;  // null: app-open ads have none
};

// Rows are picked by index, and Range(0, 6) in the instantiation below has to match the number of
// rows. A seventh row would go untested until that range grows.
const LoadOp kLoads[] = {
    {"LoadSmallBanner", AdFormat::Banner, &AdmobAdsManager::LoadSmallBanner, &MediationHandler::smallBannerStatus},
    {"LoadCustomSmallBanner", AdFormat::Banner, &AdmobAdsManager::LoadCustomSmallBanner,
     &MediationHandler::customSmallBannerStatus},
    {"LoadMediumBanner", AdFormat::Banner, &AdmobAdsManager::LoadMediumBanner, &MediationHandler::mediumBannerStatus},
    {"LoadInterstitial", AdFormat::Interstitial, &AdmobAdsManager::LoadInterstitial, &MediationHandler::iAdStatus},
    {"LoadRewardedVideo", AdFormat::Rewarded, &AdmobAdsManager::LoadRewardedVideo, &MediationHandler::rAdStatus},
    {"LoadAppOpenAd", AdFormat::AppOpen, &AdmobAdsManager::LoadAppOpenAd, nullptr},
};

struct LoadGateTest : AdsManagerFixture, ::testing::WithParamInterface<std::tuple<int, Gate>> {};

}  // namespace

// Runs one load behind one gate. The condition is set up first, then the manager is created and
// settled, then the load is called and the format's request count is compared with the count just
// before the call.
TEST_P(LoadGateTest, ARefusedLoadNeverReachesTheNetwork) {
    const LoadOp& op = kLoads[std::get<0>(GetParam())];
    const Gate gate = std::get<1>(GetParam());
    // These conditions come before readyManager(), because initialization issues loads of its own
    // and they must meet the same gate.
    switch (gate) {
        case Gate::NotInitialized: settings.set("ads.adapter.main.ready", false); break;
        // 1024 is the largest size that is still refused; 1025 below is the smallest that passes.
        case Gate::Memory1024: SystemInfo::setSystemMemoryOverride(1024); break;
        case Gate::Offline: Network::setInternetReachability(NetworkReachability::NotReachable); break;
        // Thirty seconds outlasts the three settle() calls of 2 s each, so the loads started
        // earlier are still pending when the tested one is called.
        case Gate::AlreadyLoading: settings.set("ads.load_latency", 30.0); break;
        case Gate::Memory1025:
            SystemInfo::setSystemMemoryOverride(1025);
            settings.set("ads.fill", "never");  // nothing ready, nothing loading
            break;
        // Nothing to set: the fixture's 0.5 s load latency ends well inside the 2 s of settle(),
        // so the first loads are ready by then.
        case Gate::AlreadyReady: break;
    }
    AdmobAdsManager& m = readyManager();
    if (gate == Gate::AlreadyReady || gate == Gate::AlreadyLoading) {
        m.LoadRewardedVideo();  // the one format initialization does not load
        settle();
    }
    // Initialization has already made requests for most formats, so only the difference from this
    // count belongs to the tested call.
    const int before = requests(op.format);
    // A copy, since the status itself is shared and may change during the call. NotLoaded is a
    // filler for app-open ads and is never compared.
    const auto statusBefore = op.status ? *op.status : AdLoadingStatus::NotLoaded;

    (m.*op.call)();
    settle();

    // A request is expected in 7 of the 36 cases: all six loads at 1025 MB, plus LoadAppOpenAd
    // while an earlier one is pending, as it has no status that could hold it back.
    const bool expectRequest = gate == Gate::Memory1025 || (gate == Gate::AlreadyLoading && !op.status);
    EXPECT_EQ(requests(op.format) - before, expectRequest ? 1 : 0)
        << op.name << " behind " << gateName(gate)
        << (op.status ? "" : " (app-open ads have no loading status: a pending load does not hold a new one)");
    // A refused load must leave the status as it found it, for example still loading behind
    // AlreadyLoading. An accepted load may change it, so that case is skipped.
    if (op.status && !expectRequest) {
        EXPECT_EQ(*op.status, statusBefore) << op.name;
    }
    // Totals here, not differences: they count from the start of the world and so include whatever
    // initialization tried to load.
    if (gate == Gate::NotInitialized || gate == Gate::Memory1024 || gate == Gate::Offline) {
        EXPECT_EQ(requests(AdFormat::Banner) + requests(AdFormat::Interstitial) + requests(AdFormat::Rewarded) +
                      requests(AdFormat::AppOpen),
                  0)
            << "initialization's own loads are refused the same way";
    }
}

// Six loads by six gates give 36 tests.
INSTANTIATE_TEST_SUITE_P(EveryLoad, LoadGateTest,
                         ::testing::Combine(::testing::Range(0, 6),
                                            ::testing::Values(Gate::NotInitialized, Gate::Memory1024, Gate::Offline,
                                                              Gate::AlreadyReady, Gate::AlreadyLoading,
                                                              Gate::Memory1025)),
                         [](const auto& p) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names and wants them unique, for example LoadSmallBanner_Offline.
                             // The strings in kLoads and gateName must keep to that.
                             return std::string(kLoads[std::get<0>(p.param)].name) + "_" +
                                    gateName(std::get<1>(p.param));
                         });

namespace {

enum class ShowKind { SmallBanner, CustomBanner, MediumBanner, Interstitial, Rewarded, AppOpen };

const char* showName(ShowKind k) {
    switch (k) {
        case ShowKind::SmallBanner: return "ShowSmallBanner";
        case ShowKind::CustomBanner: return "ShowCustomSmallBanner";
        case ShowKind::MediumBanner: return "ShowMediumBanner";
        case ShowKind::Interstitial: return "ShowInterstitial";
        case ShowKind::Rewarded: return "ShowRewardedVideo";
        case ShowKind::AppOpen: return "ShowAppOpenAd";
    }
    return "?";
}

struct ShowGateTest : AdsManagerFixture, ::testing::WithParamInterface<std::tuple<ShowKind, Gate>> {
    // Banners are shown at Center so that onScreen can check the position too. The reward callback
    // is empty because only visibility is tested here.
    void show(AdmobAdsManager& m, ShowKind k) {
        switch (k) {
            case ShowKind::SmallBanner: m.ShowSmallBanner(AdPosition::Center); break;
            case ShowKind::CustomBanner: m.ShowCustomSmallBanner(AdPosition::Center); break;
            case ShowKind::MediumBanner: m.ShowMediumBanner(AdPosition::Center); break;
            case ShowKind::Interstitial: m.ShowInterstitial(); break;
            case ShowKind::Rewarded: m.ShowRewardedVideo([] {}); break;
            case ShowKind::AppOpen: m.ShowAppOpenAd(); break;
        }
    }
    // Reads the identifiers from the manager's active set, so the comparison follows whichever set
    // the settings chose.
    std::string unitOf(AdmobAdsManager& m, ShowKind k) {
        switch (k) {
            case ShowKind::SmallBanner: return m.ADMOB_ID.ADMOB_BANNER_AD_ID;
            case ShowKind::CustomBanner: return m.ADMOB_ID.ADMOB_CUSTOM_BANNER_AD_ID;
            case ShowKind::MediumBanner: return m.ADMOB_ID.ADMOB_MEDIUMBANNER_AD_ID;
            case ShowKind::Interstitial: return m.ADMOB_ID.ADMOB_INTERTITIAL_AD_ID;
            case ShowKind::Rewarded: return m.ADMOB_ID.ADMOB_REWARDED_AD_ID;
            case ShowKind::AppOpen: return m.ADMOB_ID.ADMOB_AppOpen_AD_ID;
        }
        return "";
    }
    // A full-screen ad is looked at first: while one is showing, it alone decides the answer and
    // banners are ignored. Otherwise the first banner with the right unit counts, and only if it
    // stands at Center.
    bool onScreen(AdmobAdsManager& m, ShowKind k) {
        const std::string unit = unitOf(m, k);
        if (auto s = net().showing()) return s->unitId == unit;
        for (const auto& b : net().banners())
            if (b.unitId == unit) return b.position == AdPosition::Center;
        return false;
    }
};

}  // namespace

// Shows one ad kind behind one gate. Every case but NotInitialized first gets its ads loaded, so a
// missing ad is not what keeps an offline show off the screen.
TEST_P(ShowGateTest, AShowBehindAGateShowsNothing) {
    const ShowKind kind = std::get<0>(GetParam());
    const Gate gate = std::get<1>(GetParam());
    // The memory gate is set when the manager is created, so the override has to come before
    // either branch creates one.
    if (gate == Gate::Memory1024) SystemInfo::setSystemMemoryOverride(1024);
    if (gate == Gate::Memory1025) SystemInfo::setSystemMemoryOverride(1025);

    AdmobAdsManager* m = nullptr;
    if (gate == Gate::NotInitialized) {
        // Called before initialization has finished: nothing now, nothing later.
        m = &addManager();
        // No frame has run yet. Settling afterwards lets initialization and its loads finish,
        // which would bring up a show that had been queued instead of dropped.
        show(*m, kind);
        settle();
    } else {
        m = &readyManager();
        // Initialization loads no rewarded ad, so without this call the rewarded show would have
        // nothing to display even with every gate open.
        m->LoadRewardedVideo();
        settle();
        // Cut only after the loads have finished; earlier, the loads themselves would be refused
        // and the show's own gate would not be tested.
        if (gate == Gate::Offline) Network::setInternetReachability(NetworkReachability::NotReachable);
        show(*m, kind);
        frames(2);
    }

    // An interstitial that is already loaded still shows offline, unlike the other five kinds.
    // With the six shows at 1025 MB that makes 7 visible results out of 24.
    const bool expectShown = gate == Gate::Memory1025 || (gate == Gate::Offline && kind == ShowKind::Interstitial);
    EXPECT_EQ(onScreen(*m, kind), expectShown) << showName(kind) << " behind " << gateName(gate);
    if (gate == Gate::NotInitialized) {
        EXPECT_FALSE(net().showing());
        EXPECT_TRUE(net().banners().empty()) << "the banners initialization loaded stay hidden";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryShow, ShowGateTest,
                         ::testing::Combine(::testing::Values(ShowKind::SmallBanner, ShowKind::CustomBanner,
                                                              ShowKind::MediumBanner, ShowKind::Interstitial,
                                                              ShowKind::Rewarded, ShowKind::AppOpen),
                                            ::testing::Values(Gate::NotInitialized, Gate::Memory1024, Gate::Offline,
                                                              Gate::Memory1025)),
                         [](const auto& p) {
                             return std::string(showName(std::get<0>(p.param))) + "_" +
                                    gateName(std::get<1>(p.param));
                         });

namespace {
struct MemoryGateTest : AdsManagerFixture {};
}  // namespace

// Creates a manager on each side of the limit and checks the stored status, the log line and the
// readiness that follows from them.
TEST_F(MemoryGateTest, TheGateIsSetOnCreationWithItsLine) {
    struct Case {
        int megabytes;
        AdType status;
        const char* line;
    };
    const Case cases[] = {
        {1024, AdType::NoAds, "GG >> System Memory is less than or equal to 1024, Not Showing Ads"},
        {1025, AdType::Ads, "GG >> System Memory is greater than 1024, Showing Ads"},
    };
    for (const Case& c : cases) {
        // Each size needs a new world and reset statics; a manager left from the previous case
        // would still be the surviving instance.
        restartGame();
        Log::clear();
        SystemInfo::setSystemMemoryOverride(c.megabytes);
        AdmobAdsManager& m = readyManager();
        EXPECT_EQ(MediationHandler::adsStatus, c.status) << c.megabytes;
        EXPECT_EQ(linesEqualTo(c.line), 1) << c.megabytes;
        EXPECT_TRUE(m.isAdmobInitialized) << "the network initializes all the same";
        // At 1024 MB the network is initialized but the loads it starts are refused, so readiness
        // follows the memory status and not isAdmobInitialized.
        EXPECT_EQ(m.IsSmallBannerReady(), c.status == AdType::Ads);
        EXPECT_EQ(m.IsInterstitialAdReady(), c.status == AdType::Ads);
    }
}

TEST_F(MemoryGateTest, ReadinessIsFalseUntilTheNetworksOwnAdapterReports) {
    AdmobAdsManager& m = addManager();
    // One frame starts initialization, and the fixture's 0.1 s latency keeps it from finishing.
    frames(1);
    EXPECT_FALSE(m.isAdmobInitialized);
    EXPECT_FALSE(m.IsSmallBannerReady() || m.IsCustomSmallBannerReady() || m.IsMediumBannerReady() ||
                 m.IsInterstitialAdReady() || m.IsRewardedAdReady() || m.IsAppOpenAdAvailable());
    EXPECT_EQ(net().pendingCount(), 1u) << "only the initialization is under way";
}
