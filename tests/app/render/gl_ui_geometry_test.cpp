// The UI's 2D geometry without a GL context: how the batch groups draws,
// the pie fill's shape, and what a small canvas turns into.
#include <gtest/gtest.h>

#include <cmath>

#include "app/render/RadialFill.h"
#include "app/render/UiBatch.h"
#include "app/render/UiBatcher.h"
#include "app/render/UiFont.h"
#include "engine/core/World.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIDrawList.h"

using namespace app;
using engine::UIRect;

namespace {

// Every byte is 255, so the pixels are opaque white. The tests care about the texture's address
// and its width and height, not its contents.
engine::TexturePtr texture(const char* name, int w = 2, int h = 2) {
    return std::make_shared<engine::Texture>(name, w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w * h * 4), 255));
}

// Sums half the absolute cross product of each triangle's edges, so the winding doesn't matter.
// Overlapping triangles would count twice, which lets the fill test catch overlaps as well as
// gaps.
float area(const std::vector<UiVertex>& tris) {
    float a = 0;
    for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
        const glm::vec2 u = tris[i + 1].position - tris[i].position, v = tris[i + 2].position - tris[i].position;
        a += std::abs(u.x * v.y - u.y * v.x) * 0.5f;
    }
    return a;
}

// A point is inside when it lies on the same side of all three edges. Both signs are accepted, so
// either winding works, and a point exactly on an edge counts as covered. Test points therefore
// need to keep clear of the boundary.
bool covers(const std::vector<UiVertex>& tris, glm::vec2 p) {
    const auto side = [](glm::vec2 a, glm::vec2 b, glm::vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); };
    for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
        const float d1 = side(tris[i].position, tris[i + 1].position, p);
        const float d2 = side(tris[i + 1].position, tris[i + 2].position, p);
        const float d3 = side(tris[i + 2].position, tris[i].position, p);
        if ((d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0)) return true;
    }
    return false;
}

}  // namespace

// A draw changes only when a new source or texture is really needed. Seven shapes go in, one is
// invisible, and the other six form three draws: three quads with the font (18 indices), two with
// the first texture (12) and one with the second.
TEST(GlUiBatch, RunsOfOneTextureShareADrawAndPlainShapesJoinAnyDraw) {
    auto a = texture("a"), b = texture("b");
    UiBatch batch;
    batch.rect({{0, 0}, {10, 10}}, glm::vec4(1));  // plain, then taken over by the font
    const glm::vec2 c[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    batch.quad(c, uv, glm::vec4(1), UiSource::Font);
    batch.rect({{0, 0}, {5, 5}}, glm::vec4(1));  // joins the font's draw
    batch.picture({{0, 0}, {4, 4}}, glm::vec4(1), a.get());
    batch.picture({{0, 0}, {4, 4}}, glm::vec4(1), a.get());
    batch.picture({{0, 0}, {4, 4}}, glm::vec4(1), b.get());
    batch.rect({{0, 0}, {4, 4}}, glm::vec4(0, 0, 0, 0));  // invisible: left out

    ASSERT_EQ(batch.draws().size(), 3u);
    EXPECT_EQ(batch.draws()[0].source, UiSource::Font);
    EXPECT_EQ(batch.draws()[0].indexCount, 18u);
    EXPECT_EQ(batch.draws()[1].texture, a.get());
    EXPECT_EQ(batch.draws()[1].indexCount, 12u);
    EXPECT_EQ(batch.draws()[2].texture, b.get());
    // The 36 indices of the three draws make 12 triangles, so the invisible rectangle added none.
    EXPECT_EQ(batch.triangleCount(), 12u);
    // Plain vertices sample nothing, whatever draw they are in.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(batch.vertices()[static_cast<std::size_t>(i)].uv, kPlainUv);
    // Vertices run in the order of the calls, four a quad: 0 to 3 are the first rectangle, 4 to 7
    // the glyph and 8 to 11 the second rectangle. The marker coordinate is what lets plain shapes
    // share a textured draw.
    for (int i = 8; i < 12; ++i) EXPECT_EQ(batch.vertices()[static_cast<std::size_t>(i)].uv, kPlainUv);
    EXPECT_NE(batch.vertices()[4].uv, kPlainUv);
}

TEST(GlUiBatch, LargePlainRunsOfADrawAreDrawnApartInOrder) {
    UiBatch batch;
    const glm::vec2 c[4] = {{0, 0}, {8, 0}, {8, 8}, {0, 8}}, uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    batch.quad(c, uv, glm::vec4(1), UiSource::Font);  // indices 0-5
    batch.rect({{0, 0}, {100, 50}}, glm::vec4(1));    // 6-11: plain and large
    batch.quad(c, uv, glm::vec4(1), UiSource::Font);  // 12-17
    batch.rect({{0, 0}, {4, 4}}, glm::vec4(1));       // 18-23: plain but small, stays with the glyphs
    batch.quad(c, uv, glm::vec4(1), UiSource::Font);  // 24-29
    batch.rect({{0, 0}, {100, 50}}, glm::vec4(1));    // 30-35: plain and large, at the end
    ASSERT_EQ(batch.draws().size(), 1u);
    std::vector<UiRun> runs;
    // The limit of 1000 parts large from small: a 100 x 50 rectangle covers 5000 and is split off,
    // a 4 x 4 one covers 16 and stays.
    plainRuns(batch, batch.draws()[0], 1000.0f, runs);
    ASSERT_EQ(runs.size(), 4u);
    // The runs follow each other without gaps over all 36 indices, so drawing them in turn keeps
    // the painting order. The third joins a glyph, the small rectangle and another glyph: 6 + 6 +
    // 6 = 18.
    const UiRun expected[] = {{0, 6, false}, {6, 6, true}, {12, 18, false}, {30, 6, true}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(runs[i].firstIndex, expected[i].firstIndex) << i;
        EXPECT_EQ(runs[i].indexCount, expected[i].indexCount) << i;
        EXPECT_EQ(runs[i].plain, expected[i].plain) << i;
    }
    // A draw of plain shapes alone is one plain run, however small.
    UiBatch plain;
    plain.rect({{0, 0}, {2, 2}}, glm::vec4(1));
    // The vector still holds the four runs from before, so a count of 1 also shows that the call
    // replaces its contents instead of adding to them.
    plainRuns(plain, plain.draws()[0], 1000.0f, runs);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_TRUE(runs[0].plain);
    EXPECT_EQ(runs[0].indexCount, 6u);
}

TEST(GlUiBatch, AFrameStaysInsideItsRectangle) {
    UiBatch batch;
    // The rectangle is 10 high, so a border of 8 would cross over itself and stick out; it can be
    // 5 at most.
    batch.frame({{10, 10}, {30, 20}}, 8.0f, glm::vec4(1));  // thicker than half the height: clamped
    ASSERT_FALSE(batch.empty());
    for (const UiVertex& v : batch.vertices()) {
        EXPECT_GE(v.position.x, 10.0f);
        EXPECT_LE(v.position.x, 30.0f);
        EXPECT_GE(v.position.y, 10.0f);
        EXPECT_LE(v.position.y, 20.0f);
    }
}

// Each row gives an amount, a starting side and a direction, and checks the covered share of the
// area plus one point inside and one outside. Origins run 0 bottom, 1 right, 2 top and 3 left.
TEST(GlRadialFill, SweepsFromItsOriginInEitherDirection) {
    // A rectangle that isn't square: the sweep runs over it as if it were.
    const UIRect rect{{10, 20}, {110, 60}};
    // Turns a 0 to 1 position into a point of the rectangle, so the table's points don't depend on
    // its size.
    const auto at = [&](float u, float v) { return rect.min + glm::vec2(u, v) * rect.size(); };
    struct Case {
        float amount;
        int origin;
        bool clockwise;
        float areaFraction;
        glm::vec2 inside, outside;  // 0..1 over the rectangle
    };
    // An amount of 0.3 is 108 degrees: a full quarter of 90 and then 18 more. The extra piece is a
    // triangle with a base of 0.5 and a height of 0.5 times tan 18, about 0.04 of the area, for a
    // total near 0.29.
    const float t18 = std::tan(glm::radians(18.0f));
    const Case cases[] = {
        {0.25f, 0, true, 0.25f, {0.25f, 0.25f}, {0.75f, 0.25f}},   // bottom, clockwise: the bottom-left quarter
        {0.25f, 0, false, 0.25f, {0.75f, 0.25f}, {0.25f, 0.25f}},  // bottom, the other way: bottom-right
        {0.5f, 2, true, 0.5f, {0.75f, 0.5f}, {0.25f, 0.5f}},       // top, clockwise: the right half
        {0.5f, 1, false, 0.5f, {0.5f, 0.75f}, {0.5f, 0.25f}},      // right, counter-clockwise: the top half
        {0.125f, 3, true, 0.125f, {0.1f, 0.6f}, {0.1f, 0.4f}},     // left, clockwise: up to the top-left corner
        {0.3f, 0, true, 0.25f + 0.5f * 0.5f * t18 * 0.5f, {0.05f, 0.52f}, {0.05f, 0.5f + 0.5f * t18 + 0.05f}},
        {1.0f, 0, true, 1.0f, {0.99f, 0.01f}, {2.0f, 2.0f}},
        {0.5f, 7, true, 0.5f, {0.25f, 0.5f}, {0.75f, 0.5f}},       // an unknown origin is the bottom
    };
    for (const Case& c : cases) {
        std::vector<UiVertex> tris;
        radialFill(rect, c.amount, c.origin, c.clockwise, glm::vec4(1), {0, 0}, {1, 1}, tris);
        SCOPED_TRACE(testing::Message() << "amount " << c.amount << " origin " << c.origin << " cw " << c.clockwise);
        // The rectangle is 100 x 40. Stretching the unit square to it scales every area alike, so
        // the shares hold although the angles on screen don't.
        EXPECT_NEAR(area(tris) / (100.0f * 40.0f), c.areaFraction, 1e-4f);
        EXPECT_TRUE(covers(tris, at(c.inside.x, c.inside.y)));
        EXPECT_FALSE(covers(tris, at(c.outside.x, c.outside.y)));
        // The horizontal texture coordinate has to follow the position, so a partial fill uncovers
        // part of the picture instead of squeezing the whole into the wedge.
        for (const UiVertex& v : tris) EXPECT_NEAR(v.uv.x, (v.position.x - 10.0f) / 100.0f, 1e-4f);
    }
    // NaN is in the list because every ordered comparison with it is false: a plain test for "zero
    // or less" would let it through.
    for (float nothing : {0.0f, -1.0f, std::nanf("")}) {
        std::vector<UiVertex> tris;
        radialFill(rect, nothing, 0, true, glm::vec4(1), {0, 0}, {1, 1}, tris);
        EXPECT_TRUE(tris.empty());
    }
}

// Builds a small canvas, turns it into draw items and batches them. Vertices are then checked by
// position in the buffer, so the order in which the elements are created matters: bar 0 to 3,
// picture 4 to 7, button 8 to 11, and the glyphs from 12.
TEST(GlUiBatcher, ACanvasBecomesFilledTintedAndFittedShapesAndText) {
    engine::World world;
    const glm::vec2 screen{1280, 720};
    engine::GameObject& root = world.createObject("Canvas");
    root.AddComponent<engine::RectTransform>();
    root.AddComponent<engine::Canvas>();
    // The position is the element's centre, measured from the canvas corner: the bar at 200, 100
    // with size 200 x 100 spans x 100 to 300 and y 50 to 150.
    const auto element = [&](const char* name, glm::vec2 pos, glm::vec2 size) -> engine::GameObject& {
        engine::GameObject& go = world.createObject(name, &root.transform());
        go.AddComponent<engine::RectTransform>()->place({0, 0}, pos, size);
        return go;
    };
    // A bar filled from the right, a quarter.
    auto* bar = element("Bar", {200, 100}, {200, 100}).AddComponent<engine::Image>();
    bar->type = engine::ImageType::Filled;
    bar->fillOrigin = 1;
    bar->setFillAmount(0.25f);
    // A wide picture that keeps its shape in a square.
    auto wide = texture("wide", 4, 2);
    auto* pic = element("Picture", {500, 500}, {100, 100}).AddComponent<engine::Image>();
    pic->sprite = wide;
    pic->preserveAspect = true;
    // A held button shows its pressed colour.
    engine::GameObject& button = element("Button", {800, 300}, {200, 80});
    button.AddComponent<engine::Image>();
    auto* b = button.AddComponent<engine::Button>();
    // The press has to come before the draw list is built, since that is when the list picks up
    // the button's colour.
    b->press();
    auto* label = element("Label", {800, 200}, {300, 60}).AddComponent<engine::Text>();
    label->text = "Play";

    std::vector<engine::UIDrawItem> items;
    engine::buildUIDrawList(world, screen, items);
    // One item for each of the four elements; the canvas object itself draws nothing.
    ASSERT_EQ(items.size(), 4u);
    UiBatch batch;
    UiBatcher batcher;
    batcher.add(items, uiFont(), batch);

    const auto& v = batch.vertices();
    ASSERT_GE(v.size(), 12u + 4u * 4u);
    // The bar: the right quarter of 100..300, showing the right quarter of the picture.
    EXPECT_FLOAT_EQ(v[0].position.x, 250.0f);
    EXPECT_FLOAT_EQ(v[2].position.x, 300.0f);
    EXPECT_FLOAT_EQ(v[0].position.y, 50.0f);
    EXPECT_FLOAT_EQ(v[2].position.y, 150.0f);
    // The picture: 100 x 50 in the middle of its square.
    EXPECT_FLOAT_EQ(v[4].position.x, 450.0f);
    EXPECT_FLOAT_EQ(v[4].position.y, 475.0f);
    EXPECT_FLOAT_EQ(v[6].position.y, 525.0f);
    // The fitted picture still shows its whole texture: keeping the shape shrinks the rectangle
    // and crops nothing.
    EXPECT_EQ(v[4].uv, glm::vec2(0, 0));
    EXPECT_EQ(v[6].uv, glm::vec2(1, 1));
    // The button.
    EXPECT_EQ(v[8].color, b->pressedColor);
    // The text: glyph quads from the font, inside its box.
    ASSERT_FALSE(batch.draws().empty());
    EXPECT_EQ(batch.draws().back().source, UiSource::Font);
    EXPECT_EQ(v.size(), 12u + 4u * 4u);  // "Play": four glyphs
    for (std::size_t i = 12; i < v.size(); ++i) {
        // The label is 300 wide round x 800, which puts its edges at 650 and 950.
        EXPECT_GT(v[i].position.x, 650.0f);
        EXPECT_LT(v[i].position.x, 950.0f);
    }
}

TEST(GlUiBatcher, FitAspectCentresThePictureAndLeavesOddSizesAlone) {
    const UIRect square{{0, 0}, {100, 100}};
    // One wide to two high in a square of 100 keeps the full height and halves the width to 50,
    // leaving 25 free on each side.
    const UIRect tall = fitAspect(square, 1, 2);
    EXPECT_FLOAT_EQ(tall.min.x, 25.0f);
    EXPECT_FLOAT_EQ(tall.max.x, 75.0f);
    EXPECT_FLOAT_EQ(tall.size().y, 100.0f);
    // A width of zero gives no usable ratio, so the rectangle comes back unchanged.
    const UIRect same = fitAspect(square, 0, 5);
    EXPECT_EQ(same.max, square.max);
}

TEST(GlUiBatcher, AShineMaterialSweepsABandAcrossItsImageOnlyWhileItHasAWidth) {
    engine::World world;
    engine::GameObject& root = world.createObject("Canvas");
    root.AddComponent<engine::RectTransform>();
    root.AddComponent<engine::Canvas>();
    engine::GameObject& go = world.createObject("Play", &root.transform());
    go.AddComponent<engine::RectTransform>()->place({0, 0}, {300, 100}, {200, 100});  // x 200..400
    auto* image = go.AddComponent<engine::Image>();
    auto shine = std::make_shared<engine::Material>("Shine");
    // The image shares this material, so the floats changed further down are seen the next time
    // the list is built.
    image->material = shine;
    shine->SetFloat("_Width", 0.2f);
    shine->SetFloat("_TimeController", 0.5f);

    // Rebuilds the list and the batch from scratch on every call, because the band's place is
    // worked out from the material's values at that time.
    const auto bandOf = [&](std::vector<float>& xs) {
        std::vector<engine::UIDrawItem> items;
        engine::buildUIDrawList(world, {1280, 720}, items);
        UiBatch batch;
        UiBatcher batcher;
        batcher.add(items, uiFont(), batch);
        xs.clear();
        // The first four vertices are the image's own quad; whatever follows is the band.
        for (std::size_t i = 4; i < batch.vertices().size(); ++i) xs.push_back(batch.vertices()[i].position.x);
    };
    std::vector<float> xs;
    bandOf(xs);
    ASSERT_EQ(xs.size(), 4u) << "the image and one band";
    // The band's width is 0.2 of 200, or 40, and a controller of 0.5 centres it at 300, so it runs
    // from 280 to 320.
    EXPECT_FLOAT_EQ(*std::min_element(xs.begin(), xs.end()), 280.0f);
    EXPECT_FLOAT_EQ(*std::max_element(xs.begin(), xs.end()), 320.0f);

    shine->SetFloat("_TimeController", 0.95f);  // half past the right edge: clipped to the image
    bandOf(xs);
    // At 0.95 the centre is 390, and the band would run from 370 to 410; the part past the image's
    // edge at 400 is cut off.
    EXPECT_FLOAT_EQ(*std::max_element(xs.begin(), xs.end()), 400.0f);
    shine->SetFloat("_Width", 0.0f);
    bandOf(xs);
    // With a width of zero no band is added at all, not even a quad without area.
    EXPECT_TRUE(xs.empty());
}
