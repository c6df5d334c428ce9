/*
 * Simulates an ad network within a World: it initializes adapters, answers ad requests, shows
 * banners and one full-screen ad at a time, and raises their callbacks. Outcomes depend on the
 * settings, the connection and a seeded random generator. An ad goes from newState through
 * requestAd to a show call, and initialization must have finished before a request can succeed.
 * Callbacks run from posted steps, so many of these steps check again that the ad is alive or
 * still the one showing. The network refers weakly to ad states in general, but holds on to
 * banners and to the ad on show.
 */
#include "packages/adsdk/AdNetwork.h"

#include "engine/platform/Log.h"
#include "engine/platform/Network.h"
#include "engine/platform/Screen.h"
#include "engine/ui/SafeArea.h"
#include "packages/adsdk/AdSimSettings.h"
#include "packages/adsdk/AdState.h"
#include "packages/adsdk/BannerView.h"
#include "packages/adsdk/FullScreenAd.h"
#include "packages/adsdk/RewardedAd.h"
#include "packages/settings/Settings.h"

#include <algorithm>
#include <cmath>

#include "packages/Layer.h"

namespace packages {
namespace {

// Slack in seconds for comparing clock times, so that a step posted for exactly closableAt is not
// turned away by floating-point rounding.
constexpr double kEpsilon = 1e-7;

bool offline() { return Network::internetReachability() == NetworkReachability::NotReachable; }

std::string fullScreenLabel(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial: return "Test interstitial ad";
        case AdFormat::Rewarded: return "Test rewarded ad";
        case AdFormat::AppOpen: return "Test app-open ad";
        case AdFormat::Banner: break;
    }
    return "Test ad";
}

// The latency comes in seconds and is stored in whole milliseconds: 0.25 becomes 250.
AdapterStatus adapterStatus(bool ready, std::string_view setting, double latency) {
    AdapterStatus s;
    s.state = ready ? AdapterStatus::State::Ready : AdapterStatus::State::NotReady;
    s.description = ready ? std::string("Ready.")
                          : fmt::format("Initialization timed out (setting {} is false)", setting);
    s.latencyMillis = static_cast<int>(std::lround(latency * 1000));
    return s;
}

}  // namespace

AdRect ShownBanner::rectOn(int screenWidth, int screenHeight) const {
    return placeBanner(size.resolve(screenWidth), position, customPosition, screenWidth, screenHeight);
}

// The geometric mean of the width and height ratios to 1280x720: 2560x1440 gives 2, and 2560x720
// gives about 1.41. An empty screen gives 1, so callers can divide by the result.
float layoutScale(const glm::vec2& screen) {
    if (screen.x <= 0 || screen.y <= 0) return 1.0f;
    return std::sqrt((screen.x / 1280.0f) * (screen.y / 720.0f));
}

// Places the banner in layout units, then converts to pixels with y up. At 2560x1440 the scale is
// 2 and the layout 1280x720; a banner 50 high at a.y = 0 spans 670 to 720 there, which is 1340 to
// 1440 in pixels.
engine::UIRect ShownBanner::screenRect(const glm::vec2& screen) const {
    const float s = layoutScale(screen);
    const glm::vec2 virt = screen / s;
    const AdRect a = rectOn(static_cast<int>(std::lround(virt.x)), static_cast<int>(std::lround(virt.y)));
    // The network places banners from the top left, y down.
    const float top = virt.y - static_cast<float>(a.y);
    return {glm::vec2(static_cast<float>(a.x), top - static_cast<float>(a.height)) * s,
            glm::vec2(static_cast<float>(a.x + a.width), top) * s};
}

AdNetwork::AdNetwork(World& world)
    : SimulatedService(world), rng_(AdSimConfig::read(Settings::current()).seed) {
    // The bare lookups create an empty flag map for each known adapter; setMediationFlag accepts
    // only names present here.
    mediationFlags_[kMainAdapter];
    mediationFlags_[kVideoAdapter];
    // The game lays its controls out in the room the banners leave.
    world.system<engine::SafeArea>().setCoverSource(
        "ads", [this](const glm::vec2& screen) { return bannerRects(screen); }, alive_);
}

std::vector<engine::UIRect> AdNetwork::bannerRects(const glm::vec2& screen) const {
    std::vector<engine::UIRect> out;
    for (const ShownBanner& b : banners()) out.push_back(b.screenRect(screen));
    return out;
}

AdNetwork::~AdNetwork() {
    // Ads can outlive the network, so the back pointer of each surviving state is cleared.
    for (auto& weak : states_)
        if (auto s = weak.lock()) s->network = nullptr;
}

AdNetwork& AdNetwork::current() { return World::current().system<AdNetwork>(); }

// ------------------------------------------------------------ initialization

void AdNetwork::initialize(InitCallback onComplete) {
    if (initialized_) {
        // The callback is posted even when everything is ready, so a caller does not get it before
        // initialize returns.
        post(0, [this, onComplete] { callSafely(onComplete, status_); });
        return;
    }
    initWaiting_.push_back(std::move(onComplete));
    // Callers that arrive during initialization join the waiting list; only the first schedules
    // the work.
    if (initializing_) return;
    initializing_ = true;
    const double latency = AdSimConfig::read(Settings::current()).initLatency;
    post(latency, [this, latency] {
        // Settings are read again, so readiness is that of the moment initialization ends, while
        // the latency is the one read at the start.
        const AdSimConfig cfg = AdSimConfig::read(Settings::current());
        status_.adapters.clear();
        status_.adapters.emplace_back(kMainAdapter, adapterStatus(cfg.mainAdapterReady, "ads.adapter.main.ready", latency));
        status_.adapters.emplace_back(kVideoAdapter,
                                      adapterStatus(cfg.videoAdapterReady, "ads.adapter.video.ready", latency));
        mainReady_ = cfg.mainAdapterReady;
        initialized_ = true;
        initializing_ = false;
        Log::infof("AdNetwork: initialized ({} {}, {} {})", kMainAdapter, cfg.mainAdapterReady ? "ready" : "not ready",
                   kVideoAdapter, cfg.videoAdapterReady ? "ready" : "not ready");
        // The list is moved out before the callbacks run, so one that calls initialize again
        // cannot change the vector being walked. As initialized_ is already true, such a call
        // takes the posted path.
        auto waiting = std::move(initWaiting_);
        initWaiting_.clear();
        for (auto& cb : waiting) callSafely(cb, status_);
    });
}

// ------------------------------------------------------------ mediation flags

void AdNetwork::setHasUserConsent(std::string_view adapter, bool consent) { setMediationFlag(adapter, kConsentFlag, consent); }

void AdNetwork::setDoNotSell(std::string_view adapter, bool doNotSell) { setMediationFlag(adapter, kDoNotSellFlag, doNotSell); }

void AdNetwork::setMediationFlag(std::string_view adapter, std::string_view flag, bool value) {
    auto it = mediationFlags_.find(adapter);
    if (it == mediationFlags_.end()) {
        Log::warningf("AdNetwork: no mediation adapter \"{}\" (known: {}, {}); flag \"{}\" ignored", adapter,
                      kMainAdapter, kVideoAdapter, flag);
        return;
    }
    it->second[std::string(flag)] = value;
}

// An empty result means an unknown adapter or a flag that was not set, which keeps unset apart
// from false.
std::optional<bool> AdNetwork::mediationFlag(std::string_view adapter, std::string_view flag) const {
    auto it = mediationFlags_.find(adapter);
    if (it == mediationFlags_.end()) return std::nullopt;
    auto f = it->second.find(flag);
    if (f == it->second.end()) return std::nullopt;
    return f->second;
}

// ------------------------------------------------------------ loads

std::shared_ptr<AdState> AdNetwork::newState(AdFormat format, std::string unitId) {
    auto s = std::make_shared<AdState>();
    s->id = nextAdId_++;
    s->format = format;
    s->unitId = std::move(unitId);
    s->network = this;
    // This reference is weak, so it does not keep a dropped ad's state in memory; a banner is also
    // held by bannerViews_ until destroyAd removes it.
    states_.push_back(s);
    if (format == AdFormat::Banner) bannerViews_.push_back(s);
    return s;
}

void AdNetwork::reseed(std::uint64_t seed) { rng_.seed(seed); }

int AdNetwork::requestCount(AdFormat format) const {
    auto it = requests_.find(format);
    return it == requests_.end() ? 0 : it->second;
}

bool AdNetwork::drawFill(AdFormat format) {
    const FillRule rule = readFillRule(Settings::current(), format);
    // Always and Never return before a number is drawn, so they leave the seeded sequence where it
    // was.
    if (rule.mode == FillRule::Mode::Always) return true;
    if (rule.mode == FillRule::Mode::Never) return false;
    // 53 random bits as a share in [0, 1): the same on every platform.
    const double u = static_cast<double>(rng_() >> 11) * (1.0 / 9007199254740992.0);
    // With a ratio of 0.75, u = 0.5 fills and u = 0.75 does not. As u stays below 1, a ratio of 1
    // fills every time and 0 never does.
    return u < rule.ratio;
}

// The first check that fails decides the error, and done gets an empty optional on success. The
// request is counted before the checks, so refused ones are included. The answer is posted in each
// case, so done does not run inside this call.
void AdNetwork::requestAd(const std::shared_ptr<AdState>& state, std::function<void(std::optional<AdError>)> done) {
    ++requests_[state->format];
    const AdSimConfig cfg = AdSimConfig::read(Settings::current());
    auto failSoon = [&](AdErrorCode code, std::string message) {
        post(0, [done, err = AdError{code, std::move(message)}] { done(err); });
    };
    // Faults found at once are reported on the next tick; fill takes the latency.
    if (state->unitId.empty()) return failSoon(AdErrorCode::InvalidRequest, "the ad unit id is empty");
    if (state->format == AdFormat::Banner && !state->size.valid())
        return failSoon(AdErrorCode::InvalidRequest, "impossible banner size " + state->size.describe());
    if (!initialized_)
        return failSoon(AdErrorCode::InternalError, "the ad network is not initialized; call initialize first");
    if (!mainReady_) return failSoon(AdErrorCode::InternalError, std::string("adapter ") + kMainAdapter + " is not ready");
    if (offline()) return failSoon(AdErrorCode::NetworkError, "no network connection");
    if (!drawFill(state->format)) {
        post(cfg.loadLatency, [done] { done(AdError{AdErrorCode::NoFill, "no fill"}); });
        return;
    }
    // The video adapter answers for interstitial and rewarded ads when it is ready; otherwise the
    // response names the main adapter.
    const bool video = cfg.videoAdapterReady && (state->format == AdFormat::Interstitial || state->format == AdFormat::Rewarded);
    ResponseInfo info{fmt::format("sim-response-{}", nextResponse_++), video ? kVideoAdapter : kMainAdapter};
    post(cfg.loadLatency, [this, state, done, info, cfg] {
        // The connection may have dropped during the latency, so it is checked again. Expiry
        // counts from this moment, not from the request: loaded at 10 with an expiry of 3600, the
        // ad lasts until 3610.
        if (offline()) return done(AdError{AdErrorCode::NetworkError, "no network connection"});
        state->loaded = true;
        state->response = info;
        state->expiresAt = now() + (state->format == AdFormat::AppOpen ? cfg.appOpenExpiry : cfg.expiry);
        state->reward = cfg.reward;
        done(std::nullopt);
    });
}

// ------------------------------------------------------------ banners

void AdNetwork::loadBanner(const std::shared_ptr<AdState>& state) {
    // Of two overlapping loads only the later one reports: if the first took serial 1, the second
    // raises loadSerial to 2 and the first answer is dropped.
    const std::uint64_t serial = ++state->loadSerial;
    requestAd(state, [this, state, serial](std::optional<AdError> error) {
        if (!state->alive() || serial != state->loadSerial) return;  // destroyed or superseded
        if (error) {
            // hasContent is left alone, so a failed reload keeps the banner that was loaded
            // before.
            callSafely(state->banner->OnBannerAdLoadFailed, *error);
            return;
        }
        state->hasContent = true;
        state->impressionDue = true;
        callSafely(state->banner->OnBannerAdLoaded);
        // The loaded callback may have destroyed or hidden the banner, hence the new check. While
        // hidden, it keeps impressionDue set until showBanner posts the impression.
        if (state->alive() && state->visible) postBannerImpression(state);
    });
}

void AdNetwork::showBanner(const std::shared_ptr<AdState>& state) {
    state->visible = true;
    if (state->hasContent && state->impressionDue) postBannerImpression(state);
}

void AdNetwork::postBannerImpression(const std::shared_ptr<AdState>& state) {
    post(0, [state] {
        // Loading and showing can both post this step for the same content; the first to run
        // clears impressionDue, so one load records one impression.
        if (!state->alive() || !state->visible || !state->impressionDue) return;
        state->impressionDue = false;
        callSafely(state->banner->OnAdImpressionRecorded);
        // The impression callback may destroy the banner, and then no paid event follows.
        if (!state->alive()) return;
        const Settings& s = Settings::current();
        callSafely(state->banner->OnAdPaid, AdValue{paidMicros(s, AdFormat::Banner),
                                                    AdSimConfig::read(s).currency, AdValue::Precision::Estimated});
    });
}

// Marks the state rather than freeing it, because posted steps may still hold it and test the
// mark. A showing full-screen ad is not closed here.
void AdNetwork::destroyAd(const std::shared_ptr<AdState>& state) {
    state->destroyed = true;
    if (state->format == AdFormat::Banner)
        bannerViews_.erase(std::remove(bannerViews_.begin(), bannerViews_.end(), state), bannerViews_.end());
}

std::vector<ShownBanner> AdNetwork::banners() const {
    std::vector<ShownBanner> out;
    for (const auto& s : bannerViews_) {
        // Hidden, destroyed or still empty banners are left out, so they take no room in the cover
        // reported to the safe area.
        if (!s->alive() || !s->visible || !s->hasContent) continue;
        // Named by its size where it shows: in layout units, as it is placed.
        const glm::vec2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
        const auto [w, h] = s->size.resolve(static_cast<int>(std::lround(screen.x / layoutScale(screen))));
        out.push_back(ShownBanner{s->id, s->unitId, s->size, s->position, s->customPosition,
                                  fmt::format("Test banner {}x{}", w, h)});
    }
    return out;
}

// Returns false when no visible, loaded banner has this id. True means the click was accepted; its
// callbacks follow in a posted step.
bool AdNetwork::clickBanner(std::uint64_t bannerId) {
    for (const auto& s : bannerViews_) {
        if (s->id != bannerId || !s->alive() || !s->visible || !s->hasContent) continue;
        post(0, [s] {
            // Any of these callbacks may destroy the banner, so the state is tested before each
            // one.
            if (s->alive()) callSafely(s->banner->OnAdClicked);
            if (s->alive()) callSafely(s->banner->OnAdFullScreenContentOpened);
            if (s->alive()) callSafely(s->banner->OnAdFullScreenContentClosed);
        });
        return true;
    }
    return false;
}

// ------------------------------------------------------------ full-screen ads

void AdNetwork::postShowFailed(const std::shared_ptr<AdState>& state, AdError error) {
    post(0, [state, error] {
        if (state->alive() && state->fullScreen) callSafely(state->fullScreen->OnAdFullScreenContentFailed, error);
    });
}

// The captured shared pointer keeps the ad object alive until the call has run, even if its owner
// lets go of it first.
void AdNetwork::postToShown(const std::shared_ptr<FullScreenAd>& ad, std::function<void(FullScreenAd&)> call) {
    post(0, [ad, call] { call(*ad); });
}

// A destroyed ad is only logged, while the other refusals are posted to the ad's failure callback.
// Once accepted, the ad occupies showing_ until closeIfReady clears it, and onReward waits there
// for the countdown.
void AdNetwork::showFullScreen(const std::shared_ptr<FullScreenAd>& ad, std::function<void(const Reward&)> onReward) {
    const std::shared_ptr<AdState>& state = ad->state_;
    if (state->destroyed) {
        Log::warningf("AdNetwork: Show on a destroyed {} ad ({}) ignored", adFormatName(state->format), state->unitId);
        return;
    }
    if (state->used) return postShowFailed(state, {AdErrorCode::AlreadyUsed, "the ad has already been shown"});
    if (now() + kEpsilon >= state->expiresAt) return postShowFailed(state, {AdErrorCode::Expired, "the ad has expired"});
    if (showing_)
        return postShowFailed(state, {AdErrorCode::AnotherAdShowing, "another full-screen ad is showing"});
    const AdSimConfig cfg = AdSimConfig::read(Settings::current());
    // Set only after the checks above, so an ad refused because another is showing can be tried
    // again. One that fails through the setting below is used up.
    state->used = true;
    if (cfg.showFails)
        return postShowFailed(state, {AdErrorCode::ShowFailed, "the ad failed to show (setting ads.show_fails)"});

    Showing s;
    s.ad = ad;
    s.state = state;
    // Delayed steps carry this serial, so a timer left from an ad that closed early does not act
    // on the next one.
    s.serial = nextShowSerial_++;
    s.startedAt = now();
    s.countdownEndsAt = state->format == AdFormat::Rewarded ? now() + cfg.rewardedCountdown : now();
    // Only interstitials have a close delay: shown at 20 with a delay of 5, one can close from 25
    // on. Other formats can close at once.
    s.closableAt = state->format == AdFormat::Interstitial ? now() + cfg.interstitialCloseDelay : now();
    s.onReward = std::move(onReward);
    showing_ = std::move(s);

    const AdValue value{paidMicros(Settings::current(), state->format), cfg.currency, AdValue::Precision::Estimated};
    postToShown(ad, [value](FullScreenAd& a) {
        callSafely(a.OnAdFullScreenContentOpened);
        callSafely(a.OnAdImpressionRecorded);
        callSafely(a.OnAdPaid, value);
    });
    if (state->format == AdFormat::Rewarded) {
        const std::uint64_t serial = showing_->serial;
        post(cfg.rewardedCountdown, [this, serial] { countdownEnded(serial); });
    }
}

void AdNetwork::countdownEnded(std::uint64_t serial) {
    if (!showing_ || showing_->serial != serial) return;  // closed early: nothing earned
    showing_->rewardEarned = true;
    // Copies, because the callback may close the ad and so reset showing_ while it is still
    // running.
    const auto onReward = showing_->onReward;
    const Reward reward = showing_->state->reward;
    callSafely(onReward, reward);
    // Finishes a close that was asked for earlier and was waiting for the reward.
    closeIfReady();
}

// Ends the showing once a close was requested, the close delay is over and, if the request chose
// to wait, the reward is earned. Otherwise it changes nothing, so it can be called after any step
// that may have met a condition.
void AdNetwork::closeIfReady() {
    if (!showing_ || !showing_->closeRequested) return;
    const Showing& s = *showing_;
    if (now() + kEpsilon < s.closableAt) return;
    if (s.waitForReward && s.state->format == AdFormat::Rewarded && !s.rewardEarned) return;
    // Copied first, since s refers into showing_ and is invalid after the reset. The slot is free
    // before the closed callback runs, so that callback can show another ad.
    const auto ad = s.ad;
    showing_.reset();
    postToShown(ad, [](FullScreenAd& a) { callSafely(a.OnAdFullScreenContentClosed); });
}

std::optional<ShowingAd> AdNetwork::showing() const {
    if (!showing_) return std::nullopt;
    const Showing& s = *showing_;
    ShowingAd out;
    out.format = s.state->format;
    out.unitId = s.state->unitId;
    out.label = fullScreenLabel(out.format);
    out.secondsShown = now() - s.startedAt;
    out.rewardEarned = s.rewardEarned;
    if (out.format == AdFormat::Rewarded) {
        // The clamp covers the time between the end of the countdown and the step that marks the
        // reward as earned.
        out.secondsLeft = s.rewardEarned ? 0.0 : std::max(0.0, s.countdownEndsAt - now());
        out.reward = s.state->reward;
    }
    out.canClose = now() + kEpsilon >= s.closableAt;
    out.closePending = s.closeRequested;
    return out;
}

// Returns true whenever an ad is showing, even if the close has to wait. Without waitForReward a
// rewarded ad can close before its countdown ends, and then earns nothing. A later call replaces
// the earlier choice.
bool AdNetwork::closeShowing(bool waitForReward) {
    if (!showing_) return false;
    showing_->closeRequested = true;
    showing_->waitForReward = waitForReward;
    if (now() + kEpsilon < showing_->closableAt) {
        const std::uint64_t serial = showing_->serial;
        // Asked 2 seconds into a delay of 5, this tries again 3 seconds later.
        post(showing_->closableAt - now(), [this, serial] {
            if (showing_ && showing_->serial == serial) closeIfReady();
        });
    }
    closeIfReady();
    return true;
}

bool AdNetwork::clickShowing() {
    if (!showing_) return false;
    postToShown(showing_->ad, [](FullScreenAd& a) { callSafely(a.OnAdClicked); });
    return true;
}

void AdNetwork::afterTick() {
    // Expired weak references are swept only above 64 entries, which limits the build-up without
    // scanning a short list on every tick.
    if (states_.size() > 64)
        states_.erase(std::remove_if(states_.begin(), states_.end(), [](const auto& w) { return w.expired(); }),
                      states_.end());
}

}  // namespace packages
