// What opaque UI rectangles hide: left out of the batch without changing
// the picture, told to the scene pass as occluders. The batch is painted on
// a small CPU grid (pixel centres, alpha blending) to compare pictures.
#include <gtest/gtest.h>

#include <vector>

#include "app/render/UiBatch.h"
#include "app/render/UiOcclusion.h"
#include "engine/render/Texture.h"

using namespace app;
using engine::UIRect;

namespace {

constexpr int kW = 64, kH = 48;

struct Painted {
    std::vector<glm::vec3> pixels = std::vector<glm::vec3>(kW * kH, glm::vec3(0.2f, 0.4f, 0.6f));
    int fragments = 0;  // pixels written, over all triangles
};

bool inTriangle(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 p) {
    const auto side = [](glm::vec2 u, glm::vec2 v, glm::vec2 q) { return (v.x - u.x) * (q.y - u.y) - (v.y - u.y) * (q.x - u.x); };
    const float d1 = side(a, b, p), d2 = side(b, c, p), d3 = side(c, a, p);
    return (d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0);
}

// Every draw in order, each triangle over the pixel centres it covers (the
// colour of its first corner: the fixture's shapes are one colour each).
Painted paint(const UiBatch& batch) {
    Painted out;
    const auto& v = batch.vertices();
    const auto& idx = batch.indices();
    for (const UiDraw& d : batch.draws())
        for (std::size_t i = d.firstIndex; i + 3 <= d.firstIndex + d.indexCount; i += 3)
            for (int y = 0; y < kH; ++y)
                for (int x = 0; x < kW; ++x) {
                    // A hair off the centre: no sample falls on an edge, shared or diagonal.
                    const glm::vec2 p{x + 0.5013f, y + 0.5007f};
                    if (!inTriangle(v[idx[i]].position, v[idx[i + 1]].position, v[idx[i + 2]].position, p)) continue;
                    const glm::vec4 c = v[idx[i]].color;
                    glm::vec3& px = out.pixels[static_cast<std::size_t>(y * kW + x)];
                    px = glm::vec3(c) * c.w + px * (1.0f - c.w);
                    ++out.fragments;
                }
    return out;
}

engine::TexturePtr picture() {
    return std::make_shared<engine::Texture>("p", 2, 2, std::vector<std::uint8_t>(16, 255));
}

}  // namespace

TEST(GlUiOcclusion, WhatAnOpaqueRectangleCoversIsLeftOutAndThePictureStays) {
    const auto tex = picture();
    UiBatch batch;
    batch.rect({{0, 0}, {64, 48}}, {0.0f, 0.0f, 0.0f, 0.75f});     // the dimmed screen, cut around the panel
    batch.picture({{14, 14}, {22, 22}}, {1, 0, 0, 1}, tex.get());  // wholly under the panel: dropped
    batch.picture({{6, 6}, {14, 14}}, {0, 1, 0, 1}, tex.get());    // partly under it: kept whole
    batch.rect({{12, 12}, {52, 40}}, {0.9f, 0.9f, 0.9f, 1.0f});    // the panel
    batch.rect({{20, 20}, {30, 30}}, {0.0f, 0.5f, 0.0f, 0.5f});    // on the panel
    batch.rect({{40, 2}, {60, 46}}, {0.3f, 0.0f, 0.3f, 0.5f});     // over everything, cut by nothing
    const Painted before = paint(batch);

    dropHiddenUi(batch, 16.0f);
    const Painted after = paint(batch);
    for (std::size_t i = 0; i < before.pixels.size(); ++i)
        ASSERT_EQ(before.pixels[i], after.pixels[i]) << "pixel " << i % kW << ", " << i / kW;
    // Nothing under the panel is drawn before it: the dim's 40 x 28 there and the hidden picture.
    EXPECT_EQ(before.fragments - after.fragments, 40 * 28 + 8 * 8);
    // The draws still cover the indices in order, the picture's draw without its hidden quad.
    std::uint32_t next = 0;
    for (const UiDraw& d : batch.draws()) {
        EXPECT_EQ(d.firstIndex, next);
        next += d.indexCount;
    }
    EXPECT_EQ(next, batch.indices().size());
}

TEST(GlUiOcclusion, OnlyLaterOpaqueOneColourRectanglesCoverOrOcclude) {
    const auto tex = picture();
    UiBatch batch;
    batch.rect({{0, 0}, {10, 10}}, {1, 1, 1, 1});                  // opaque, but drawn first
    batch.rect({{0, 0}, {64, 48}}, {0, 0, 0, 0.5f});               // translucent: covers nothing
    batch.picture({{30, 30}, {40, 40}}, {1, 1, 1, 1}, tex.get());  // textured: not known to be opaque
    batch.rect({{40, 0}, {44, 4}}, {1, 0, 0, 1});                  // opaque but small
    const Painted before = paint(batch);
    const std::size_t indices = batch.indices().size();

    const std::vector<UIRect> rects = opaqueUiRects(batch);
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_EQ(rects[0].max, glm::vec2(10, 10));
    EXPECT_EQ(rects[1].min, glm::vec2(40, 0));
    dropHiddenUi(batch, 32.0f);  // the small one cuts nothing, the first has nothing drawn before it
    EXPECT_EQ(batch.indices().size(), indices);
    EXPECT_EQ(paint(batch).fragments, before.fragments);
}
