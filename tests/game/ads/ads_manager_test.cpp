// The ad manager's life: initialization and its adapter walk, the single
// surviving instance (also from the shipped template across a scene load),
// the unit identifiers from the settings and bad values set in a scene.
#include "ads_manager_fixture.h"

#include "engine/io/SceneFile.h"
#include "game/ads/AdUnitSettings.h"
#include "game/ads/GAnalytics.h"
#include "packages/settings/Settings.h"

using namespace engine;
using namespace packages;
using namespace game;

namespace {
struct ManagerTest : AdsManagerFixture {};
}  // namespace

TEST_F(ManagerTest, TheAdapterWalkWithTheVideoAdapterNotReady) {
    // Set before the manager exists, because the adapters' states are read during initialization.
    settings.set("ads.adapter.video.ready", false);
    AdmobAdsManager& m = readyManager();
    // The description is taken from the network's own status, so the expected log line follows the
    // simulator's wording. The lookup relies on the video adapter being listed even when it is not
    // ready.
    const std::string desc = net().initializationStatus().find(AdNetwork::kVideoAdapter)->description;
    EXPECT_TRUE(logged("GG >> Admob:Initialized"));
    EXPECT_TRUE(logged("GG >> Adapter: " + desc + " not ready.Name=" + AdNetwork::kVideoAdapter));
    EXPECT_TRUE(logged(std::string("GG >> Adapter: ") + AdNetwork::kMainAdapter + " is initialized."));
    EXPECT_TRUE(logged("GG >> Admob consent is send"));
    // All three flags follow the main adapter; the video adapter being down does not hold them
    // back.
    EXPECT_TRUE(m.isAdmobInitialized && m.isAdmobBannerInitialized && m.isAdmobCustomBannerInitialized);
    EXPECT_FALSE(net().mediationFlag(AdNetwork::kVideoAdapter, AdNetwork::kConsentFlag))
        << "no consent sent to an adapter that is not ready";
    // The loads initialization issues, in order.
    EXPECT_TRUE(m.IsSmallBannerReady() && m.IsCustomSmallBannerReady() && m.IsMediumBannerReady());
    EXPECT_TRUE(m.IsInterstitialAdReady() && m.IsAppOpenAdAvailable());
    EXPECT_FALSE(m.IsRewardedAdReady()) << "rewarded ads are loaded on request only";
    // The whole list is compared, so an extra event or another order fails too. Only the
    // interstitial's load and its arrival are recorded.
    EXPECT_EQ(eventNames(), (std::vector<std::string>{"LoadInter_1", "LoadedInter_1"}))
        << "the initialization hook events reach no analytics";
}

// Two starts in one test: first with both adapters ready, then with the main one down and the
// video one left as it was.
TEST_F(ManagerTest, TheVideoAdapterGetsConsentAndAMainAdapterNotReadyLeavesEverythingOff) {
    AdmobAdsManager& ready = readyManager();
    EXPECT_EQ(net().mediationFlag(AdNetwork::kVideoAdapter, AdNetwork::kConsentFlag), true);
    EXPECT_TRUE(ready.isAdmobInitialized);

    // This replaces the world that owns the first manager, so the reference called ready must not
    // be used from here on.
    restartGame();
    settings.set("ads.adapter.main.ready", false);
    AdmobAdsManager& m = readyManager();
    // Searches for part of a line, since the adapter's description stands in front of this text.
    EXPECT_TRUE(Log::contains(std::string(" not ready.Name=") + AdNetwork::kMainAdapter));
    // The line depends on the main adapter: it is logged in the test above with the video adapter
    // down, and is absent here with the main one down.
    EXPECT_FALSE(logged("GG >> Admob consent is send"));
    EXPECT_FALSE(m.isAdmobInitialized || m.isAdmobBannerInitialized || m.isAdmobCustomBannerInitialized);
    // Rewarded requests are left out of the sum because initialization never makes any.
    EXPECT_EQ(requests(AdFormat::Banner) + requests(AdFormat::Interstitial) + requests(AdFormat::AppOpen), 0);
}

// Calls initAdmob a second time on a settled manager and expects no new request for any format
// that initialization loads.
TEST_F(ManagerTest, InitializingAgainLoadsOnlyWhatIsNeitherReadyNorLoading) {
    AdmobAdsManager& m = readyManager();
    const int banners = requests(AdFormat::Banner);
    const int inters = requests(AdFormat::Interstitial);
    const int opens = requests(AdFormat::AppOpen);
    m.initAdmob();  // the consent flow once ads may be requested
    settle();
    // Two lines prove that initialization really ran again, so the unchanged counts below come
    // from the checks inside the loads.
    EXPECT_EQ(linesEqualTo("GG >> Admob:Initialized"), 2);
    EXPECT_EQ(requests(AdFormat::Banner), banners);
    EXPECT_EQ(requests(AdFormat::Interstitial), inters);
    // The app-open ad is held back because it is ready after settling. It has no loading status,
    // so a second initialization during its load could request it again.
    EXPECT_EQ(requests(AdFormat::AppOpen), opens);
}

TEST_F(ManagerTest, ASecondManagerDestroysItsOwnObjectAndDoesNotStartTheNetwork) {
    AdmobAdsManager& first = addManager("First");
    first.TimeCount = true;
    GameObject& secondObject = world->createObject("Second");
    secondObject.AddComponent<AdmobAdsManager>();
    // The handle turns false once its object is destroyed. It must be taken before settle(), after
    // which the plain reference to the object may no longer be used.
    Handle<GameObject> second(&secondObject);
    settle();
    EXPECT_FALSE(second) << "the later manager removed its own object";
    EXPECT_EQ(AdmobAdsManager::Instance.get(), &first);
    EXPECT_TRUE(first.gameObject().survivesLoads());
    // One initialization but two memory lines: the later manager gets through its creation step
    // and is removed before it starts the network.
    EXPECT_EQ(linesEqualTo("GG >> Admob:Initialized"), 1);
    EXPECT_EQ(linesEqualTo("GG >> System Memory is greater than 1024, Showing Ads"), 2)
        << "the later one still sets the memory gate on creation";
    EXPECT_EQ(Screen::sleepTimeout(), SleepTimeout::NeverSleep);
}

// Loads the same scene twice. The first manager must come through the second load with its state,
// while the rest of the scene is replaced.
TEST_F(ManagerTest, TheTemplatesFirstCopySurvivesASceneLoadAndTheCopyInTheNextSceneGoes) {
    // The plain Screen object has no part in the ads; finding it at the end shows that the second
    // scene's other content did arrive.
    const std::string scene = R"({"objects": [{"template": "AdmobAdsManager"}, {"name": "Screen"}]})";
    // ASSERT_TRUE leaves only the function it stands in, so this lambda must return void, and a
    // failed load does not end the test by itself.
    auto load = [&](World& w) {
        SceneFileLoader loader(w);
        LoadReport report = loader.loadSceneText(scene, "test scene");
        ASSERT_TRUE(report.ok) << report.text();
        // The new objects are loaded before the old scene is unloaded, and only the commit brings
        // them in; unloading therefore does not take them along.
        w.unloadScene();
        w.commitStaged();
    };
    load(*world);
    settle();
    AdmobAdsManager* first = AdmobAdsManager::Instance.get();
    ASSERT_TRUE(first);
    ASSERT_TRUE(GAnalytics::Instance);
    EXPECT_TRUE(first->enableTestAds);
    ASSERT_TRUE(first->LoadingForRewardPanal) << "the template's rewarded loading panel";
    EXPECT_EQ(first->LoadingForRewardPanal->transform().parent(), &first->transform())
        << "a child of the manager, so it lives on with it";
    EXPECT_EQ(first->ADMOB_ID, simulatorTestIds());
    // The manager must be reachable both through its base type and by that type's name as a
    // string, with the same object coming back each time.
    EXPECT_EQ(world->findObjectOfType<MediationHandler>(), first) << "found as the ad service";
    EXPECT_EQ(first->gameObject().GetComponent("MediationHandler"), first) << "wired as the ad service by type name";
    // One instance field and one static are marked. Statics outlive a change of manager anyway, so
    // TimeCount is the one that shows the same object carried on.
    first->TimeCount = true;
    AdmobAdsManager::forGetCoins = true;

    // This load goes through the world's request queue and does not call commitStaged itself,
    // unlike the direct load above. The checks wait for settle().
    world->requestLoad([&](World& w) {
        SceneFileLoader loader(w);
        LoadReport report = loader.loadSceneText(scene, "test scene");
        ASSERT_TRUE(report.ok) << report.text();
        w.unloadScene();
    });
    settle();
    const auto managers = world->findObjectsOfType<AdmobAdsManager>(true);
    ASSERT_EQ(managers.size(), 1u) << "the next scene's copy removed itself";
    EXPECT_EQ(managers[0], first);
    EXPECT_EQ(AdmobAdsManager::Instance.get(), first);
    EXPECT_TRUE(first->TimeCount) << "the level-timer flag carries over loads";
    EXPECT_TRUE(AdmobAdsManager::forGetCoins);
    EXPECT_EQ(world->findObjectsOfType<GAnalytics>(true).size(), 1u);
    EXPECT_NE(world->find("Screen"), nullptr);
}

TEST_F(ManagerTest, UnitIdentifiersAndTheChoiceOfSetComeFromTheSettings) {
    // Each case combines settings with scene values: sceneTestAds goes to enableTestAds, and
    // sceneRealBanner to the real set's banner identifier.
    struct Case {
        const char* label;
        std::vector<std::pair<std::string, Settings::Value>> set;
        bool sceneTestAds;
        std::string sceneRealBanner;
        std::string expectBanner;
        std::string expectInterstitial;
    };
    // An identifier from the settings wins over the scene's, and an empty one falls back to the
    // test identifier. In the fourth case ads.test_ids = false overrides the scene's true: the
    // banner is real-banner, while the unnamed interstitial stays sim-test-interstitial.
    const std::vector<Case> cases = {
        {"shipped defaults", {}, true, "", "sim-test-banner", "sim-test-interstitial"},
        {"real set without settings falls back to test ids", {}, false, "", "sim-test-banner",
         "sim-test-interstitial"},
        {"the scene's real id where the settings say nothing", {}, false, "scene-banner", "scene-banner",
         "sim-test-interstitial"},
        {"settings choose the real set and name its ids",
         {{"ads.test_ids", false}, {"ads.ids.real.banner", std::string("real-banner")}},
         true, "scene-banner", "real-banner", "sim-test-interstitial"},
        {"settings name a test id",
         {{"ads.ids.test.interstitial", std::string("my-test-inter")}}, true, "", "sim-test-banner",
         "my-test-inter"},
    };
    for (const Case& c : cases) {
        restartGame();
        // Removes the identifier keys and the choice of set, so a case sees only what it sets
        // itself and nothing from the case before. rfind with position 0 tests for the prefix.
        for (const auto& k : settings.keys())
            if (k.rfind("ads.ids.", 0) == 0 || k == "ads.test_ids") settings.erase(k);
        for (const auto& [key, value] : c.set) settings.set(key, value);
        GameObject& go = world->createObject("AdsManager");
        // Components on an inactive object wait with their creation step, which leaves time to
        // fill in the scene values as a loaded scene would. Activation then reads them.
        go.SetActive(false);
        auto* m = go.AddComponent<AdmobAdsManager>();
        m->enableTestAds = c.sceneTestAds;
        m->AndroidAdmob_ID.ADMOB_BANNER_AD_ID = c.sceneRealBanner;
        go.SetActive(true);
        settle();
        EXPECT_EQ(m->ADMOB_ID.ADMOB_BANNER_AD_ID, c.expectBanner) << c.label;
        EXPECT_EQ(m->ADMOB_ID.ADMOB_INTERTITIAL_AD_ID, c.expectInterstitial) << c.label;
        // The banner object must exist before its unit identifier can be read on the next line.
        ASSERT_TRUE(m->banner) << c.label;
        EXPECT_EQ(m->banner->unitId(), c.expectBanner) << c.label << ": the identifier reaches the network";
    }
}

// Puts enum values outside their range into the fields and expects a log line and a usable
// replacement for each. No frame runs before the checks, so the correction happens on activation.
TEST_F(ManagerTest, ImpossibleSceneValuesAreReportedAndReplaced) {
    GameObject& go = world->createObject("AdsManager");
    go.SetActive(false);
    auto* m = go.AddComponent<AdmobAdsManager>();
    m->bannerSizeSetting = static_cast<AdmobAdsManager::BannerSize>(9);
    m->mediumBannerPos = static_cast<AdPosition>(12);
    go.SetActive(true);
    EXPECT_TRUE(Log::contains("_BannerSize = 9 is not a banner size"));
    EXPECT_TRUE(Log::contains("mediumBannerPos = 12 is not a banner position"));
    EXPECT_EQ(m->bannerSize, AdSize::Banner());
    EXPECT_EQ(m->mediumBannerPos, AdPosition::BottomLeft);

    settle();
    Log::clear();
    // The call still returns true for a bad position: the operation was found by name, and only
    // its argument was refused. The missing ShowCall line below confirms that no show was started.
    EXPECT_TRUE(m->callOperation("ShowSmallBanner", "7"));
    EXPECT_TRUE(Log::contains("ShowSmallBanner: 7 is not a banner position"));
    EXPECT_FALSE(logged("GG >> Admob:smallBanner:ShowCall"));
    EXPECT_TRUE(m->callOperation("ShowSmallBanner", "1")) << "bound by name with a position number";
    frames(1);
    // Exactly one banner, from the second call; the refused one left nothing on screen.
    ASSERT_EQ(net().banners().size(), 1u);
    EXPECT_EQ(net().banners()[0].position, AdPosition::Bottom);
}
