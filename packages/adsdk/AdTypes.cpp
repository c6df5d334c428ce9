/*
 * Holds the naming, sizing and placing rules for ads, all computed from the arguments and the
 * value itself with no state kept. A banner's size goes through resolve first, which replaces a
 * full-width request with real pixels, and then into placeBanner, which takes that result as it
 * is. The name and describe functions return text for settings keys and messages.
 */
#include "packages/adsdk/AdTypes.h"

#include <fmt/format.h>

#include <algorithm>

#include "packages/Layer.h"

namespace packages {

std::string_view adFormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Banner: return "banner";
        case AdFormat::Interstitial: return "interstitial";
        case AdFormat::Rewarded: return "rewarded";
        case AdFormat::AppOpen: return "app_open";
    }
    return "unknown";
}

std::string_view adPositionName(AdPosition position) {
    // The null pointer is never read; its type alone selects the AdPosition table.
    for (const auto& [name, value] : hrEnumTable(static_cast<AdPosition*>(nullptr)))
        if (value == static_cast<int>(position)) return name;
    return "unknown";
}

AdSize AdSize::Banner() { return AdSize(320, 50); }
AdSize AdSize::LargeBanner() { return AdSize(320, 100); }
AdSize AdSize::MediumRectangle() { return AdSize(300, 250); }
AdSize AdSize::Leaderboard() { return AdSize(728, 90); }

AdSize AdSize::SmartBanner() {
    AdSize s;
    s.kind = Kind::Smart;
    s.width = kFullWidth;
    // The height only fills the field: resolve picks 50 or 90 from the screen width for this kind.
    s.height = 50;
    return s;
}

AdSize AdSize::AnchoredAdaptive(int width) {
    AdSize s;
    s.kind = Kind::AnchoredAdaptive;
    // kFullWidth is stored unresolved, so the same size can follow screens of different widths.
    s.width = width;
    s.height = 50;
    return s;
}

std::pair<int, int> AdSize::resolve(int screenWidth) const {
    switch (kind) {
        case Kind::Fixed: return {width, height};
        case Kind::Smart: return {screenWidth, screenWidth >= 728 ? 90 : 50};
        case Kind::AnchoredAdaptive: {
            const int w = width == kFullWidth ? screenWidth : width;
            // Multiplying before dividing keeps the integer maths useful: 400 gives 60, 320 gives
            // 48 and is raised to 50, 728 gives 109 and is cut to 90.
            return {w, std::clamp(w * 15 / 100, 50, 90)};
        }
    }
    return {width, height};
}

bool AdSize::valid() const {
    if (kind == Kind::Fixed) return width > 0 && height > 0;
    return width > 0 || width == kFullWidth;
}

std::string AdSize::describe() const {
    switch (kind) {
        case Kind::Fixed: return fmt::format("{}x{}", width, height);
        case Kind::Smart: return "smart";
        case Kind::AnchoredAdaptive:
            return width == kFullWidth ? std::string("adaptive full width") : fmt::format("adaptive {}", width);
    }
    return "unknown";
}

AdRect placeBanner(std::pair<int, int> size, AdPosition position, std::optional<std::pair<int, int>> custom,
                   int screenWidth, int screenHeight) {
    const auto [w, h] = size;
    AdRect r{0, 0, w, h};
    // A custom corner is taken as given, without keeping the banner inside the screen.
    if (custom) {
        r.x = custom->first;
        r.y = custom->second;
        return r;
    }
    // For 320x50 on 1280x720 these are 480, 960 and 670. A banner wider than the screen gets
    // negative x values, so it overhangs on the left.
    const int centreX = (screenWidth - w) / 2, right = screenWidth - w, bottom = screenHeight - h;
    switch (position) {
        case AdPosition::Top: r.x = centreX; break;
        case AdPosition::Bottom: r.x = centreX; r.y = bottom; break;
        case AdPosition::TopLeft: break;
        case AdPosition::TopRight: r.x = right; break;
        case AdPosition::BottomLeft: r.y = bottom; break;
        case AdPosition::BottomRight: r.x = right; r.y = bottom; break;
        case AdPosition::Center: r.x = centreX; r.y = (screenHeight - h) / 2; break;
    }
    return r;
}

std::string AdError::describe() const { return fmt::format("{} (code {})", message, GetCode()); }

const AdapterStatus* InitializationStatus::find(std::string_view className) const {
    // The pointer returned refers into the adapters vector, so it holds only while that vector is
    // left unchanged.
    for (const auto& [name, status] : adapters)
        if (name == className) return &status;
    return nullptr;
}

}  // namespace packages
