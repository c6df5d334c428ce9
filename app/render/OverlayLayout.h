#pragma once
// Where the overlays go on a screen of a given size, worked out from what
// the ad network, the consent service and the minimap show. The same layout
// is drawn and hit-tested, so a press lands on what the player sees.
// Rectangles are in screen pixels, y up; sizes follow a 1280 x 720 layout
// scaled to the screen like the game's canvases.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/UIRect.h"
#include "packages/adsdk/AdNetwork.h"
#include "packages/adsdk/ConsentSimulator.h"
#include "packages/minimap/Minimap.h"

namespace app {

// The pressable parts of the overlays. `Blocked` covers the screen (a
// full-screen ad or form) without doing anything.
enum class OverlayButton { None, Blocked, CloseAd, ClickAd, Banner, Consent, Decline, Dismiss };

struct OverlayHit {
    OverlayButton button = OverlayButton::None;
    std::uint64_t bannerId = 0;  // Banner only
    explicit operator bool() const { return button != OverlayButton::None; }
};

struct OverlayText {
    std::string text;
    engine::UIRect rect;
    float size = 24;  // pixels
    int column = 1, row = 1;
    glm::vec4 color{1.0f};
};

struct OverlayButtonBox {
    OverlayButton button = OverlayButton::None;
    engine::UIRect rect;
    std::string label;
    bool enabled = true;
};

struct BannerLayout {
    std::uint64_t id = 0;
    engine::UIRect rect;
    OverlayText label;
};

struct FullScreenAdLayout {
    packages::AdFormat format = packages::AdFormat::Interstitial;
    engine::UIRect screen;
    engine::UIRect panel;
    OverlayText label;
    std::optional<OverlayText> countdown;  // rewarded: "Reward in 3 s" / "Reward earned"
    std::optional<OverlayButtonBox> close;
};

struct ConsentLayout {
    engine::UIRect screen;
    engine::UIRect panel;
    OverlayText title;
    OverlayText message;
    std::vector<OverlayButtonBox> buttons;  // Consent, Do not consent, Close
};

struct MinimapMarkerLayout {
    glm::vec2 position{0.0f};  // pixels
    float size = 0.0f;         // pixels across
    glm::vec4 color{1.0f};
    bool arrow = false;        // an arrow pointing `heading`, else a dot
    float heading = 0.0f;      // degrees clockwise from up
};

// A stretch of road, track or river across the map, clipped to it.
struct MinimapLineLayout {
    glm::vec2 a{0.0f}, b{0.0f};  // pixels
    float width = 1.0f;          // pixels
    glm::vec4 color{1.0f};
};

struct MinimapLayout {
    engine::UIRect rect;
    std::vector<MinimapLineLayout> lines;  // rivers first, then tracks, then roads
    std::vector<MinimapMarkerLayout> markers;
    MinimapMarkerLayout player;            // an arrow in the middle, the way the followed object faces
};

// The part of the segment a-b (map coordinates) inside the square lo..hi,
// or false when none of it is.
bool clipToSquare(glm::vec2& a, glm::vec2& b, float lo, float hi);

// Pixels per layout unit on `screen`: a 1280 x 720 layout scaled by the
// geometric mean of the two ratios.
float overlayScale(const glm::vec2& screen);

BannerLayout layoutBanner(const packages::ShownBanner& banner, const glm::vec2& screen);
FullScreenAdLayout layoutFullScreenAd(const packages::ShowingAd& ad, const glm::vec2& screen);
ConsentLayout layoutConsent(const packages::ShowingConsentForm& form, const glm::vec2& screen);
// The map's square in its corner of the screen: its viewport (x, y from the
// top left of the 1280 x 720 layout) keeps its distance from the nearer
// edges on screens of another shape.
engine::UIRect minimapRect(const glm::vec4& viewport, const glm::vec2& screen);
// `shift` (pixels) moves it with its HUD group out of the banners' way.
MinimapLayout layoutMinimap(const packages::Minimap& map, const std::vector<packages::MapMarkerView>& markers,
                            const glm::vec2& screen, const glm::vec2& shift = glm::vec2(0.0f));

// Everything shown this frame, bottom first.
struct OverlayLayout {
    float scale = 1.0f;
    std::optional<MinimapLayout> minimap;
    std::vector<BannerLayout> banners;
    std::optional<FullScreenAdLayout> fullScreenAd;
    std::optional<ConsentLayout> consent;
};

// The top-most pressable part under `point`.
OverlayHit hitOverlay(const OverlayLayout& layout, const glm::vec2& point);

}  // namespace app
