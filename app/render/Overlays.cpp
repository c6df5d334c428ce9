/*
 * Works out from the world's state which overlays are up, then turns that description into batch
 * geometry. layout() asks the minimap, the ads and the consent form what they show and fills a
 * plain OverlayLayout; drawLayout() paints it from back to front. Pointer input takes the same
 * route, since overlayHit() tests a point against a layout built the same way, so places to press
 * match what is drawn for the same state and screen size. press() then passes the hit on to the ad
 * or consent system. The drawing helpers share glyphs_ and triangles_ as scratch space, refilled
 * for each use.
 */
#include "app/render/Overlays.h"

#include <cmath>

#include "app/render/UiFont.h"
#include "engine/core/World.h"
#include "engine/render/TextureLibrary.h"
#include "engine/ui/SafeArea.h"

namespace app {

namespace {

constexpr glm::vec4 kWhite{1.0f};
constexpr glm::vec4 kInk{0.12f, 0.13f, 0.16f, 1.0f};
constexpr glm::vec4 kPaper{0.97f, 0.97f, 0.95f, 1.0f};

glm::vec4 accentFor(packages::AdFormat format) {
    switch (format) {
        case packages::AdFormat::Rewarded: return {0.95f, 0.7f, 0.15f, 1.0f};
        case packages::AdFormat::AppOpen: return {0.25f, 0.7f, 0.4f, 1.0f};
        default: return {0.25f, 0.5f, 0.9f, 1.0f};
    }
}

}  // namespace

OverlayLayout GameOverlays::layout(engine::World& world, const glm::vec2& screen) {
    OverlayLayout out;
    out.scale = overlayScale(screen);
    // The minimap is reached through one shared instance, so the address of its world is compared
    // to keep it out of the layout of another world.
    if (packages::Minimap* map = packages::Minimap::instance();
        map && map->shown() && &map->gameObject().world() == &world)
    {
        // Stays zero when the world has no SafeArea system or the map names no group.
        glm::vec2 shift(0.0f);
        if (auto* area = world.findSystem<engine::SafeArea>(); area && !map->safeAreaGroup.empty())
            shift = area->groupShift(map->safeAreaGroup);
        out.minimap = layoutMinimap(*map, map->markersInView(), screen, shift);
    }
    if (auto* ads = world.findSystem<packages::AdNetwork>()) {
        // Banners are laid out even while a full-screen ad is up; drawLayout() paints the ad over
        // them.
        for (const packages::ShownBanner& b : ads->banners()) out.banners.push_back(layoutBanner(b, screen));
        if (auto ad = ads->showing()) out.fullScreenAd = layoutFullScreenAd(*ad, screen);
    }
    if (auto* consent = world.findSystem<packages::ConsentSimulator>())
        if (auto form = consent->showing()) out.consent = layoutConsent(*form, screen);
    return out;
}

// Builds a new layout for each query instead of keeping the drawn one, so a hit reflects the state
// at the time of the press.
OverlayHit GameOverlays::overlayHit(engine::World& world, const glm::vec2& point, const glm::vec2& screen) {
    return hitOverlay(layout(world, screen), point);
}

// The hit carries just a button and a banner id, so the systems are looked up again here. A
// missing system gives false, the same as one that reports it did nothing.
bool GameOverlays::press(engine::World& world, const OverlayHit& hit) {
    auto* ads = world.findSystem<packages::AdNetwork>();
    auto* consent = world.findSystem<packages::ConsentSimulator>();
    switch (hit.button) {
        case OverlayButton::CloseAd: return ads && ads->closeShowing();
        case OverlayButton::ClickAd: return ads && ads->clickShowing();
        case OverlayButton::Banner: return ads && ads->clickBanner(hit.bannerId);
        case OverlayButton::Consent: return consent && consent->answer(packages::ConsentChoice::Consent);
        case OverlayButton::Decline: return consent && consent->answer(packages::ConsentChoice::Decline);
        case OverlayButton::Dismiss: return consent && consent->answer(packages::ConsentChoice::Dismiss);
        case OverlayButton::None:
        // Both return false, so the caller must look at the hit itself to tell a blocked press
        // from a miss.
        case OverlayButton::Blocked: return false;
    }
    return false;
}

void GameOverlays::draw(engine::World& world, const glm::vec2& screen, UiBatch& batch) {
    drawLayout(layout(world, screen), batch);
}

void GameOverlays::text(const OverlayText& t, UiBatch& batch) {
    const engine::FontAtlas* font = uiFont();
    if (!font || t.text.empty()) return;
    TextBox box;
    box.rect = t.rect;
    box.column = t.column;
    box.row = t.row;
    box.fontSize = t.size;
    box.color = t.color;
    // Long labels shrink to fit their box.
    box.bestFit = true;
    // The wanted size is rounded to whole pixels and may shrink to two fifths of that: 22 allows
    // 22 down to 8 (44 / 5 in whole numbers). The floor of 1 keeps tiny overlays from asking for
    // size 0.
    box.maxSize = std::max(1, static_cast<int>(std::lround(t.size)));
    box.minSize = std::max(1, box.maxSize * 2 / 5);
    glyphs_.clear();
    const engine::TextRun run{t.text};
    layoutText(*font, {&run, 1}, box, glyphs_);
    drawGlyphs(glyphs_, batch);
}

void GameOverlays::button(const OverlayButtonBox& b, const glm::vec4& fill, const glm::vec4& ink, float scale,
                          UiBatch& batch) {
    // A disabled button keeps its colours but halves the alpha of fill and label; the thin dark
    // frame is not dimmed.
    const float dim = b.enabled ? 1.0f : 0.5f;
    batch.rect(b.rect, {glm::vec3(fill), fill.w * dim});
    batch.frame(b.rect, 2.0f * scale, {0.0f, 0.0f, 0.0f, 0.25f});
    // The text height comes from the whole button, not the inset label box: a button 50 pixels
    // tall asks for 21 pixel text, which text() shrinks if the label is too wide.
    OverlayText label{b.label, {b.rect.min + 6.0f * scale, b.rect.max - 6.0f * scale}, b.rect.size().y * 0.42f, 1, 1,
                      {glm::vec3(ink), ink.w * dim}};
    text(label, batch);
}

void GameOverlays::drawMinimap(const MinimapLayout& map, float s, UiBatch& batch) {
    // Fetched when first needed and kept for later frames. While it is null, picture() draws plain
    // squares in place of the dots.
    if (!dot_) dot_ = engine::Textures::get("circle:#ffffff:64");
    batch.rect(map.rect, {0.12f, 0.17f, 0.15f, 0.85f});
    for (const MinimapLineLayout& l : map.lines) {
        const glm::vec2 d = l.b - l.a;
        const float len = glm::length(d);
        // A line this short has no usable direction, and dividing by a zero length below would
        // spoil the vertices.
        if (len < 1e-3f) continue;
        // Half the width, at right angles to the line. From (0,0) to (10,0) with width 4 this is
        // (0,2), so the strip runs from y -2 to y 2.
        const glm::vec2 across = glm::vec2(-d.y, d.x) / len * (l.width * 0.5f);
        triangles_.clear();
        for (const glm::vec2& p : {l.a - across, l.b - across, l.b + across, l.a - across, l.b + across, l.a + across})
            triangles_.push_back({p, {}, l.color});
        batch.triangles(triangles_, UiSource::Plain);
    }
    // A copy, so the player can be added without changing the layout. It must stay last: that puts
    // it on top and is how the loop below recognises it.
    std::vector<MinimapMarkerLayout> darts = map.markers;
    darts.push_back(map.player);  // the player's own arrow, on top
    for (const MinimapMarkerLayout& m : darts) {
        const float r = m.size * 0.5f;
        if (!m.arrow) {
            // A dark disc 1.5 scaled pixels wider goes down first and shows as a rim round the
            // coloured one.
            const glm::vec2 edge{r + 1.5f * s};
            batch.picture({m.position - edge, m.position + edge}, {0, 0, 0, 0.6f}, dot_.get());
            batch.picture({m.position - r, m.position + r}, m.color, dot_.get());
            continue;
        }
        // A dart pointing along the heading (clockwise from up).
        const float a = glm::radians(m.heading);
        // Sine goes to x and cosine to y because heading 0 is up: 0 gives (0,1) and 90 gives
        // (1,0). `side` points to the right of the heading.
        const glm::vec2 fwd{std::sin(a), std::cos(a)}, side{fwd.y, -fwd.x};
        // With size 20 and heading 0, r is 10: the tip is 12 above the position, the notch 5 below
        // it, and the wings 9 below and 8.5 to either side.
        const glm::vec2 tip = m.position + fwd * r * 1.2f, back = m.position - fwd * r * 0.5f;
        const glm::vec2 left = m.position - fwd * r * 0.9f - side * r * 0.85f;
        const glm::vec2 right = m.position - fwd * r * 0.9f + side * r * 0.85f;
        triangles_.clear();
        // Compares addresses, which works because the loop takes the markers by reference.
        if (&m == &darts.back()) {
            // A dark rim, so the white arrow reads over a white road.
            const float k = 1.35f;
            const glm::vec2 c = m.position;
            for (const glm::vec2& p : {tip, left, back, tip, back, right})
                triangles_.push_back({c + (p - c) * k, {}, {0.0f, 0.0f, 0.0f, 0.7f}});
        }
        // Two triangles sharing the edge from tip to notch; they come after the rim's in the same
        // list, so they paint over it.
        for (const glm::vec2& p : {tip, left, back, tip, back, right}) triangles_.push_back({p, {}, m.color});
        batch.triangles(triangles_, UiSource::Plain);
    }
    // Comes last so the border stays visible over lines and markers that reach the edge.
    batch.frame(map.rect, 2.0f * s, {1, 1, 1, 0.75f});
}

// The order of the blocks is the stacking order: minimap, banners, full-screen ad, consent form on
// top.
void GameOverlays::drawLayout(const OverlayLayout& layout, UiBatch& batch) {
    const float s = layout.scale;
    if (layout.minimap) drawMinimap(*layout.minimap, s, batch);

    for (const BannerLayout& b : layout.banners) {
        batch.rect(b.rect, {0.98f, 0.97f, 0.9f, 1.0f});
        // At least one pixel, so the border survives small scales: at 0.5 the width would be 0.75.
        batch.frame(b.rect, std::max(1.0f, 1.5f * s), {0.35f, 0.35f, 0.4f, 1.0f});
        text(b.label, batch);
    }

    if (layout.fullScreenAd) {
        const FullScreenAdLayout& ad = *layout.fullScreenAd;
        batch.rect(ad.screen, {0.07f, 0.08f, 0.1f, 0.96f});
        const glm::vec4 accent = accentFor(ad.format);
        batch.rect(ad.panel, kPaper);
        batch.frame(ad.panel, 6.0f * s, accent);
        // With y up, max.y is the panel's top. At scale 1, a panel with its left at 100 and top at
        // 700 puts the badge at x 116 to 226 and y 644 to 684.
        const glm::vec2 badge{110.0f * s, 40.0f * s};
        const engine::UIRect badgeRect{{ad.panel.min.x + 16.0f * s, ad.panel.max.y - 16.0f * s - badge.y},
                                       {ad.panel.min.x + 16.0f * s + badge.x, ad.panel.max.y - 16.0f * s}};
        batch.rect(badgeRect, accent);
        text({"Test Ad", badgeRect, 22.0f * s, 1, 1, kWhite}, batch);
        text(ad.label, batch);
        if (ad.countdown) text(*ad.countdown, batch);
        if (ad.close) button(*ad.close, {0.2f, 0.22f, 0.26f, 1.0f}, kWhite, s, batch);
    }

    if (layout.consent) {
        const ConsentLayout& c = *layout.consent;
        batch.rect(c.screen, {0.0f, 0.0f, 0.0f, 0.55f});
        batch.rect(c.panel, kPaper);
        batch.frame(c.panel, 3.0f * s, {0.25f, 0.5f, 0.9f, 1.0f});
        text(c.title, batch);
        text(c.message, batch);
        for (const OverlayButtonBox& b : c.buttons) {
            // The consenting button gets the blue fill with white ink; the others share a light
            // grey with dark ink.
            if (b.button == OverlayButton::Consent)
                button(b, {0.2f, 0.45f, 0.85f, 1.0f}, kWhite, s, batch);
            else
                button(b, {0.86f, 0.87f, 0.89f, 1.0f}, kInk, s, batch);
        }
    }
}

}  // namespace app
