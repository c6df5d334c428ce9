// The ad manager's three banners: a show before any request, hiding and
// showing again, failed loads, the custom banner's own lines and its
// independence from the small banner.
#include "ads_manager_fixture.h"

using namespace engine;
using namespace packages;
using namespace game;

namespace {

// Runs one set of checks over three banners through a table of member pointers, then checks what
// is particular to single banners. A row gives the calls, the unit id and the log lines of one
// banner, and BannerTest picks its row by an integer parameter. The tests call the manager, let
// simulated time pass with settle or frames, and then compare the test network's visible banners,
// the number of requests and the log. Requests are counted for the banner format as a whole, not
// for each banner.
struct BannerCase {
    const char* name;
    void (AdmobAdsManager::*show)(AdPosition);
    void (AdmobAdsManager::*hide)();
    bool (AdmobAdsManager::*ready)();
    std::string AdmobId::*unit;
    const char* noViewLine;
    const char* hideLine;
};

// The custom banner shares the small banner's line for a missing view but has a hide line of its
// own. The position of a row is the test parameter, so a new row also needs a wider range where
// the suite is instantiated.
const BannerCase kBanners[] = {
    {"SmallBanner", &AdmobAdsManager::ShowSmallBanner, &AdmobAdsManager::HideSmallBannerEvent,
     &AdmobAdsManager::IsSmallBannerReady, &AdmobId::ADMOB_BANNER_AD_ID, "GG >> Admob:smallBanner: No Ad Loaded",
     "GG >> Admob:smallBanner:Hide"},
    {"CustomSmallBanner", &AdmobAdsManager::ShowCustomSmallBanner, &AdmobAdsManager::HideCustomSmallBannerEvent,
     &AdmobAdsManager::IsCustomSmallBannerReady, &AdmobId::ADMOB_CUSTOM_BANNER_AD_ID,
     "GG >> Admob:smallBanner: No Ad Loaded", "GG >> Admob:CustomSmallBanner:Hide"},
    {"MediumBanner", &AdmobAdsManager::ShowMediumBanner, &AdmobAdsManager::HideMediumBannerEvent,
     &AdmobAdsManager::IsMediumBannerReady, &AdmobId::ADMOB_MEDIUMBANNER_AD_ID,
     "GG >> Admob: MediumBanner: No Ad Loaded", "GG >> Admob:mediumbanner:Hide"},
};

struct BannerTest : AdsManagerFixture, ::testing::WithParamInterface<int> {
    const BannerCase& c() const { return kBanners[GetParam()]; }
    // Finds the banner by the unit id that the row selects from the manager's ids, and returns a
    // copy. If two banners had the same unit id, the first in the network's list would be returned
    // for both.
    std::optional<ShownBanner> shown(AdmobAdsManager& m) {
        for (const auto& b : net().banners())
            if (b.unitId == m.ADMOB_ID.*c().unit) return b;
        return std::nullopt;
    }
    // Initialized while offline, so initialization requested no banner.
    AdmobAdsManager& managerWithNoBannerRequested() {
        // The network must be gone before the manager starts and back before it is returned;
        // otherwise initialization would load the banners, or the show under test would be
        // refused.
        Network::setInternetReachability(NetworkReachability::NotReachable);
        AdmobAdsManager& m = readyManager();
        EXPECT_TRUE(m.isAdmobInitialized);
        Network::setInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
        return m;
    }
};

}  // namespace

TEST_P(BannerTest, AShowBeforeAnyRequestLoadsAndShowsNothingTheSecondShowsAtItsPosition) {
    AdmobAdsManager& m = managerWithNoBannerRequested();
    EXPECT_EQ(requests(AdFormat::Banner), 0);

    (m.*c().show)(AdPosition::Top);
    EXPECT_TRUE(logged(c().noViewLine));
    // The show itself made this request, as the count was 0 just before it.
    EXPECT_EQ(requests(AdFormat::Banner), 1);
    settle();
    EXPECT_TRUE((m.*c().ready)());
    EXPECT_FALSE(shown(m)) << "loaded, but the first show shows nothing";

    (m.*c().show)(AdPosition::BottomRight);
    frames(1);
    auto b = shown(m);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->position, AdPosition::BottomRight) << "at the second call's position";
    // Still one request: the second show used the banner that the first one had loaded.
    EXPECT_EQ(requests(AdFormat::Banner), 1);
}

TEST_P(BannerTest, HidingKeepsTheBannerLoadedAndAShowBringsItBackWhereAsked) {
    AdmobAdsManager& m = managerWithNoBannerRequested();
    (m.*c().hide)();
    EXPECT_FALSE(logged(c().hideLine)) << "hiding a banner that was never loaded does nothing";

    // All three are loaded whichever banner is being tested, which is why the request count at the
    // end is 3.
    m.LoadSmallBanner();
    m.LoadCustomSmallBanner();
    m.LoadMediumBanner();
    settle();
    (m.*c().show)(AdPosition::Top);
    frames(1);
    ASSERT_TRUE(shown(m));
    (m.*c().hide)();
    EXPECT_TRUE(logged(c().hideLine));
    EXPECT_FALSE(shown(m));
    EXPECT_TRUE((m.*c().ready)());
    (m.*c().show)(AdPosition::Center);
    // No frame runs between the show and this check, so a loaded banner has to come back within
    // the call itself.
    ASSERT_TRUE(shown(m));
    EXPECT_EQ(shown(m)->position, AdPosition::Center);
    EXPECT_EQ(requests(AdFormat::Banner), 3) << "no banner is loaded again while ready";
}

TEST_P(BannerTest, AFailedLoadClearsReadinessAndAShowDoesNotRetryIt) {
    // Set before the manager exists, so that the loads made by its initialization are the ones
    // that fail.
    settings.set("ads.fill.banner", "never");
    AdmobAdsManager& m = readyManager();
    EXPECT_FALSE((m.*c().ready)());
    // Initialization has already asked for banners, so the check compares with this count instead
    // of with 0.
    const int asked = requests(AdFormat::Banner);
    (m.*c().show)(AdPosition::Top);
    settle();
    EXPECT_EQ(requests(AdFormat::Banner), asked) << "a show never retries a failed banner";
    EXPECT_FALSE(shown(m));

    settings.set("ads.fill.banner", "always");
    // The new setting alone brings nothing back, and a show does not retry, so the loads are
    // called directly.
    m.LoadSmallBanner();
    m.LoadCustomSmallBanner();
    m.LoadMediumBanner();
    settle();
    EXPECT_TRUE((m.*c().ready)()) << "the next load that passes the gates loads again";
}

// The names come from the table and become part of the test names, so they must be unique and free
// of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(EachBanner, BannerTest, ::testing::Range(0, 3),
                         [](const auto& p) { return std::string(kBanners[p.param].name); });

namespace {
struct BannerLinesTest : AdsManagerFixture {};
}  // namespace

TEST_F(BannerLinesTest, TheSmallBannersWholeRoundIsLogged) {
    AdmobAdsManager& m = readyManager();
    m.ShowSmallBanner(AdPosition::Bottom);
    frames(2);
    const int from = lineIndex("GG >> Admob:smallBanner:LoadRequest");
    ASSERT_GE(from, 0);
    int at = from;
    // Each search starts from where the last line was found, so the lines must appear in this
    // order and not merely be present.
    for (const char* line : {"GG >> Admob:smallBanner:Loaded.", "GG >> Admob:smallBanner:ShowCall",
                             "GG >> Admob:smallBanner:Hide Previous", "GG >> Admob:smallBanner:WillDisplay",
                             "GG >> Admob:smallBanner:Displayed",
                             "GG >> Admob:smallBanner:Displayed recorded an impression",
                             "Banner ad received a paid event. (currency: USD, value: 1200"}) {
        at = lineIndex(line, at);
        EXPECT_GE(at, 0) << line;
        // After a miss the index is negative and gives the next search no place to start.
        if (at < 0) return;
    }
    // Checked first because the click takes the id from element 0.
    ASSERT_EQ(net().banners().size(), 1u);
    ASSERT_TRUE(net().clickBanner(net().banners()[0].id));
    frames(1);
    for (const char* line : {"GG >> Admob:smallBanner : Click.", "GG >> Admob:smallBanner : Opening.",
                             "GG >> Admob:smallBanner : Closed."})
        EXPECT_TRUE(logged(line)) << line;

    m.DestroyBannerAd();
    EXPECT_TRUE(logged("GG >> Admob:smallBanner : Destroyed"));
    EXPECT_FALSE(m.banner);
    EXPECT_TRUE(m.IsSmallBannerReady()) << "destroying changes neither status nor readiness";
    EXPECT_EQ(MediationHandler::smallBannerStatus, AdLoadingStatus::Loaded);
}

TEST_F(BannerLinesTest, TheCustomBannerLoadsIndependentlyAndSaysWhenItReturns) {
    // Starting offline makes initialization's own call to the custom load fail at the network
    // check, so its first line appears without a request.
    Network::setInternetReachability(NetworkReachability::NotReachable);
    AdmobAdsManager& m = readyManager();
    EXPECT_EQ(linesEqualTo("LoadCustomSmallBanner Called"), 1);
    EXPECT_EQ(linesEqualTo("LoadCustomSmallBanner Call returned"), 0) << "refused for the network: no line";

    Network::setInternetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
    // The long latency keeps both loads in progress for the rest of the test, so Loading can be
    // observed without a race against completion.
    settings.set("ads.load_latency", 30.0);
    m.LoadSmallBanner();
    ASSERT_EQ(MediationHandler::smallBannerStatus, AdLoadingStatus::Loading);
    m.LoadCustomSmallBanner();
    EXPECT_EQ(MediationHandler::customSmallBannerStatus, AdLoadingStatus::Loading)
        << "the small banner loading does not hold the custom one";
    EXPECT_EQ(requests(AdFormat::Banner), 2);
    EXPECT_EQ(linesEqualTo("GG >> Admob:smallBanner:LoadRequest"), 2) << "both ask with the small banner's line";

    // This call meets a load of the same banner that is still in progress. That is the refusal
    // which logs a line, and the request count stays at 2.
    m.LoadCustomSmallBanner();
    EXPECT_EQ(linesEqualTo("LoadCustomSmallBanner Call returned"), 1);
    EXPECT_EQ(requests(AdFormat::Banner), 2);
}

TEST_F(BannerLinesTest, BannersAreMadeWithTheirSizesAndPositions) {
    GameObject& go = world->createObject("AdsManager");
    // The object is inactive while the sizes and the position are set, because activation starts
    // the manager and the banners are made from these fields.
    go.SetActive(false);
    auto* m = go.AddComponent<AdmobAdsManager>();
    m->bannerSizeSetting = AdmobAdsManager::BannerSize::Adaptive;
    m->customBannerSizeSetting = AdmobAdsManager::BannerSize::LeaderBoard;
    m->bannerPos = AdPosition::Bottom;
    go.SetActive(true);
    settle();
    // The pointers are tested together here because each one is dereferenced below.
    ASSERT_TRUE(m->banner && m->customBanner && m->mediumbanner);
    EXPECT_EQ(m->banner->size(), AdSize::AnchoredAdaptive());
    EXPECT_EQ(m->banner->position(), AdPosition::Bottom);
    EXPECT_EQ(m->customBanner->size(), AdSize::Leaderboard());
    EXPECT_EQ(m->customBanner->position(), AdPosition::Bottom);
    // Nothing above sets a size or corner for the medium banner, so these two values are the
    // manager's own.
    EXPECT_EQ(m->mediumbanner->size(), AdSize::MediumRectangle());
    EXPECT_EQ(m->mediumbanner->position(), AdPosition::BottomLeft);
    EXPECT_FALSE(m->banner->visible()) << "a new banner is hidden until shown";
}
