#pragma once
// The simulated ad network: initialization with its mediation adapters,
// the adapters' privacy flags, ad loads with fill, latency and network
// reachability, and what is on screen (the full-screen ad being shown and
// the banners showing) for the window to draw and scripted runs to act on.
//
// One network per world (world.system<AdNetwork>()); it ticks itself every
// frame with the world's unscaled time, so ads keep their pace while the
// game is paused or slowed. How it behaves is set in AdSimSettings.h.
#include "packages/adsdk/AdTypes.h"
#include "packages/adsdk/SimulatedService.h"

#include "engine/ui/UIRect.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "packages/Layer.h"

namespace packages {

struct AdState;
class BannerView;
class FullScreenAd;

// The full-screen ad on show, as the window draws it.
struct ShowingAd {
    AdFormat format = AdFormat::Interstitial;
    std::string unitId;
    std::string label;           // "Test rewarded ad"
    double secondsShown = 0;
    double secondsLeft = 0;      // of a rewarded ad's countdown; 0 for the others
    bool rewardEarned = false;
    bool canClose = true;        // the close button may be drawn
    bool closePending = false;   // a close waits for the countdown or the close delay
    Reward reward;               // what a rewarded ad grants
};

// A banner on show (visible and holding an ad).
struct ShownBanner {
    std::uint64_t id = 0;
    std::string unitId;
    AdSize size;
    AdPosition position = AdPosition::Top;
    std::optional<std::pair<int, int>> customPosition;
    std::string label;  // "Test banner 320x50"
    AdRect rectOn(int screenWidth, int screenHeight) const;
    // Where it shows on a screen of that many pixels, y up: placed on the
    // screen as the 1280 x 720 layout sees it, then scaled like the game's
    // canvases.
    engine::UIRect screenRect(const glm::vec2& screen) const;
};

// Pixels per layout unit on a screen of that size: the 1280 x 720 layout
// scaled by the geometric mean of the two ratios (as the game's canvases).
float layoutScale(const glm::vec2& screen);

class AdNetwork : public SimulatedService {
public:
    // Class names of the adapters that initialization reports.
    static constexpr const char* kMainAdapter = "network.adapter.main";
    static constexpr const char* kVideoAdapter = "network.adapter.video";
    // Privacy flags a mediation adapter understands.
    static constexpr const char* kConsentFlag = "gdpr.consent";
    static constexpr const char* kDoNotSellFlag = "ccpa.do_not_sell";

    explicit AdNetwork(World& world);
    ~AdNetwork() override;

    // The network of the current world.
    static AdNetwork& current();

    // --- initialization ------------------------------------------------
    using InitCallback = std::function<void(const InitializationStatus&)>;
    // Starts initialization; `onComplete` gets the adapter states after the
    // init latency. Called again later, it reports again (at once on the
    // next tick when already initialized). Loads made before it completes,
    // or while the network's own adapter is not ready, fail.
    void initialize(InitCallback onComplete);
    bool initialized() const { return initialized_; }
    const InitializationStatus& initializationStatus() const { return status_; }

    // --- mediation privacy flags -----------------------------------------
    void setHasUserConsent(std::string_view adapterClassName, bool consent);
    void setDoNotSell(std::string_view adapterClassName, bool doNotSell);
    // Any named flag; an adapter the network does not know is reported and ignored.
    void setMediationFlag(std::string_view adapterClassName, std::string_view flag, bool value);
    std::optional<bool> mediationFlag(std::string_view adapterClassName, std::string_view flag) const;

    // --- what is on screen -------------------------------------------------
    std::optional<ShowingAd> showing() const;
    // Closes the full-screen ad (the player's close button). With
    // `waitForReward` a rewarded ad first runs to the end of its countdown
    // and earns; without, closing early earns nothing. An interstitial with
    // a close delay closes once the delay has passed. Closed is reported on
    // the next tick. False when nothing is showing.
    bool closeShowing(bool waitForReward = false);
    // A click on the full-screen ad (clicked is reported).
    bool clickShowing();
    // Banners visible and holding an ad, oldest view first.
    std::vector<ShownBanner> banners() const;
    // Their screen rectangles (what the game's layout keeps clear of).
    std::vector<engine::UIRect> bannerRects(const glm::vec2& screen) const;
    // A click on a shown banner: clicked, opened, closed.
    bool clickBanner(std::uint64_t bannerId);

    // --- for tests and scripted runs -----------------------------------
    // Starts the fill draws again from `seed` (the setting ads.seed at creation).
    void reseed(std::uint64_t seed);
    // Load requests made so far, by format.
    int requestCount(AdFormat format) const;

private:
    friend class BannerView;
    friend class FullScreenAd;

    std::shared_ptr<AdState> newState(AdFormat format, std::string unitId);
    // Decides a load and reports through `done` on a later tick.
    void requestAd(const std::shared_ptr<AdState>& state, std::function<void(std::optional<AdError>)> done);
    bool drawFill(AdFormat format);

    void loadBanner(const std::shared_ptr<AdState>& state);
    void showBanner(const std::shared_ptr<AdState>& state);
    void postBannerImpression(const std::shared_ptr<AdState>& state);
    void destroyAd(const std::shared_ptr<AdState>& state);

    void showFullScreen(const std::shared_ptr<FullScreenAd>& ad, std::function<void(const Reward&)> onReward);
    void postShowFailed(const std::shared_ptr<AdState>& state, AdError error);
    // To an ad on show: the call holds the ad, so it arrives even when the
    // game has let go of it meanwhile.
    void postToShown(const std::shared_ptr<FullScreenAd>& ad, std::function<void(FullScreenAd&)> call);
    void countdownEnded(std::uint64_t serial);
    void closeIfReady();
    void afterTick() override;
    const char* serviceName() const override { return "AdNetwork"; }

    struct Showing {
        std::shared_ptr<FullScreenAd> ad;  // held until it closes
        std::shared_ptr<AdState> state;
        std::uint64_t serial = 0;
        double startedAt = 0;
        double countdownEndsAt = 0;
        double closableAt = 0;
        bool rewardEarned = false;
        bool closeRequested = false;
        bool waitForReward = false;
        std::function<void(const Reward&)> onReward;
    };

    bool initialized_ = false;
    bool initializing_ = false;
    bool mainReady_ = false;
    InitializationStatus status_;
    std::vector<InitCallback> initWaiting_;
    std::map<std::string, std::map<std::string, bool, std::less<>>, std::less<>> mediationFlags_;
    std::mt19937_64 rng_;
    std::map<AdFormat, int> requests_;
    std::uint64_t nextAdId_ = 1;
    std::uint64_t nextShowSerial_ = 1;
    std::uint64_t nextResponse_ = 1;
    std::vector<std::weak_ptr<AdState>> states_;      // every ad made, to cut them loose on destruction
    std::vector<std::shared_ptr<AdState>> bannerViews_;  // banner views not destroyed, oldest first
    std::optional<Showing> showing_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);  // for the safe area's cover source
};

}  // namespace packages
