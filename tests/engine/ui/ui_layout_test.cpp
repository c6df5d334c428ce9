// Laying UI elements out: anchors, pivots, sizes and scales, on the reference
// screen and on a larger one, where the canvas scales the whole layout.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "engine/ui/UIDrawList.h"
#include "engine/ui/UILayout.h"
#include "ui_test_scene.h"

using namespace engine;
using namespace uitest;

namespace {

// Compares a rectangle with want, read as min x, min y, max x, max y. The small tolerance allows
// for float rounding in scaled layouts.
void expectRect(const UIRect& r, glm::vec4 want, const std::string& what) {
    EXPECT_NEAR(r.min.x, want.x, 1e-3) << what;
    EXPECT_NEAR(r.min.y, want.y, 1e-3) << what;
    EXPECT_NEAR(r.max.x, want.z, 1e-3) << what;
    EXPECT_NEAR(r.max.y, want.w, 1e-3) << what;
}

// One element for each layout rule, with the results worked out for a 1280 by 720 screen, where
// the scale is 1.
struct LayoutFixture : ::testing::Test {
    World world;
    GameObject* root = nullptr;
    void SetUp() override {
        root = &canvas(world, "Canvas");
        // Centre at 640, 360 + 50 = 410, so it spans 540 to 740 and 360 to 460.
        element(world, *root, "Centred", {0.5f, 0.5f}, {0, 50}, {200, 100});
        auto* corner = element(world, *root, "TopRight", {1, 1}, {-10, -10}, {100, 50}).GetComponent<RectTransform>();
        // The pivot is the point that gets placed. With it in the top right corner, that corner
        // lands at 1270, 710 and the element extends left and down from there.
        corner->pivot = {1, 1};
        auto* bar = element(world, *root, "BottomBar", {0, 0}, {0, 0}, {-20, 80}).GetComponent<RectTransform>();
        // With the anchors at both side edges, the size is added to the width between them: 1280 -
        // 20 = 1260, which leaves 10 free at each side.
        bar->anchorMax = {1, 0};
        bar->pivot = {0.5f, 0};
        GameObject& panel = element(world, *root, "Panel", {0.5f, 0.5f}, {0, 0}, {400, 300});
        // Scaling is about the pivot, here the centre, so 400 by 300 becomes 200 by 150 around
        // 640, 360.
        panel.transform().setLocalScale({0.5f, 0.5f, 1.0f});
        // Inherits the panel's scale: 100 becomes 50, measured from the panel's scaled lower left
        // corner at 540, 285.
        element(world, panel, "Corner", {0, 0}, {0, 0}, {100, 100}).GetComponent<RectTransform>()->pivot = {0, 0};
        GameObject& hidden = element(world, *root, "Hidden", {0.5f, 0.5f}, {0, 0}, {10, 10});
        hidden.SetActive(false);
    }
};

}  // namespace

// Checks each rectangle twice, from the layout of the whole canvas and from screenRectOf for the
// one element. The two must agree.
TEST_F(LayoutFixture, AnchoredElementsLandWhereTheLayoutPutsThemOnBothScreens) {
    struct Case {
        glm::vec2 screen;
        std::map<std::string, glm::vec4> rects;  // min x, min y, max x, max y
    };
    const Case cases[] = {
        {{1280, 720},
         {{"Canvas", {0, 0, 1280, 720}},
          {"Centred", {540, 360, 740, 460}},
          {"TopRight", {1170, 660, 1270, 710}},
          {"BottomBar", {10, 0, 1270, 80}},
          {"Panel", {540, 285, 740, 435}},
          {"Corner", {540, 285, 590, 335}}}},
        // 1.5 times the reference on both sides: everything scales by 1.5.
        {{1920, 1080},
         {{"Canvas", {0, 0, 1920, 1080}},
          {"Centred", {810, 540, 1110, 690}},
          {"TopRight", {1755, 990, 1905, 1065}},
          {"BottomBar", {15, 0, 1905, 120}},
          {"Panel", {810, 427.5f, 1110, 652.5f}},
          {"Corner", {810, 427.5f, 885, 502.5f}}}},
    };
    for (const Case& c : cases) {
        const std::vector<UIElementRect> laid = layoutCanvas(*root->GetComponent<Canvas>(), c.screen);
        ASSERT_EQ(laid.size(), c.rects.size()) << "the inactive element is left out";
        EXPECT_EQ(laid.front().object, root) << "the canvas comes first";
        for (const UIElementRect& e : laid) {
            const std::string what = e.object->name() + " at " + std::to_string(int(c.screen.x));
            // Checked before the at calls below, which throw on an unknown name.
            ASSERT_TRUE(c.rects.count(e.object->name())) << what;
            expectRect(e.rect, c.rects.at(e.object->name()), what);
            expectRect(screenRectOf(*e.object, c.screen), c.rects.at(e.object->name()), what + " alone");
        }
    }
}

TEST(CanvasScale, MatchesWidthAndHeightInLogSpace) {
    World world;
    // The match starts out half way between width and height, as the 4:3 check below shows.
    Canvas& c = *canvas(world, "Canvas").GetComponent<Canvas>();
    EXPECT_FLOAT_EQ(c.scaleFor({1280, 720}), 1.0f);
    // Both ratios are one half, so the match makes no difference here.
    EXPECT_FLOAT_EQ(c.scaleFor({640, 360}), 0.5f);
    // On 4:3 the half-and-half match is the geometric mean of the two ratios.
    EXPECT_NEAR(c.scaleFor({1024, 768}), std::sqrt(1024.0f / 1280.0f * 768.0f / 720.0f), 1e-5);
    // Width alone counts: 1024 / 1280 = 0.8.
    c.matchWidthOrHeight = 0.0f;
    EXPECT_NEAR(c.scaleFor({1024, 768}), 0.8f, 1e-5);
    // Height alone counts: 768 / 720, about 1.067.
    c.matchWidthOrHeight = 1.0f;
    EXPECT_NEAR(c.scaleFor({1024, 768}), 768.0f / 720.0f, 1e-5);
    // In this mode the scale factor is returned as it is, whatever the screen size.
    c.scaleMode = CanvasScaleMode::ConstantPixelSize;
    c.scaleFactor = 2.0f;
    EXPECT_FLOAT_EQ(c.scaleFor({1024, 768}), 2.0f);
}

TEST(UILayoutEdges, ElementsWithoutRectTransformFillTheirParentAndStrayObjectsHaveNoRect) {
    World world;
    GameObject& root = canvas(world, "Canvas");
    GameObject& panel = element(world, root, "Panel", {0, 0}, {100, 100}, {200, 100});
    // Puts the panel's lower left corner at 100, 100, so it reaches to 300, 200, the rectangle
    // that its child must take over.
    panel.GetComponent<RectTransform>()->pivot = {0, 0};
    GameObject& plain = world.createObject("Plain", &panel.transform());
    const UIRect r = screenRectOf(plain, {1280, 720});
    expectRect(r, {100, 100, 300, 200}, "a plain object fills its parent");

    // Has no parent, so there is no canvas above it: the lookup gives null and the rectangle is
    // all zeros.
    GameObject& loose = world.createObject("Loose");
    EXPECT_EQ(rootCanvasOf(loose), nullptr);
    expectRect(screenRectOf(loose, {1280, 720}), {0, 0, 0, 0}, "no canvas");
}

TEST(UIDrawListOrder, CanvasesBySortOrderThenTreeOrderWithButtonTints) {
    World world;
    // Made first but sorted higher, so its element must come last in the list, which runs from
    // bottom to top.
    GameObject& top = canvas(world, "Top", 5);
    element(world, top, "Toast", {0.5f, 0.5f}, {0, 0}, {10, 10});
    GameObject& main = canvas(world, "Main", 0);
    Button& play = button(world, main, "Play", {0, 0});
    element(world, play.gameObject(), "PlayIcon", {0.5f, 0.5f}, {0, 0}, {10, 10});
    Button& locked = button(world, main, "Locked", {0, 100});
    locked.interactable = false;
    // A button whose tint goes to an image elsewhere (its frame).
    GameObject& frame = element(world, main, "Frame", {0.5f, 0.5f}, {0, -100}, {220, 100});
    Button& framed = *element(world, main, "Framed", {0.5f, 0.5f}, {0, -100}, {200, 80}, false).AddComponent<Button>();
    // Framed itself adds no item to the list; its disabled colour shows on the frame, a sibling
    // rather than a child.
    framed.targetGraphic = frame.GetComponent<Image>();
    framed.interactable = false;
    // A disabled image and an object without a graphic must both be left out of the list.
    element(world, main, "Off", {0.5f, 0.5f}, {0, 0}, {10, 10}).GetComponent<Image>()->setEnabled(false);
    world.createObject("NoGraphic", &main.transform());
    // Held directly, without pointer input, so that the list is built with the pressed tint.
    play.press();

    std::vector<UIDrawItem> items;
    buildUIDrawList(world, {1280, 720}, items);
    std::vector<std::string> order;
    for (const UIDrawItem& i : items) order.push_back(i.object->name());
    // The checks below index into this order: 0 is Play, 3 the frame and 4 the toast on the upper
    // canvas.
    EXPECT_EQ(order, (std::vector<std::string>{"Play", "PlayIcon", "Locked", "Frame", "Toast"}));
    EXPECT_EQ(items[0].color, play.pressedColor) << "a held button shows pressed";
    EXPECT_EQ(items[1].color, glm::vec4(1.0f)) << "its child is not tinted";
    EXPECT_EQ(items[2].color, locked.disabledColor);
    EXPECT_EQ(items[3].color, framed.disabledColor) << "the tint reaches the button's target graphic";
    EXPECT_FLOAT_EQ(items[4].canvasScale, 1.0f);
}
