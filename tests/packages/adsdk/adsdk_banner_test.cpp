// Banner views of the simulated ad network: load, show, hide, move, destroy,
// their callbacks and what the window is told to draw.
#include "engine/platform/Screen.h"
#include "packages/adsdk/AdNetwork.h"
#include "packages/adsdk/BannerView.h"

#include "ad_sim_fixture.h"

using namespace engine;
using namespace packages;

namespace {

// Collects all callbacks of a banner as text in `calls`, so a test can compare both which ones
// came and in what order.
struct BannerTest : AdSimFixture {
    std::vector<std::string> calls;

    // Looked up at each use because the network belongs to the world, and restartGame() replaces
    // the world; a kept reference would then dangle.
    AdNetwork& net() { return world->system<AdNetwork>(); }
    void SetUp() override {
        AdSimFixture::SetUp();
        Screen::reset();
        // Half a second is 30 frames of 1/60 s, which is why the tests run 30 frames for a load,
        // and 31 where the impression is wanted too.
        settings.set("ads.load_latency", 0.5);
        net().initialize([](const InitializationStatus&) {});
        // Moves the network on by hand after initialize, before any test asks for a load.
        net().tick(1);
    }
    // The callbacks keep a pointer to the fixture. The tests hold their views in local variables,
    // so the views are gone before `calls` is.
    std::unique_ptr<BannerView> banner(AdSize size = AdSize::Banner(), AdPosition pos = AdPosition::Top) {
        auto b = std::make_unique<BannerView>("unit-banner", size, pos);
        b->OnBannerAdLoaded = [this] { calls.push_back("loaded"); };
        b->OnBannerAdLoadFailed = [this](const AdError& e) { calls.push_back("failed: " + e.message); };
        b->OnAdImpressionRecorded = [this] { calls.push_back("impression"); };
        b->OnAdClicked = [this] { calls.push_back("clicked"); };
        b->OnAdFullScreenContentOpened = [this] { calls.push_back("opened"); };
        b->OnAdFullScreenContentClosed = [this] { calls.push_back("closed"); };
        b->OnAdPaid = [this](const AdValue& v) {
            // The value is in millionths of the currency unit, so "paid 1200 USD 1" stands for
            // 0.0012 USD; the last number is the precision's enum value.
            calls.push_back(fmt::format("paid {} {} {}", v.valueMicros, v.currencyCode, static_cast<int>(v.precision)));
        };
        return b;
    }
};

}  // namespace

TEST_F(BannerTest, LoadedWhileHiddenThenShownMovedHiddenAndShownAgain) {
    auto b = banner();
    b->LoadAd(AdRequest{});
    b->Hide();  // as the game does right after asking for the load
    // Hiding does not cancel the load: the ad arrives and is kept, but without an impression,
    // since it has not been on the screen.
    frames(30);
    EXPECT_EQ(calls, (std::vector<std::string>{"loaded"}));
    EXPECT_TRUE(b->hasAd());
    EXPECT_TRUE(net().banners().empty()) << "hidden banners are not drawn";

    b->Show();
    b->SetPosition(AdPosition::BottomLeft);
    auto shown = net().banners();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].unitId, "unit-banner");
    EXPECT_EQ(shown[0].position, AdPosition::BottomLeft);
    EXPECT_EQ(shown[0].label, "Test banner 320x50");
    // On a 720 high screen a banner 50 high at the bottom starts at y = 720 - 50 = 670, and the
    // left position puts x at 0.
    EXPECT_EQ(shown[0].rectOn(1280, 720), (AdRect{0, 670, 320, 50}));
    // The impression and its payment are reported by the next frame, not from inside Show().
    frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"loaded", "impression", "paid 1200 USD 1"}));

    b->Hide();
    EXPECT_TRUE(net().banners().empty());
    b->Show();
    frames(1);
    EXPECT_EQ(calls.size(), 3u) << "one impression per loaded ad, however often it is shown";
    EXPECT_EQ(net().banners().size(), 1u);

    b->Destroy();
    EXPECT_TRUE(net().banners().empty());
    b->Show();
    b->LoadAd(AdRequest{});
    // Twice the load time, so a load still accepted after Destroy() would have reported by now.
    frames(60);
    EXPECT_EQ(calls.size(), 3u) << "a destroyed view does nothing more";
}

TEST_F(BannerTest, ANewViewShowsItselfOnceLoaded) {
    auto b = banner();
    b->LoadAd(AdRequest{});
    EXPECT_TRUE(net().banners().empty()) << "nothing to draw before the ad arrives";
    frames(30);
    EXPECT_EQ(net().banners().size(), 1u);
    frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"loaded", "impression", "paid 1200 USD 1"}));
}

TEST_F(BannerTest, AFailedLoadReportsTheMessageAndOnlyTheNewestLoadReports) {
    settings.set("ads.fill.banner", std::string("never"));
    auto b = banner();
    b->LoadAd(AdRequest{});
    frames(30);
    EXPECT_EQ(calls, (std::vector<std::string>{"failed: no fill"}));
    EXPECT_FALSE(b->hasAd());

    calls.clear();
    settings.set("ads.fill.banner", std::string("always"));
    b->LoadAd(AdRequest{});
    // The first load has 20 frames left when the second one replaces it. It would have ended
    // within the 31 frames below, so a single "loaded" proves that it was dropped.
    frames(10);
    b->LoadAd(AdRequest{});
    frames(31);
    EXPECT_EQ(calls, (std::vector<std::string>{"loaded", "impression", "paid 1200 USD 1"}))
        << "the first load was replaced by the second";
}

TEST_F(BannerTest, DestroyingTheViewBeforeItsLoadEndsDropsTheCallbacks) {
    auto b = banner();
    b->LoadAd(AdRequest{});
    // The view goes while its load is still pending, so the network must not call back into it
    // when the time is up.
    b.reset();
    frames(60);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(net().banners().empty());
}

TEST_F(BannerTest, AClickOpensAndClosesTheAdvertisersPage) {
    auto b = banner();
    b->LoadAd(AdRequest{});
    frames(31);
    calls.clear();
    // An id that belongs to no view is refused, and it leaves no callback behind: the list below
    // holds one click.
    EXPECT_FALSE(net().clickBanner(b->id() + 100));
    EXPECT_TRUE(net().clickBanner(b->id()));
    frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"clicked", "opened", "closed"}));
    b->Hide();
    EXPECT_FALSE(net().clickBanner(b->id())) << "a hidden banner cannot be clicked";
}

TEST_F(BannerTest, SizesAndPositionsOnTheScreen) {
    struct Case {
        AdSize size;
        AdPosition position;
        AdRect expected;
    };
    // These are worked out for 1280 x 720. A 300 x 250 rectangle in the center starts at x = (1280
    // - 300) / 2 = 490 and y = (720 - 250) / 2 = 235. An adaptive banner without a width takes the
    // full 1280 and is 90 high, so at the bottom it starts at y = 630; with a width of 400 it is
    // 60 high and starts at x = 440.
    const Case cases[] = {
        {AdSize::Banner(), AdPosition::Top, {480, 0, 320, 50}},
        {AdSize::Banner(), AdPosition::Bottom, {480, 670, 320, 50}},
        {AdSize::Banner(), AdPosition::TopRight, {960, 0, 320, 50}},
        {AdSize::Banner(), AdPosition::BottomRight, {960, 670, 320, 50}},
        {AdSize::MediumRectangle(), AdPosition::Center, {490, 235, 300, 250}},
        {AdSize::MediumRectangle(), AdPosition::TopLeft, {0, 0, 300, 250}},
        {AdSize::AnchoredAdaptive(), AdPosition::Bottom, {0, 630, 1280, 90}},
        {AdSize::AnchoredAdaptive(400), AdPosition::Top, {440, 0, 400, 60}},
        {AdSize::SmartBanner(), AdPosition::Top, {0, 0, 1280, 90}},
        {AdSize(200, 40), AdPosition::BottomLeft, {0, 680, 200, 40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size.describe() + " at " + std::string(adPositionName(c.position)));
        // Filled in by hand, so the placement is tested without a load or a network.
        ShownBanner b;
        b.size = c.size;
        b.position = c.position;
        EXPECT_EQ(b.rectOn(1280, 720), c.expected);
    }

    // Made without the helper, so this view has no callbacks set and also shows that a load works
    // when nobody listens.
    auto custom = std::make_unique<BannerView>("unit-banner", AdSize::Banner(), 10, 20);
    custom->LoadAd(AdRequest{});
    frames(30);
    ASSERT_EQ(net().banners().size(), 1u);
    EXPECT_EQ(net().banners()[0].rectOn(1280, 720), (AdRect{10, 20, 320, 50}));
    custom->SetPosition(AdPosition::Bottom);
    EXPECT_EQ(net().banners()[0].rectOn(1280, 720), (AdRect{480, 670, 320, 50})) << "a named position ends the custom one";
}

TEST_F(BannerTest, AnImpossibleSizeIsAnInvalidRequest) {
    auto b = banner(AdSize(0, 50));
    b->LoadAd(AdRequest{});
    // One frame is enough although the load time is 30: a size with a zero side is refused without
    // waiting out the latency.
    frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"failed: impossible banner size 0x50"}));
}
