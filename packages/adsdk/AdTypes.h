#pragma once
// The values the simulated ad network hands to the game and takes from it:
// formats, banner sizes and positions, requests, errors, paid values,
// rewards and the adapter states of initialization.
#include "engine/reflect/FieldCodec.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "packages/Layer.h"

namespace packages {

enum class AdFormat { Banner, Interstitial, Rewarded, AppOpen };
// "banner", "interstitial", "rewarded", "app_open" (also the suffix of the
// per-format settings).
std::string_view adFormatName(AdFormat format);

// Where a banner sits on the screen. The numbers are the network's own and
// are passed through the game unchanged.
enum class AdPosition { Top = 0, Bottom = 1, TopLeft = 2, TopRight = 3, BottomLeft = 4, BottomRight = 5, Center = 6 };
inline const EnumTable& hrEnumTable(AdPosition*) {
    static const EnumTable t{{"Top", 0},        {"Bottom", 1},      {"TopLeft", 2}, {"TopRight", 3},
                             {"BottomLeft", 4}, {"BottomRight", 5}, {"Center", 6}};
    return t;
}
std::string_view adPositionName(AdPosition position);

// A banner's size in screen pixels. Smart and anchored adaptive banners may
// ask for the full screen width, resolved when the banner is laid out.
struct AdSize {
    enum class Kind { Fixed, Smart, AnchoredAdaptive };
    static constexpr int kFullWidth = -1;

    Kind kind = Kind::Fixed;
    int width = 320;
    int height = 50;

    AdSize() = default;
    AdSize(int w, int h) : width(w), height(h) {}  // a custom size

    static AdSize Banner();           // 320 x 50
    static AdSize LargeBanner();      // 320 x 100
    static AdSize MediumRectangle();  // 300 x 250
    static AdSize Leaderboard();      // 728 x 90
    static AdSize SmartBanner();      // full width; 50 high, 90 on screens 728 or more wide
    // As wide as asked (or the full width); the height follows the width,
    // between 50 and 90.
    static AdSize AnchoredAdaptive(int width = kFullWidth);

    // Width and height on a screen `screenWidth` pixels wide.
    std::pair<int, int> resolve(int screenWidth) const;
    // Fixed sizes need both sides above 0; adaptive ones a width above 0 or kFullWidth.
    bool valid() const;
    std::string describe() const;  // "320x50", "smart", "adaptive 400", "adaptive full width"
    bool operator==(const AdSize&) const = default;
};

// A pixel rectangle, origin at the top left of the screen, y down.
struct AdRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const AdRect&) const = default;
};
// Where a banner of `size` (already resolved) goes at `position` on a
// screen of the given size; `custom` (top-left corner) wins when set.
AdRect placeBanner(std::pair<int, int> size, AdPosition position, std::optional<std::pair<int, int>> custom,
                   int screenWidth, int screenHeight);

// An ad request. The game sends empty ones; keywords and extras are kept
// for whoever wants to look at them.
struct AdRequest {
    std::vector<std::string> keywords;
    std::vector<std::pair<std::string, std::string>> extras;
};

enum class AdErrorCode {
    InternalError = 0,    // the network is not initialized, an adapter is not ready
    InvalidRequest = 1,   // empty unit identifier, impossible banner size
    NetworkError = 2,     // no network connection
    NoFill = 3,           // no ad to serve
    AlreadyUsed = 4,      // a full-screen ad shows only once
    Expired = 5,          // held too long
    AnotherAdShowing = 6, // one full-screen ad at a time
    ShowFailed = 7,       // the simulated show failure
};

struct AdError {
    AdErrorCode code = AdErrorCode::InternalError;
    std::string message;
    std::string domain = "network.sim";

    int GetCode() const { return static_cast<int>(code); }
    const std::string& GetMessage() const { return message; }
    std::string describe() const;  // "no fill (code 3)"
};

// What an impression earned, reported by the paid callback.
struct AdValue {
    enum class Precision { Unknown = 0, Estimated = 1, PublisherProvided = 2, Precise = 3 };
    std::int64_t valueMicros = 0;
    std::string currencyCode = "USD";
    Precision precision = Precision::Estimated;
};

struct Reward {
    std::string type;
    double amount = 0;
};

// Which adapter served an ad.
struct ResponseInfo {
    std::string responseId;
    std::string adapterClassName;
};

struct AdapterStatus {
    enum class State { NotReady = 0, Ready = 1 };
    State state = State::NotReady;
    std::string description;
    int latencyMillis = 0;
};

// The adapters the network reports once initialization completes, in a
// fixed order: the network's own adapter first, then the mediated ones.
struct InitializationStatus {
    std::vector<std::pair<std::string, AdapterStatus>> adapters;
    const AdapterStatus* find(std::string_view className) const;
};

}  // namespace packages
