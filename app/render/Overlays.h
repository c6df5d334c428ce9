#pragma once
// The overlays of the game's window, drawn after the UI: the minimap in its
// corner (a 2D map with the markers' dots and arrows), the test banners, a
// full-screen test ad with its label, reward countdown and close button, and
// the consent form. The window's pointer input asks overlayHit() first and,
// when it hits, sends the press here instead of to the UI.
#include <memory>
#include <vector>

#include "app/render/OverlayDrawer.h"
#include "app/render/OverlayLayout.h"
#include "app/render/TextLayout.h"
#include "engine/render/Texture.h"

namespace app {

class GameOverlays : public OverlayDrawer {
public:
    // What shows on a screen of `screen` pixels this frame.
    static OverlayLayout layout(engine::World& world, const glm::vec2& screen);

    void draw(engine::World& world, const glm::vec2& screen, UiBatch& batch) override;
    void drawLayout(const OverlayLayout& layout, UiBatch& batch);

    // `point` in pixels of the rendering resolution, y up (as the UI's).
    static OverlayHit overlayHit(engine::World& world, const glm::vec2& point, const glm::vec2& screen);
    // Does what the hit button does: closes or clicks the ad, clicks the
    // banner, answers the consent form. False when it did nothing.
    static bool press(engine::World& world, const OverlayHit& hit);

private:
    void text(const OverlayText& t, UiBatch& batch);
    void button(const OverlayButtonBox& b, const glm::vec4& fill, const glm::vec4& ink, float scale, UiBatch& batch);
    void drawMinimap(const MinimapLayout& map, float scale, UiBatch& batch);
    std::vector<LaidGlyph> glyphs_;
    std::vector<UiVertex> triangles_;
    engine::TexturePtr dot_;
};

}  // namespace app
