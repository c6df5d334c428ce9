/*
 * Turns what the ad network, consent form and minimap currently show into plain rectangles, texts,
 * lines and markers in screen pixels. Each layout function multiplies its 1280 x 720 design sizes
 * by one common scale, and large panels are also capped to a share of the screen. The results are
 * values that hold no GL state; gathered in an OverlayLayout, they are also what the hit test
 * searches, from the top layer down.
 */
#include "app/render/OverlayLayout.h"

#include <algorithm>
#include <cmath>

#include "packages/minimap/MapMarker.h"

namespace app {

namespace {

constexpr glm::vec2 kLayout{1280.0f, 720.0f};
constexpr glm::vec4 kInk{0.12f, 0.13f, 0.16f, 1.0f};

engine::UIRect centred(const glm::vec2& centre, const glm::vec2& size) {
    return {centre - size * 0.5f, centre + size * 0.5f};
}

engine::UIRect inset(const engine::UIRect& r, float by) { return {r.min + by, r.max - by}; }

}  // namespace

float overlayScale(const glm::vec2& screen) { return packages::layoutScale(screen); }

BannerLayout layoutBanner(const packages::ShownBanner& banner, const glm::vec2& screen) {
    // Banner sizes are in the network's device-independent pixels.
    const float s = overlayScale(screen);
    BannerLayout out;
    out.id = banner.id;
    out.rect = banner.screenRect(screen);
    out.label.text = banner.label;
    out.label.rect = inset(out.rect, 4.0f * s);
    // The height is taken back to layout units so that the cap scales too: a banner 50 units high
    // gets 20-unit text, and from 70 units up the text stays at 28.
    out.label.size = std::min(out.rect.size().y / s * 0.4f, 28.0f) * s;
    out.label.color = kInk;
    return out;
}

FullScreenAdLayout layoutFullScreenAd(const packages::ShowingAd& ad, const glm::vec2& screen) {
    const float s = overlayScale(screen);
    FullScreenAdLayout out;
    out.format = ad.format;
    out.screen = {{0, 0}, screen};
    // The screen shares matter on narrow screens: at 720 x 1280 the scale is 1, so the width is
    // min(900, 612) = 612 while the height stays 460.
    const glm::vec2 panelSize{std::min(900.0f * s, screen.x * 0.85f), std::min(460.0f * s, screen.y * 0.7f)};
    out.panel = centred(screen * 0.5f, panelSize);
    out.label.text = ad.label.empty() ? "Test ad" : ad.label;
    out.label.rect = inset(out.panel, 24.0f * s);
    out.label.size = 48.0f * s;
    out.label.color = kInk;
    if (ad.format == packages::AdFormat::Rewarded) {
        OverlayText t;
        // Seconds round up, so 2.3 left reads "3 s" and a running count does not show 0 early. The
        // small subtraction keeps a value a hair above 3 from reading 4.
        if (ad.rewardEarned)
            t.text = "Reward earned";
        else
            t.text = "Reward in " + std::to_string(static_cast<int>(std::ceil(ad.secondsLeft - 1e-6))) + " s";
        // With y up, min.y is the panel's bottom edge, so the countdown sits 20 to 120 units above
        // it.
        t.rect = {{out.panel.min.x, out.panel.min.y + 20.0f * s}, {out.panel.max.x, out.panel.min.y + 120.0f * s}};
        t.size = 32.0f * s;
        t.color = {0.15f, 0.45f, 0.2f, 1.0f};
        out.countdown = t;
    }
    if (ad.canClose) {
        const glm::vec2 size = glm::vec2(170.0f, 70.0f) * s;
        const glm::vec2 corner{screen.x - 24.0f * s, screen.y - 24.0f * s};
        // While a close is pending the button is still laid out but disabled, and hitOverlay()
        // then answers Blocked for it.
        out.close = OverlayButtonBox{OverlayButton::CloseAd, {corner - size, corner}, "Close", !ad.closePending};
    }
    return out;
}

ConsentLayout layoutConsent(const packages::ShowingConsentForm& form, const glm::vec2& screen) {
    const float s = overlayScale(screen);
    ConsentLayout out;
    out.screen = {{0, 0}, screen};
    const glm::vec2 panelSize{std::min(780.0f * s, screen.x * 0.9f), std::min(440.0f * s, screen.y * 0.9f)};
    out.panel = centred(screen * 0.5f, panelSize);
    const engine::UIRect body = inset(out.panel, 32.0f * s);
    out.title = {form.title, {{body.min.x, body.max.y - 60.0f * s}, body.max}, 34.0f * s, 1, 0, kInk};
    const float buttonHeight = 72.0f * s;
    // The message fills what is left between the buttons, with 20 units above them, and the
    // 60-unit title, with 16 units below it.
    out.message = {form.message,
                   {{body.min.x, body.min.y + buttonHeight + 20.0f * s}, {body.max.x, body.max.y - 76.0f * s}},
                   25.0f * s,
                   1,
                   1,
                   {0.25f, 0.27f, 0.3f, 1.0f}};
    const float gap = 20.0f * s;
    // Three buttons and two gaps fill the body exactly: a 780-unit panel leaves 716 inside, so
    // each button is (716 - 40) / 3, about 225 units wide.
    const float width = (body.size().x - 2.0f * gap) / 3.0f;
    const struct {
        OverlayButton button;
        const char* label;
    } buttons[] = {{OverlayButton::Consent, "Consent"},
                   {OverlayButton::Decline, "Do not consent"},
                   {OverlayButton::Dismiss, "Close"}};
    float x = body.min.x;
    for (const auto& b : buttons) {
        out.buttons.push_back({b.button, {{x, body.min.y}, {x + width, body.min.y + buttonHeight}}, b.label, true});
        x += width + gap;
    }
    return out;
}

// Picks the nearer edge on each axis from the map's centre and keeps the scaled distance to it. A
// viewport of (1060, 20, 200, 200) on 2560 x 1440 has scale 2 and a size of 400; its right gap of
// 20 becomes 40, so min.x = 2560 - 40 - 400 = 2120, and min.y = 1440 - 40 - 400 = 1000.
engine::UIRect minimapRect(const glm::vec4& viewport, const glm::vec2& screen) {
    const float s = overlayScale(screen);
    const glm::vec2 size = glm::vec2(viewport.z, viewport.w) * s;
    glm::vec2 min;
    if (viewport.x + viewport.z * 0.5f > kLayout.x * 0.5f)
        min.x = screen.x - (kLayout.x - viewport.x - viewport.z) * s - size.x;
    else
        min.x = viewport.x * s;
    // The viewport's y counts down from the top but the result's counts up from the bottom, so a
    // small y means the top edge and the subtraction is from screen.y.
    if (viewport.y + viewport.w * 0.5f < kLayout.y * 0.5f)
        min.y = screen.y - viewport.y * s - size.y;
    else
        min.y = (kLayout.y - viewport.y - viewport.w) * s;
    return {min, min + size};
}

bool clipToSquare(glm::vec2& a, glm::vec2& b, float lo, float hi) {
    // Liang-Barsky: the part of a + t (b - a), t in 0..1, inside the square.
    float t0 = 0.0f, t1 = 1.0f;
    const glm::vec2 d = b - a;
    // One entry per side (left, right, bottom, top): the point at t is within side i when t * p[i]
    // <= q[i]. Negative p means the line enters across that side and raises t0; positive p means
    // it leaves and lowers t1. From (-0.5, 0.5) to (0.5, 0.5) in 0..1, the left side gives -0.5 /
    // -1 = 0.5, so a moves to (0, 0.5).
    const float p[4] = {-d.x, d.x, -d.y, d.y};
    const float q[4] = {a.x - lo, hi - a.x, a.y - lo, hi - a.y};
    for (int i = 0; i < 4; ++i) {
        // Parallel to this side, so no t can help: the segment is out if it starts beyond the
        // side. This also avoids dividing by zero and lets a zero-length segment inside pass.
        if (p[i] == 0.0f) {
            if (q[i] < 0.0f) return false;
            continue;
        }
        const float r = q[i] / p[i];
        if (p[i] < 0.0f)
            t0 = std::max(t0, r);
        else
            t1 = std::min(t1, r);
        if (t0 > t1) return false;
    }
    // Both ends are measured from the original a, which the next line overwrites. On a false
    // return a and b are left untouched.
    const glm::vec2 start = a;
    a = start + d * t0;
    b = start + d * t1;
    return true;
}

MinimapLayout layoutMinimap(const packages::Minimap& map, const std::vector<packages::MapMarkerView>& markers,
                            const glm::vec2& screen, const glm::vec2& shift) {
    const float s = overlayScale(screen);
    MinimapLayout out;
    out.rect = minimapRect(map.viewport, screen);
    out.rect.min += shift;
    out.rect.max += shift;
    const glm::vec2 size = out.rect.size();
    // The view size is a divisor below. If it is zero, negative, infinite or NaN, the lines are
    // left out but the player and markers are still placed.
    if (map.viewSize > 0.0f && std::isfinite(map.viewSize)) {
        const struct {
            const std::vector<glm::vec4>* lines;
            float width;
            glm::vec4 color;
        } kinds[] = {{&map.rivers, map.riverWidth, {0.24f, 0.6f, 0.9f, 0.95f}},
                     {&map.tracks, map.trackWidth, {0.66f, 0.52f, 0.32f, 0.95f}},
                     {&map.roads, map.roadWidth, {0.78f, 0.8f, 0.84f, 0.95f}}};
        for (const auto& kind : kinds) {
            // Kept inside the map by half its width, so no stretch draws past the frame.
            const float half = std::min(0.2f, kind.width / map.viewSize * 0.5f);
            for (const glm::vec4& l : *kind.lines) {
                glm::vec2 a = map.toMap({l.x, 0.0f, l.y}), b = map.toMap({l.z, 0.0f, l.w});
                // A width of 4 on a view of 100 gives half = 0.02 and clips to 0.02..0.98. The cap
                // of 0.2 on half keeps the square from closing up when a line is wide for the
                // view.
                if (!clipToSquare(a, b, half, 1.0f - half)) continue;
                // Map coordinates run 0..1 across the rectangle. Thin lines keep at least 1.5
                // pixels so they stay visible when the view is large.
                out.lines.push_back({out.rect.min + a * size, out.rect.min + b * size,
                                     std::max(1.5f, kind.width / map.viewSize * size.x), kind.color});
            }
        }
    }
    out.player.position = out.rect.min + size * 0.5f;
    out.player.size = std::max(8.0f, map.iconSize * 1.1f * s);
    out.player.color = {1.0f, 1.0f, 1.0f, 1.0f};
    out.player.arrow = true;
    out.player.heading = map.targetHeading();
    for (const packages::MapMarkerView& v : markers) {
        const packages::MapMarker* marker = v.marker.get();
        if (!marker) continue;
        MinimapMarkerLayout m;
        m.position = out.rect.min + glm::clamp(v.position, 0.0f, 1.0f) * size;
        m.size = std::max(2.0f, v.size * s);
        m.color = marker->color;
        // The border case comes first, so a marker at the edge points towards its object even if
        // it would otherwise show its own heading.
        if (v.onBorder) {
            // Points the way to a marker out of view.
            const glm::vec2 d = v.position - 0.5f;
            m.arrow = true;
            // x comes first in atan2 so that the angle is clockwise from up: d = (0.5, 0) gives 90
            // degrees, to the right.
            m.heading = glm::degrees(std::atan2(d.x, d.y));
        } else if (marker->rotateWithObject || marker->icon == "player") {
            m.arrow = true;
            m.heading = v.heading;
        }
        out.markers.push_back(m);
    }
    return out;
}

// Tests the consent form, then the full-screen ad, then the banners. The first two answer Blocked
// for the rest of their screen, so a press there does not reach a layer below. The minimap takes
// no presses.
OverlayHit hitOverlay(const OverlayLayout& layout, const glm::vec2& p) {
    if (layout.consent) {
        for (const OverlayButtonBox& b : layout.consent->buttons)
            if (b.enabled && b.rect.contains(p)) return {b.button};
        if (layout.consent->screen.contains(p)) return {OverlayButton::Blocked};
    }
    if (layout.fullScreenAd) {
        const FullScreenAdLayout& ad = *layout.fullScreenAd;
        // Close is tested before the panel, so where they overlap it wins, and a disabled one does
        // not turn the press into an ad click.
        if (ad.close && ad.close->rect.contains(p)) return {ad.close->enabled ? OverlayButton::CloseAd : OverlayButton::Blocked};
        if (ad.panel.contains(p)) return {OverlayButton::ClickAd};
        if (ad.screen.contains(p)) return {OverlayButton::Blocked};
    }
    // Banners are listed bottom first, so the search runs backwards to find the top one where they
    // overlap.
    for (auto it = layout.banners.rbegin(); it != layout.banners.rend(); ++it)
        if (it->rect.contains(p)) return {OverlayButton::Banner, it->id};
    return {};
}

}  // namespace app
