// Which element a point falls on: overlaps, children over parents, buttons
// that aren't interactable, inactive and disabled elements, and canvases'
// sort order.
#include <gtest/gtest.h>

#include "engine/ui/UIHitTest.h"
#include "ui_test_scene.h"

using namespace engine;
using namespace uitest;

namespace {

// At this size the canvas scale is 1, so offsets are pixels from the anchor. The centre is 640,
// 360 and y grows upwards: an element at {0, 150} is centred on 640, 510.
const glm::vec2 kScreen{1280, 720};

// Builds one scene in which each group of elements overlaps at its own spot, so that one point
// tests one rule. Creation order matters, since a later sibling lies over an earlier one.
struct HitFixture : ::testing::Test {
    World world;
    GameObject* popup = nullptr;
    void SetUp() override {
        // Created first but sorted above the main canvas.
        popup = &canvas(world, "Popup", 10);
        // Centred on 640, 160 and spanning 490 to 790 by 110 to 210, over the button Behind on the
        // other canvas.
        element(world, *popup, "Dialog", {0.5f, 0.5f}, {0, -200}, {300, 100});

        GameObject& main = canvas(world, "Main", 0);
        // Made first among Main's children, so it lies under the others and catches points that
        // miss them.
        element(world, main, "Back", {0.5f, 0.5f}, {0, 0}, {0, 0}).GetComponent<RectTransform>()->stretch();
        Button& play = button(world, main, "Play", {0, 0});
        // Anchored to the left edge of Play, and has no button of its own, so a press on it has to
        // be passed up to Play.
        element(world, play.gameObject(), "Icon", {0, 0.5f}, {30, 0}, {40, 40});
        GameObject& label = world.createObject("Label", &play.transform());
        // The label is a child of Play and lies above its image. Left as a raycast target it could
        // take the hit in place of the button.
        label.AddComponent<Text>()->raycastTarget = false;

        button(world, main, "Shop", {0, 150});
        // Spans 590 to 690 in x, narrower than Shop, so 640 hits the overlay while 560 still
        // reaches the button.
        element(world, main, "Overlay", {0.5f, 0.5f}, {0, 150}, {100, 100});

        button(world, main, "Under", {-400, 0});
        // Same place as Under but made later, so it is the upper of the two.
        button(world, main, "Locked", {-400, 0}).interactable = false;

        element(world, main, "Ghost", {0.5f, 0.5f}, {80, 0}, {40, 40}).SetActive(false);

        button(world, main, "Right", {400, 0});
        element(world, main, "Faded", {0.5f, 0.5f}, {400, 0}, {100, 100}).GetComponent<Image>()->setEnabled(false);
        button(world, main, "Buy", {400, 150});
        element(world, main, "Glass", {0.5f, 0.5f}, {400, 150}, {100, 100}).GetComponent<Image>()->raycastTarget =
            false;

        button(world, main, "Behind", {0, -200});
    }
    // Turns null into an empty name, so a case can write "" for no button or no blocker.
    static std::string nameOf(const Component* c) { return c ? c->gameObject().name() : ""; }
};

}  // namespace

TEST_F(HitFixture, TopMostRaycastTargetWinsAndItsNearestButtonTakesThePress) {
    struct Case {
        glm::vec2 point;
        const char* object;
        const char* button;
        // Name of the button that took the point but isn't interactable; button is then empty,
        // even with a working button underneath.
        const char* blockedBy;
        const char* why;
    };
    const Case cases[] = {
        {{640, 360}, "Play", "Play", "", "a button's own image; its label lets points through"},
        {{570, 360}, "Icon", "Play", "", "a child image presses the button it belongs to"},
        {{720, 360}, "Play", "Play", "", "an inactive element on top is ignored"},
        {{640, 510}, "Overlay", "", "", "a later sibling covers the button under it"},
        {{560, 510}, "Shop", "Shop", "", "beside the overlay the button is reached"},
        {{240, 360}, "Locked", "", "Locked", "a button that isn't interactable blocks the one under it"},
        {{1040, 360}, "Right", "Right", "", "a disabled image on top is ignored"},
        {{1040, 510}, "Buy", "Buy", "", "an image that isn't a raycast target lets points through"},
        {{100, 650}, "Back", "", "", "the background catches the rest"},
        {{640, 160}, "Dialog", "", "", "the canvas sorted higher is on top although made first"},
    };
    for (const Case& c : cases) {
        const UIHit hit = hitTest(world, c.point, kScreen);
        // An empty hit ends the test here, before hit.object is dereferenced.
        ASSERT_TRUE(hit) << c.why;
        EXPECT_EQ(hit.object->name(), c.object) << c.why;
        EXPECT_EQ(nameOf(hit.button), c.button) << c.why;
        EXPECT_EQ(nameOf(hit.blockedBy), c.blockedBy) << c.why;
    }
}

TEST_F(HitFixture, SortOrderAndActivityOfCanvasesDecideWhichIsOnTop) {
    // Below Main's order of 0, so the button Behind now covers the dialog at the same point.
    popup->GetComponent<Canvas>()->sortingOrder = -1;
    EXPECT_EQ(hitTest(world, {640, 160}, kScreen).object->name(), "Behind");

    // Back on top before it is switched off, so that the next result can only come from the canvas
    // being inactive.
    popup->GetComponent<Canvas>()->sortingOrder = 10;
    popup->SetActive(false);
    EXPECT_EQ(hitTest(world, {640, 160}, kScreen).object->name(), "Behind") << "an inactive canvas catches nothing";
    popup->SetActive(true);
    EXPECT_EQ(hitTest(world, {640, 160}, kScreen).object->name(), "Dialog");

    world.find("Main")->SetActive(false);
    // Popup is still active, but its dialog doesn't reach 100, 650, and the canvas alone catches
    // nothing.
    EXPECT_FALSE(hitTest(world, {100, 650}, kScreen)) << "nothing left under that point";
}
