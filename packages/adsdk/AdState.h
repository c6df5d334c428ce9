#pragma once
// Inside the ad network: what it knows of one ad object (a banner view or a
// loaded full-screen ad). Shared between the object the game holds and the
// work the network owes it, so either may go first: a destroyed ad gets no
// more callbacks, and an ad whose network is gone does nothing.
#include "packages/adsdk/AdTypes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "packages/Layer.h"

namespace packages {

class AdNetwork;
class BannerView;
class FullScreenAd;

struct AdState {
    std::uint64_t id = 0;
    AdFormat format = AdFormat::Banner;
    std::string unitId;
    AdNetwork* network = nullptr;     // cleared when the network goes away
    BannerView* banner = nullptr;     // the game's object, cleared when it goes away
    FullScreenAd* fullScreen = nullptr;
    bool destroyed = false;
    ResponseInfo response;

    // Full-screen ads.
    bool loaded = false;
    bool used = false;
    double expiresAt = 0.0;
    Reward reward;

    // Banners.
    AdSize size;
    AdPosition position = AdPosition::Top;
    std::optional<std::pair<int, int>> customPosition;
    bool visible = true;  // a new banner view shows itself once it has an ad
    bool hasContent = false;
    bool impressionDue = false;  // the loaded ad has not been seen yet
    std::uint64_t loadSerial = 0;

    bool alive() const { return !destroyed && (banner || fullScreen); }
};

// Calls a copy, so a callback may replace or destroy what holds it.
template <typename F, typename... A>
void callSafely(const F& callback, A&&... args) {
    if (!callback) return;
    F copy = callback;
    copy(std::forward<A>(args)...);
}

}  // namespace packages
