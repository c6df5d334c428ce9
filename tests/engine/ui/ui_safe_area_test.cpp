// The safe area: elements move out of the covers that reach past them on the
// side they move away from (never through one ahead), a group moves as one,
// and an element comes back once the cover is gone.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/UILayout.h"

using namespace engine;

namespace {

struct SafeAreaFixture : ::testing::Test {
    World world;
    GameObject* canvas = nullptr;
    std::vector<UIRect> covers;
    const glm::vec2 screen{1280, 720};
    void SetUp() override {
        canvas = &world.createObject("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        world.system<SafeArea>().setCoverSource("test", [this](const glm::vec2&) { return covers; });
    }
    // An element with its bottom-left corner at `at`, moving `direction`.
    GameObject& element(const char* name, glm::vec2 at, glm::vec2 size, SafeAreaDirection direction,
                        const char* group = "") {
        GameObject& go = world.createObject(name, &canvas->transform());
        go.AddComponent<RectTransform>()->place({0, 0}, at + size * 0.5f, size);
        auto* shift = go.AddComponent<SafeAreaShift>();
        shift->direction = direction;
        shift->group = group;
        shift->margin = 0;
        return go;
    }
    UIRect rect(GameObject& go) {
        world.system<SafeArea>().resolve(world, screen);
        return screenRectOf(go, screen);
    }
};

}  // namespace

TEST_F(SafeAreaFixture, AnElementLeavesACoverBelowItAndComesBackWhenItGoes) {
    GameObject& left = element("Left", {30, 30}, {150, 150}, SafeAreaDirection::Up);
    covers = {{{0, 0}, {300, 250}}};
    EXPECT_FLOAT_EQ(rect(left).min.y, 250.0f);
    covers.clear();
    EXPECT_FLOAT_EQ(rect(left).min.y, 30.0f);
}

TEST_F(SafeAreaFixture, AGroupMovesByItsLargestMoveAndNothingMovesThroughACoverAhead) {
    GameObject& low = element("Low", {30, 30}, {100, 100}, SafeAreaDirection::Up, "row");
    GameObject& high = element("High", {200, 150}, {100, 60}, SafeAreaDirection::Up, "row");
    GameObject& card = element("Card", {400, 200}, {400, 400}, SafeAreaDirection::Up);
    covers = {{{0, 0}, {450, 250}}, {{0, 630}, {1280, 720}}};
    EXPECT_FLOAT_EQ(rect(low).min.y, 250.0f) << "out of the cover below";
    EXPECT_FLOAT_EQ(rect(high).min.y, 150.0f + 220.0f) << "with its group";
    EXPECT_FLOAT_EQ(world.system<SafeArea>().groupShift("row").y, 220.0f);
    // The card leaves the corner cover; the top cover, ahead of it, does not
    // push it on through the top of the screen.
    EXPECT_FLOAT_EQ(rect(card).min.y, 250.0f);
    EXPECT_EQ(world.system<SafeArea>().groupShift("none"), glm::vec2(0.0f));
}
