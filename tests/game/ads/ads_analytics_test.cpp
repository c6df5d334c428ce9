// Analytics events of the ad subsystem: the ad event list and its hook,
// CustomAnalytics and the GAnalytics object with its button operations.
#include "ads_manager_fixture.h"

#include "game/ads/AdmobGA_Helper.h"
#include "game/ads/AdmobGAEvents.h"
#include "game/ads/GAnalytics.h"

#include <set>

using namespace engine;
using namespace packages;
using namespace game;

namespace {

// Checks the fixed table of ad events with the hook that receives them, and the GAnalytics
// component whose operations are called by name. Results are read from the log and from the
// analytics record that the base fixture supplies. GAnalytics::Instance is static and would
// outlive a test's world, so the fixture resets it on both sides of each test, after the base
// class has done its own part.
struct AnalyticsTest : AdsManagerFixture {
    void SetUp() override {
        AdsManagerFixture::SetUp();
        GAnalytics::Instance.reset();
    }
    void TearDown() override {
        AdsManagerFixture::TearDown();
        GAnalytics::Instance.reset();
    }
};

}  // namespace

TEST_F(AnalyticsTest, TheAdEventListHoldsItsValuesInOrder) {
    EXPECT_EQ(kAdmobGAEventCount, 175u);
    // These pairs pin both the number and the exact spelling, odd ones included, because the
    // lookup is checked in both directions. An entry inserted early in the list would shift the
    // later numbers and fail here.
    const std::pair<int, const char*> fixed[] = {
        {0, "Initializing"},          {1, "Initialized"},     {87, "AdaptersInitialized"},
        {88, "AdaptersNotInitialized"}, {167, "InterstialOffline"}, {174, "ShowApp_Open_LowEcpm"},
        {60, "InterstitialAdNoInventorylow"}, {166, "SmallBannerOflline"}, {168, "RewardOFline"},
    };
    for (const auto& [n, name] : fixed) {
        EXPECT_EQ(admobGAEventName(static_cast<AdmobGAEvents>(n)), name) << n;
        EXPECT_EQ(admobGAEventByName(name), static_cast<AdmobGAEvents>(n)) << name;
    }
    // A set drops duplicates, so its size reaches 175 only if no two events share a name.
    std::set<std::string_view> names;
    for (std::size_t i = 0; i < kAdmobGAEventCount; ++i) names.insert(admobGAEventName(static_cast<AdmobGAEvents>(i)));
    EXPECT_EQ(names.size(), kAdmobGAEventCount) << "every name once";
    // The last event is 174, so 175 is the first number past the end and must give an empty name.
    EXPECT_EQ(admobGAEventName(static_cast<AdmobGAEvents>(175)), "");
}

TEST_F(AnalyticsTest, TheHookLeavesNoTraceButForTheOfflineInterstitial) {
    for (std::size_t i = 0; i < kAdmobGAEventCount; ++i) {
        const auto e = static_cast<AdmobGAEvents>(i);
        // This one event does write a line, so it is left out here and checked alone once the log
        // is known to be empty.
        if (e == AdmobGAEvents::InterstialOffline) continue;
        AdmobGA_Helper::GA_Log(e);
    }
    AdmobGA_Helper::LogGAEvent("anything");
    EXPECT_TRUE(Log::lines().empty());
    EXPECT_EQ(analytics.total(), 0u);

    AdmobGA_Helper::GA_Log(AdmobGAEvents::InterstialOffline);
    EXPECT_EQ(Log::lines(), (std::vector<std::string>{"GG >> Admob_iad_ShowCall_Offline"}));
    EXPECT_EQ(analytics.total(), 0u);
}

TEST_F(AnalyticsTest, EveryCopySurvivesLoadsAndTheFirstIsInstance) {
    GameObject& a = world->createObject("AnalyticsA");
    auto* first = a.AddComponent<GAnalytics>();
    GameObject& b = world->createObject("AnalyticsB");
    b.AddComponent<GAnalytics>();
    // The second copy does not take Instance over, though its object is kept across loads as well.
    EXPECT_EQ(GAnalytics::Instance.get(), first);
    EXPECT_TRUE(a.survivesLoads());
    EXPECT_TRUE(b.survivesLoads());
}

TEST_F(AnalyticsTest, ButtonOperationsLogTheirEventsByName) {
    GameObject& go = world->createObject("Analytics");
    auto* ga = go.AddComponent<GAnalytics>();
    const std::pair<const char*, const char*> ops[] = {
        {"OpenGarageEventLog", "OpenGarage"},
        {"OpenShopEventLog", "OpenShop"},
        {"PauseEventLog", "GamePaused"},
        {"BackToMenuFromMissionResultEventLog", "BackToMenuFromMission"},
        {"NextFromMissionResultEventLog", "NextMissionFromGameOver"},
    };
    // Filled in call order, so the single comparison at the end also catches a swapped, missing or
    // extra event.
    std::vector<std::string> expected;
    for (const auto& [op, event] : ops) {
        EXPECT_TRUE(ga->callOperation(op)) << op;
        expected.push_back(event);
    }
    // Here the argument itself becomes the event name.
    EXPECT_TRUE(ga->callOperation("LogEvent", "Current_Mode__Level_3"));
    expected.push_back("Current_Mode__Level_3");
    EXPECT_EQ(eventNames(), expected);
}
