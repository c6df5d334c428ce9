/*
 * Walks the draw list in order and hands each graphic to the image or the text path, which append
 * to the same batch, so later items cover earlier ones. An image is tinted, fitted to its picture
 * and cut to its fill, then may get a light band on top. A text is laid out into glyphs, then
 * drawn. The glyph and triangle lists are scratch space reused between items and are cleared
 * before each use.
 */
#include "app/render/UiBatcher.h"

#include <set>
#include <string>

#include "app/render/RadialFill.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace app {

// A 200 by 100 rectangle with a square picture gives 100 by 100, with 50 left free on either side.
// A picture or rectangle without a positive size returns the rectangle unchanged, which also
// avoids dividing by zero.
engine::UIRect fitAspect(const engine::UIRect& rect, int w, int h) {
    const glm::vec2 size = rect.size();
    if (w <= 0 || h <= 0 || size.x <= 0 || size.y <= 0) return rect;
    const float aspect = static_cast<float>(w) / static_cast<float>(h);
    glm::vec2 fit = size;
    if (size.x / size.y > aspect)
        fit.x = size.y * aspect;
    else
        fit.y = size.x / aspect;
    const glm::vec2 c = rect.center();
    return {c - fit * 0.5f, c + fit * 0.5f};
}

void UiBatcher::add(std::span<const engine::UIDrawItem> items, const engine::FontAtlas* font, UiBatch& batch) {
    for (const engine::UIDrawItem& item : items) {
        // The casts below are unchecked, so a graphic's kind has to match its class.
        if (!item.graphic) continue;
        if (item.graphic->kind() == engine::GraphicKind::Image)
            addImage(static_cast<const engine::Image&>(*item.graphic), item.rect, item.color, batch);
        else if (font)
            addText(static_cast<const engine::Text&>(*item.graphic), item.rect, item.color, item.canvasScale, *font,
                    batch);
    }
}

void UiBatcher::addImage(const engine::Image& image, const engine::UIRect& rect, glm::vec4 color, UiBatch& batch) {
    const engine::Texture* texture = image.sprite.get();
    if (image.material) {
        color *= image.material->color();
        // The sprite wins over the material's picture. With neither, the image is drawn as plain
        // colour.
        if (!texture) texture = image.material->mainTexture().get();
    }
    if (color.w <= 0.0f) return;
    engine::UIRect r = rect;
    if (image.preserveAspect && texture) r = fitAspect(rect, texture->width(), texture->height());
    const glm::vec2 size = r.size();
    // The texture coordinates below are divided by this size.
    if (size.x <= 0.0f || size.y <= 0.0f) return;

    if (image.type == engine::ImageType::Filled && image.fillMethod == engine::FillMethod::Radial360) {
        triangles_.clear();
        // A radial fill isn't a rectangle, so it goes in as triangles. It returns before the shine
        // is added.
        radialFill(r, image.fillAmount(), image.fillOrigin, image.fillClockwise, color, {0, 0}, {1, 1}, triangles_);
        batch.triangles(triangles_, UiSource::Picture, texture);
        return;
    }
    // A bar fill shows the part of the picture under the filled part.
    const engine::UIRect filled = image.filledRect(r);
    if (filled.size().x <= 0.0f || filled.size().y <= 0.0f) return;
    // Fractions of the whole image, so the picture is revealed rather than squeezed: the left half
    // of a 200 wide image takes u from 0 to 0.5.
    const glm::vec2 uvMin = (filled.min - r.min) / size, uvMax = (filled.max - r.min) / size;
    batch.picture(filled, color, texture, uvMin, uvMax);
    addShine(image, filled, batch);
}

// A shine material sweeps a light band across its image: "_TimeController"
// is where the band's centre is (0 left edge, 1 right edge) and "_Width" its
// width as a share of the image; a width of 0 shows nothing.
void UiBatcher::addShine(const engine::Image& image, const engine::UIRect& r, UiBatch& batch) {
    const engine::Material* m = image.material.get();
    if (!m || !m->floats().count("_Width") || !m->floats().count("_TimeController")) return;
    const float width = m->floats().at("_Width");
    // Written this way round so that NaN is turned away too.
    if (!(width > 0.0f)) return;
    const float centre = r.min.x + m->floats().at("_TimeController") * r.size().x;
    const float half = width * r.size().x * 0.5f;
    // Clipped to the rectangle passed in, which is the filled part. At 100 wide, with a width of
    // 0.2, a centre of 0.5 covers 40 to 60 and a centre of 0 covers 0 to 10.
    engine::UIRect band{{std::max(r.min.x, centre - half), r.min.y}, {std::min(r.max.x, centre + half), r.max.y}};
    if (band.size().x <= 0.0f) return;
    batch.rect(band, glm::vec4(1.0f, 1.0f, 1.0f, 0.45f));
}

void UiBatcher::addText(const engine::Text& text, const engine::UIRect& rect, const glm::vec4& color,
                        float canvasScale, const engine::FontAtlas& font, UiBatch& batch) {
    if (color.w <= 0.0f) return;
    if (!text.font.empty() && text.font != "DejaVuSans" && text.font != "DejaVu Sans") {
        // Every text is drawn in the game's one font.
        static std::set<std::string> reported;
        // The set lasts for the whole run, so each font name is logged once, with the first text
        // that asked for it.
        if (reported.insert(text.font).second)
            engine::Log::infof("text '{}': font '{}' is not available; drawn with DejaVu Sans",
                               text.gameObject().path(), text.font);
    }
    // Wrapping isn't set here, so texts get the box's default, which is on.
    TextBox box;
    box.rect = rect;
    box.column = text.alignColumn();
    box.row = text.alignRow();
    box.fontSize = static_cast<float>(text.fontSize);
    box.scale = canvasScale;
    box.color = color;
    if (text.material) box.color *= text.material->color();
    box.bestFit = text.bestFit;
    box.minSize = text.minSize;
    box.maxSize = text.maxSize;
    // The layout appends, so glyphs of the previous text would be drawn again without this.
    glyphs_.clear();
    layoutText(font, text.runs(), box, glyphs_);
    drawGlyphs(glyphs_, batch);
}

}  // namespace app
