// The on-screen stick, held buttons and the camera's look area, fed through
// the same pointer input the window uses.
#include "engine/core/World.h"
#include "engine/platform/Keyboard.h"
#include "engine/platform/Screen.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIInput.h"
#include "packages/touch/LookArea.h"
#include "packages/touch/TouchButton.h"
#include "packages/touch/VirtualJoystick.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace packages;

namespace {

// Sends pointer and key events to a stick, a held button and a look area on one 1280 by 720 canvas
// and checks what each reports. The button reaches its target through bindings that name a type
// and an operation as text, and the target merely counts the calls. Pointer events take effect at
// once, while the button notices its key during world.step. Screen and keyboard state belong to
// the process, so the fixture resets them before and after each test.
class Pump : public Behaviour {
public:
    int presses = 0, releases = 0;
    void Down() { ++presses; }
    void Up() { ++releases; }
};
// The bindings in SetUp look up "Pump", "Down" and "Up" by these names, so renaming an operation
// here means changing the bindings as well.
HR_REGISTER_TYPE(Pump, [](auto& t) {
    t.op("Down", &Pump::Down);
    t.op("Up", &Pump::Up);
});

struct TouchTest : ::testing::Test {
    World world;
    VirtualJoystick* stick = nullptr;
    TouchButton* button = nullptr;
    LookArea* look = nullptr;
    Pump* pump = nullptr;
    UIInput* input = nullptr;

    // The anchor is a fraction of the parent and the offset is zero, so the centre is anchor times
    // canvas size: 0.15 * 1280 = 192 and 0.25 * 720 = 180 for the stick.
    GameObject& element(GameObject& parent, const char* name, glm::vec2 anchor, glm::vec2 size) {
        GameObject& go = world.createObject(name, &parent.transform());
        go.AddComponent<RectTransform>()->place(anchor, {0, 0}, size);
        go.AddComponent<Image>();
        return go;
    }

    void SetUp() override {
        Screen::reset();
        Screen::setNative(1280, 720);
        Keyboard::releaseAll();
        GameObject& canvas = world.createObject("Canvas");
        canvas.AddComponent<RectTransform>();
        canvas.AddComponent<Canvas>();
        // Covers the whole canvas and is made before the stick and the button, which must still
        // get the touches that land on them.
        GameObject& lookArea = element(canvas, "Look", {0.5f, 0.5f}, {1280, 720});
        look = lookArea.AddComponent<LookArea>();
        GameObject& stickArea = element(canvas, "Stick", {0.15f, 0.25f}, {200, 200});  // centre 192,180
        stick = stickArea.AddComponent<VirtualJoystick>();
        stick->radius = 100;
        GameObject& pumpButton = element(canvas, "Pump", {0.85f, 0.25f}, {160, 160});  // centre 1088,180
        button = pumpButton.AddComponent<TouchButton>();
        pump = world.createObject("Patient").AddComponent<Pump>();
        button->onPress = {UIBinding{&pump->gameObject(), "Pump", "Down", ""}};
        button->onRelease = {UIBinding{&pump->gameObject(), "Pump", "Up", ""}};
        input = &world.system<UIInput>();
        world.step(1.0 / 60);
    }
    void TearDown() override {
        Keyboard::releaseAll();
        Screen::reset();
    }
};

}  // namespace

TEST_F(TouchTest, StickFollowsTheDragUpToFullPushAndLetsGoOnRelease) {
    input->pointerDown(1, {192, 180});
    // 50 pixels from the centre with a radius of 100 gives 0.5. The later move to y 480 is 300
    // pixels away and is held at 1.
    input->pointerMove(1, {242, 180});
    EXPECT_NEAR(stick->value().x, 0.5f, 1e-4f);
    input->pointerMove(1, {192, 480});
    EXPECT_NEAR(stick->value().y, 1.0f, 1e-4f) << "a push past the radius is a full push";
    input->pointerUp(1, {192, 480});
    EXPECT_EQ(stick->value(), glm::vec2(0.0f));
}

TEST_F(TouchTest, SwitchedOffBindingGivesNoInputFromTouchOrKeys) {
    Keyboard::setDown(Key::W, true);
    EXPECT_NEAR(stick->value().y, 1.0f, 1e-4f) << "keys move the stick while nobody touches it";
    input->pointerDown(1, {192, 180});
    input->pointerMove(1, {292, 180});
    // W is still down and the pointer is still dragging here, so a zero value shows that both
    // sources are cut off.
    stick->setInputEnabled(false);
    EXPECT_EQ(stick->value(), glm::vec2(0.0f));
    EXPECT_FALSE(stick->held()) << "switching off lets go of the held pointer";
    EXPECT_EQ(VirtualJoystick::active(), nullptr);
    stick->setInputEnabled(true);
    EXPECT_EQ(VirtualJoystick::active(), stick);
}

TEST_F(TouchTest, HeldButtonCallsPressAndReleaseUnlessThoseBindingsAreOff) {
    input->pointerDown(2, {1088, 180});
    EXPECT_TRUE(button->held());
    world.step(1.0 / 60);
    // The button reaches from x 1008 to 1168, so this point is well outside; the release is
    // matched by pointer id, not by position.
    input->pointerUp(2, {600, 600});  // released off the button still releases
    EXPECT_FALSE(button->held());
    EXPECT_EQ(pump->presses, 1);
    EXPECT_EQ(pump->releases, 1);

    // Only the press side is switched off: the next tap leaves presses at 1 while releases still
    // goes to 2.
    button->setPressBindingEnabled(false);
    input->pointerDown(2, {1088, 180});
    input->pointerUp(2, {1088, 180});
    EXPECT_EQ(pump->presses, 1) << "an inert press binding calls nothing";
    EXPECT_EQ(pump->releases, 2);

    button->key = "Space";
    button->setPressBindingEnabled(true);
    Keyboard::setDown(Key::Space, true);
    world.step(1.0 / 60);
    EXPECT_TRUE(button->held());
    Keyboard::setDown(Key::Space, false);
    world.step(1.0 / 60);
    EXPECT_EQ(pump->presses, 2);
    EXPECT_EQ(pump->releases, 3);
    // A tap shorter than a frame: pressed and let go between two frames, it
    // still holds the button for one frame.
    Keyboard::setDown(Key::Space, true);
    Keyboard::setDown(Key::Space, false);
    world.step(1.0 / 60);
    EXPECT_EQ(pump->presses, 3);
    // The short tap is spread over two steps, with the press delivered in the first and the
    // release in this one.
    world.step(1.0 / 60);
    EXPECT_EQ(pump->releases, 4);
    EXPECT_FALSE(Keyboard::isDown(Key::Space));
}

TEST_F(TouchTest, DraggingTheLookAreaTurnsByDegreesPerPixelOnce) {
    input->pointerDown(3, {640, 500});
    // The drag is 50 pixels right and 20 down. At 0.2 degrees per pixel that gives 10 and -4,
    // since y grows upwards.
    input->pointerMove(3, {690, 480});
    EXPECT_EQ(look->takeDelta(), glm::vec2(10.0f, -4.0f));
    EXPECT_EQ(look->takeDelta(), glm::vec2(0.0f)) << "taken once";
    input->pointerUp(3, {690, 480});
}
