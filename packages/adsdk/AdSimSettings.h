#pragma once
// The settings that steer the simulated ad network, read from the current
// Settings each time they matter, so a scripted run can change them while
// the game runs.
//
//   ads.fill                  "always" (default), "never", or a share 0..1 of
//                             requests that get an ad (seeded, repeatable)
//   ads.fill.<format>         the same for one format only (banner,
//                             interstitial, rewarded, app_open)
//   ads.seed                  seed of the fill draws (default 1)
//   ads.load_latency          seconds from request to loaded/failed (1)
//   ads.init_latency          seconds from initialize to its completion (0.5)
//   ads.adapter.main.ready    the network's own adapter initializes (true)
//   ads.adapter.video.ready   the video network's adapter initializes (true)
//   ads.rewarded.countdown    seconds a rewarded ad must run to earn (5)
//   ads.interstitial.close_delay  seconds before an interstitial can be closed (0)
//   ads.show_fails            every show fails with a show error (false)
//   ads.expiry                seconds a loaded ad stays showable (3600)
//   ads.app_open.expiry       the same for app-open ads (14400)
//   ads.currency              currency of paid values ("USD")
//   ads.paid_micros.<format>  micros paid per impression
//   ads.reward.type, ads.reward.amount  what a rewarded ad grants ("coins", 10)
//
// Network reachability is the platform's (engine::Network).
#include "packages/adsdk/AdTypes.h"

#include <cstdint>
#include <string>

#include "packages/Layer.h"

namespace packages {

class Settings;

struct FillRule {
    enum class Mode { Always, Never, Ratio };
    Mode mode = Mode::Always;
    double ratio = 1.0;
};

// Reads "always", "never" or a share 0..1 (as number or text). Anything else
// is reported (once per key and value) and read as "always".
FillRule readFillRule(const Settings& settings, AdFormat format);

struct AdSimConfig {
    std::uint64_t seed = 1;
    double loadLatency = 1.0;
    double initLatency = 0.5;
    bool mainAdapterReady = true;
    bool videoAdapterReady = true;
    double rewardedCountdown = 5.0;
    double interstitialCloseDelay = 0.0;
    bool showFails = false;
    double expiry = 3600.0;
    double appOpenExpiry = 4 * 3600.0;
    std::string currency = "USD";
    Reward reward{"coins", 10};

    static AdSimConfig read(const Settings& settings);
};

// Micros paid per impression of a format (ads.paid_micros.<format>, with a
// default per format).
std::int64_t paidMicros(const Settings& settings, AdFormat format);

}  // namespace packages
