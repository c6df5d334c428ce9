/*
 * Turns the loosely typed ad settings into checked values for the simulated network. Durations,
 * fill shares and paid amounts that fail their range check give way to a default, so a bad setting
 * never stops a run. Nothing read here is cached; the only state kept between calls is the two
 * sets that hold back repeated warnings.
 */
#include "packages/adsdk/AdSimSettings.h"

#include "engine/platform/Log.h"
#include "packages/settings/Settings.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <set>

#include "packages/Layer.h"

namespace packages {
namespace {

// Seconds: negative or absurd values fall back to the default with a warning.
double seconds(const Settings& s, std::string_view key, double def) {
    // NaN fails both comparisons, so it falls back to the default as well; the upper bound is one
    // year of 365 days.
    const double v = s.getNumber(key, def);
    if (v >= 0 && v <= 24 * 3600.0 * 365) return v;
    static std::set<std::string, std::less<>> warned;
    // Only the key is remembered, so a second bad value under the same key falls back silently.
    if (warned.emplace(key).second)
        Log::warningf("AdNetwork: setting \"{}\" = {} is not a number of seconds from 0 up; using {}", key, v, def);
    return def;
}

}  // namespace

FillRule readFillRule(const Settings& settings, AdFormat format) {
    const std::string specific = "ads.fill." + std::string(adFormatName(format));
    // The format's own key wins by being present, not by being valid: an unreadable
    // ads.fill.banner gives "always" and does not fall through to ads.fill.
    const std::string key = settings.has(specific) ? specific : std::string("ads.fill");
    FillRule rule;
    if (!settings.has(key)) return rule;
    std::string text = settings.getString(key);
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (text == "always") return rule;
    if (text == "never") {
        rule.mode = FillRule::Mode::Never;
        return rule;
    }
    // A negative ratio means that no share could be read; it fails the range check below.
    double ratio = -1.0;
    if (auto v = settings.value(key); v && std::holds_alternative<double>(*v)) {
        ratio = std::get<double>(*v);
    } else {
        char* end = nullptr;
        const double parsed = std::strtod(text.c_str(), &end);
        // The whole text must parse: "0.25" is accepted, while "0.25x" stops at the x and leaves
        // the ratio at -1.
        if (!text.empty() && end == text.c_str() + text.size()) ratio = parsed;
    }
    if (ratio >= 0.0 && ratio <= 1.0) {
        rule.mode = FillRule::Mode::Ratio;
        rule.ratio = ratio;
        return rule;
    }
    static std::set<std::string> warned;
    if (warned.insert(key + "=" + text).second)
        Log::warningf("AdNetwork: setting \"{}\" = \"{}\" is not \"always\", \"never\" or a share from 0 to 1; "
                      "every request gets an ad",
                      key, text);
    return rule;
}

AdSimConfig AdSimConfig::read(const Settings& s) {
    AdSimConfig c;
    // Raised to 0 before the cast, since a negative seed would wrap round to a huge unsigned
    // number.
    c.seed = static_cast<std::uint64_t>(std::max(0, s.getInt("ads.seed", 1)));
    c.loadLatency = seconds(s, "ads.load_latency", c.loadLatency);
    c.initLatency = seconds(s, "ads.init_latency", c.initLatency);
    c.mainAdapterReady = s.getBool("ads.adapter.main.ready", true);
    c.videoAdapterReady = s.getBool("ads.adapter.video.ready", true);
    c.rewardedCountdown = seconds(s, "ads.rewarded.countdown", c.rewardedCountdown);
    c.interstitialCloseDelay = seconds(s, "ads.interstitial.close_delay", c.interstitialCloseDelay);
    c.showFails = s.getBool("ads.show_fails", false);
    c.expiry = seconds(s, "ads.expiry", c.expiry);
    c.appOpenExpiry = seconds(s, "ads.app_open.expiry", c.appOpenExpiry);
    c.currency = s.getString("ads.currency", c.currency);
    c.reward.type = s.getString("ads.reward.type", c.reward.type);
    c.reward.amount = s.getNumber("ads.reward.amount", c.reward.amount);
    return c;
}

std::int64_t paidMicros(const Settings& settings, AdFormat format) {
    double def = 0;
    switch (format) {
        case AdFormat::Banner: def = 1200; break;
        case AdFormat::Interstitial: def = 18000; break;
        case AdFormat::Rewarded: def = 35000; break;
        case AdFormat::AppOpen: def = 9000; break;
    }
    const double v = settings.getNumber("ads.paid_micros." + std::string(adFormatName(format)), def);
    // Infinity and NaN are ruled out before llround, which has no defined result for them; 0 is a
    // valid amount and is kept.
    return std::isfinite(v) && v >= 0 ? static_cast<std::int64_t>(std::llround(v)) : static_cast<std::int64_t>(def);
}

}  // namespace packages
