#pragma once
// Turns the UI's draw list into 2D geometry: images as rectangles (their
// sprite, colour, preserved aspect and fill) and texts as glyph quads.
#include <span>
#include <vector>

#include "app/render/TextLayout.h"
#include "app/render/UiBatch.h"
#include "engine/ui/UIDrawList.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace app {

class UiBatcher {
public:
    // `font` null leaves texts out.
    void add(std::span<const engine::UIDrawItem> items, const engine::FontAtlas* font, UiBatch& batch);
    void addImage(const engine::Image& image, const engine::UIRect& rect, glm::vec4 color, UiBatch& batch);
    void addShine(const engine::Image& image, const engine::UIRect& rect, UiBatch& batch);
    void addText(const engine::Text& text, const engine::UIRect& rect, const glm::vec4& color, float canvasScale,
                 const engine::FontAtlas& font, UiBatch& batch);

private:
    std::vector<LaidGlyph> glyphs_;
    std::vector<UiVertex> triangles_;
};

// The part of `rect` a picture of `w` x `h` fills when it keeps its aspect:
// as large as fits, centred.
engine::UIRect fitAspect(const engine::UIRect& rect, int w, int h);

}  // namespace app
