// The ad manager's creation, initialization, gates and statics. The formats
// are in AdmobBanners.cpp, AdmobInterstitial.cpp, AdmobRewarded.cpp and
// AdmobAppOpen.cpp.
#include "game/ads/AdmobAdsManager.h"

#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/Network.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SystemInfo.h"
#include "engine/reflect/Reflect.h"
#include "game/ads/AdUnitSettings.h"
#include "game/ads/AdmobGA_Helper.h"
#include "game/ads/Constantss.h"
#include "game/ads/Logging.h"
#include "packages/adsdk/AdNetwork.h"
#include "packages/adsdk/AppOpenAd.h"
#include "packages/adsdk/BannerView.h"
#include "packages/adsdk/InterstitialAd.h"
#include "packages/adsdk/RewardedAd.h"
#include "packages/settings/Settings.h"

#include "game/Layer.h"

namespace game {

// The first manager to wake puts itself here; a later one that finds it filled destroys itself.
Handle<AdmobAdsManager> AdmobAdsManager::Instance;
bool AdmobAdsManager::isSmallBannerLoaded = false;
bool AdmobAdsManager::isCustomSmallBannerLoaded = false;
bool AdmobAdsManager::isMediumBannerLoaded = false;
MediationHandler::RewardUserDelegate AdmobAdsManager::NotifyReward;

// These flags are static, so they outlive the manager and its scene. A flag added here also needs
// a line in resetStatics, or its value carries over past a reset.
bool AdmobAdsManager::rewardedforCitylevel = false;
bool AdmobAdsManager::rewardedforJunglelevel = false;
bool AdmobAdsManager::rewardedforMegaRamplevel = false;
bool AdmobAdsManager::rewardedforambulanceSelection = false;
bool AdmobAdsManager::forGet2XCoinsAmbulance = false;
bool AdmobAdsManager::forGet2XCoinsCars = false;
bool AdmobAdsManager::rewardedforCarSelection = false;
bool AdmobAdsManager::forGetCoins = false;
bool AdmobAdsManager::rewardedforMegaRampMode = false;
bool AdmobAdsManager::rewardedforMegaRampMode1 = false;
bool AdmobAdsManager::rewardedforJungleMode = false;
bool AdmobAdsManager::rewardedforJungleMode1 = false;
bool AdmobAdsManager::rewardedForAmbulanceUnlock = false;
bool AdmobAdsManager::forGet2XCoins = false;

namespace {

// In megabytes. Awake compares with a strict "greater than", so a device reporting exactly 1024
// gets no ads and one reporting 1025 does.
constexpr int kMemoryGateMB = 1024;

// A position set in the scene can hold a number outside the enum, so the range is tested on the
// integer value.
bool validPosition(AdPosition p) {
    const int n = static_cast<int>(p);
    return n >= static_cast<int>(AdPosition::Top) && n <= static_cast<int>(AdPosition::Center);
}

// Corrects the field in place and names it in the log, so the scene value can be found. A
// customBannerPos of 9, for example, is reported and becomes Bottom.
void checkPosition(AdPosition& p, AdPosition fallback, std::string_view field) {
    if (validPosition(p)) return;
    Log::warningf("AdmobAdsManager: {} = {} is not a banner position (0 to 6); using {}", field,
                  static_cast<int>(p), adPositionName(fallback));
    p = fallback;
}

}  // namespace

AdSize adSizeFor(AdmobAdsManager::BannerSize size, std::string_view field) {
    // The switch has no default: a number outside the enum, such as 7, matches no case and drops
    // to the warning and the standard banner below.
    switch (size) {
        case AdmobAdsManager::BannerSize::Small: return AdSize::Banner();
        case AdmobAdsManager::BannerSize::Smart: return AdSize::SmartBanner();
        case AdmobAdsManager::BannerSize::LeaderBoard: return AdSize::Leaderboard();
        case AdmobAdsManager::BannerSize::Adaptive: return AdSize::AnchoredAdaptive();  // full screen width
    }
    Log::warningf("AdmobAdsManager: {} = {} is not a banner size (0 Small, 1 Smart, 2 LeaderBoard, 3 Adaptive); "
                  "using Small",
                  field, static_cast<int>(size));
    return AdSize::Banner();
}

// 4 * 60 * 60 is 14400, four hours in seconds.
AdmobAdsManager::AdmobAdsManager() : APPOPEN_TIMEOUT(4 * 60 * 60) {}

AdmobAdsManager::~AdmobAdsManager() = default;

void AdmobAdsManager::resetStatics() {
    // The base class keeps statics of its own, which are cleared along with these. With Instance
    // empty, the next manager to wake becomes the instance again.
    MediationHandler::resetStatics();
    Instance.reset();
    isSmallBannerLoaded = isCustomSmallBannerLoaded = isMediumBannerLoaded = false;
    NotifyReward = nullptr;
    rewardedforCitylevel = rewardedforJunglelevel = rewardedforMegaRamplevel = false;
    rewardedforambulanceSelection = forGet2XCoinsAmbulance = forGet2XCoinsCars = false;
    rewardedforCarSelection = forGetCoins = false;
    rewardedforMegaRampMode = rewardedforMegaRampMode1 = rewardedforJungleMode = rewardedforJungleMode1 = false;
    rewardedForAmbulanceUnlock = forGet2XCoins = false;
    Constantss::reset();
}

// The network is a system of the manager's world, so it is looked up at each use and not kept
// here.
AdNetwork& AdmobAdsManager::network() { return world().system<AdNetwork>(); }

bool AdmobAdsManager::networkReachable() {
    const NetworkReachability r = Network::internetReachability();
    // Any state other than these two counts as offline.
    return r == NetworkReachability::ReachableViaCarrierDataNetwork ||
           r == NetworkReachability::ReachableViaLocalAreaNetwork;
}

bool AdmobAdsManager::gatesPass() const {
    // The three conditions come from different places: initializationComplete sets the first, the
    // memory check in Awake the second, and reachability is asked anew on each call. The answer
    // can therefore change between two calls.
    return isAdmobInitialized && adsStatus == AdType::Ads && networkReachable();
}

// ------------------------------------------------------------------ creation

void AdmobAdsManager::Awake() {
    Screen::setSleepTimeout(SleepTimeout::NeverSleep);

    if (Instance) {
        // The rest of Awake still runs for a duplicate. This flag is what makes its Start return
        // before Init, so the network is not initialized a second time on its behalf.
        destroyedItself_ = true;
        Destroy(gameObject());
    } else {
        Instance = this;
        // The surviving manager stays through scene changes, which is why a scene that contains
        // another one leads to the duplicate case above.
        DontDestroyOnLoad(gameObject());
    }

    if (SystemInfo::systemMemorySize() > kMemoryGateMB) {
        Logging::Log("GG >> System Memory is greater than 1024, Showing Ads");
        adsStatus = AdType::Ads;
    } else {
        Logging::Log("GG >> System Memory is less than or equal to 1024, Not Showing Ads");
        // NoAds closes gatesPass but does not keep Start from calling Init.
        adsStatus = AdType::NoAds;
    }

    // This must come before the lines below: it fills both identifier sets and settles
    // enableTestAds, which picks between them.
    readSettings();
    ADMOB_ID = enableTestAds ? TestAdmob_ID : AndroidAdmob_ID;
    bannerSize = adSizeFor(bannerSizeSetting, "_BannerSize");
    customBannerSize = adSizeFor(customBannerSizeSetting, "_CustomBannerSize");
}

// The identifiers and the choice between the sets are settings; what the
// scene set stays where the settings say nothing.
void AdmobAdsManager::readSettings() {
    const Settings& settings = Settings::current();
    // Both sets are filled whichever one is used; Awake makes the choice afterwards.
    applyAdUnitSettings(AndroidAdmob_ID, AdUnitSet::Real, settings);
    applyAdUnitSettings(TestAdmob_ID, AdUnitSet::Test, settings);
    // The scene's value is passed in as the fallback, so it stays when ads.test_ids is absent.
    enableTestAds = useTestAdUnits(enableTestAds, settings);
    // Positions are not read from the settings; the scene's values are just checked here, each
    // with its own fallback.
    checkPosition(bannerPos, AdPosition::Top, "bannerPos");
    checkPosition(customBannerPos, AdPosition::Bottom, "customBannerPos");
    checkPosition(mediumBannerPos, AdPosition::BottomLeft, "mediumBannerPos");
}

void AdmobAdsManager::Start() {
    // A copy that removed itself on creation does not start the network.
    if (destroyedItself_) return;
    Init();
}

// ------------------------------------------------------------ initialization

void AdmobAdsManager::initAdmob() { Init(); }

void AdmobAdsManager::Init() {
    AdmobGA_Helper::GA_Log(AdmobGAEvents::Initializing);
    // The callback holds a handle and not a bare pointer, because the manager may be gone when
    // initialization completes; the result is then dropped.
    Handle<AdmobAdsManager> self(this);
    network().initialize([self](const InitializationStatus& status) {
        if (AdmobAdsManager* m = self.get()) m->initializationComplete(status);
    });
}

// Runs through the adapters the network reported. The main adapter opens the gate and starts the
// first loads, the video adapter gets the consent flag, and other ready adapters are just logged.
void AdmobAdsManager::initializationComplete(const InitializationStatus& status) {
    Logging::Log("GG >> Admob:Initialized");
    AdmobGA_Helper::GA_Log(AdmobGAEvents::Initialized);
    Handle<AdmobAdsManager> self(this);
    // A copy: a load below may end in screen code that changes the list.
    const auto adapters = status.adapters;
    for (const auto& [className, adapter] : adapters) {
        // A load started for an earlier adapter may end in code that destroys this manager, so the
        // handle is tested before members are touched again.
        if (!self) return;
        if (adapter.state == AdapterStatus::State::NotReady) {
            Logging::Log("GG >> Adapter: " + adapter.description + " not ready.Name=" + className);
            AdmobGA_Helper::GA_Log(AdmobGAEvents::AdaptersNotInitialized);
            // If the main adapter is the one not ready, isAdmobInitialized is not set here and
            // none of the loads below start.
            continue;
        }
        Logging::Log("GG >> Adapter: " + className + " is initialized.");
        if (className == AdNetwork::kMainAdapter) {
            Logging::Log("GG >> Admob consent is send");
            // The flags are set ahead of the loads because gatesPass reads isAdmobInitialized; a
            // load that asks it would otherwise be turned away.
            isAdmobInitialized = true;
            isAdmobBannerInitialized = true;
            isAdmobCustomBannerInitialized = true;
            LoadSmallBanner();
            LoadCustomSmallBanner();
            LoadMediumBanner();
            LoadInterstitial();
            LoadAppOpenAd();
        } else if (className == AdNetwork::kVideoAdapter) {
            network().setMediationFlag(className, AdNetwork::kConsentFlag, true);
            Logging::Log("GG >> Admob: consent sent to " + className);
        }
    }
}

// ------------------------------------------------------------ registration

HR_REGISTER_TYPE(AdmobAdsManager, [](auto& t) {
    // Naming the base lets a lookup by MediationHandler recognize this type.
    t.template base<MediationHandler>();
    t.field("enableTestAds", &AdmobAdsManager::enableTestAds);
    t.field("AndroidAdmob_ID", &AdmobAdsManager::AndroidAdmob_ID);
    t.field("TestAdmob_ID", &AdmobAdsManager::TestAdmob_ID);
    // The registered name differs from the member here. The field holds the raw choice, and Awake
    // turns it into bannerSize through adSizeFor, so a change made after Awake does not reach
    // bannerSize by itself.
    t.field("_BannerSize", &AdmobAdsManager::bannerSizeSetting);
    t.field("_CustomBannerSize", &AdmobAdsManager::customBannerSizeSetting);
    t.field("bannerPos", &AdmobAdsManager::bannerPos);
    t.field("customBannerPos", &AdmobAdsManager::customBannerPos);
    t.field("mediumBannerPos", &AdmobAdsManager::mediumBannerPos);
    t.field("LoadingForRewardPanal", &AdmobAdsManager::LoadingForRewardPanal);
    t.field("TimeCount", &AdmobAdsManager::TimeCount);

    // The strings are the names these methods are registered under, so renaming a C++ method
    // should leave its string as it is, or data that uses the old name no longer matches.
    t.op("Init", &AdmobAdsManager::Init);
    t.op("initAdmob", &AdmobAdsManager::initAdmob);
    t.op("LoadAppOpenAd", &AdmobAdsManager::LoadAppOpenAd);
    t.op("ShowAppOpenAd", &AdmobAdsManager::ShowAppOpenAd);
    t.op("LoadBannerAd", &AdmobAdsManager::LoadBannerAd);
    t.op("LoadCustomBanner", &AdmobAdsManager::LoadCustomBanner);
    t.op("LoadMediumBannerAd", &AdmobAdsManager::LoadMediumBannerAd);
    t.op("LoadInterAd", &AdmobAdsManager::LoadInterAd);
    t.op("LoadRewardedAd", &AdmobAdsManager::LoadRewardedAd);
    t.op("LoadOpenAd", &AdmobAdsManager::LoadOpenAd);
    t.op("DestroyBannerAd", &AdmobAdsManager::DestroyBannerAd);
    t.op("DestroyCustomBannerAd", &AdmobAdsManager::DestroyCustomBannerAd);
    t.op("DestroyMediumBannerAd", &AdmobAdsManager::DestroyMediumBannerAd);
    t.op("DestroyInterstitialAd", &AdmobAdsManager::DestroyInterstitialAd);
    t.op("DestroyRewardedlAd", &AdmobAdsManager::DestroyRewardedlAd);
    t.op("DestroyAppOpenAd", &AdmobAdsManager::DestroyAppOpenAd);
    t.op("ShowRewardedAd", &AdmobAdsManager::ShowRewardedAd);
    t.op("GiveReward", &AdmobAdsManager::GiveReward);
});

}  // namespace game
