// Pointer input through UIInput: press, hold, release and click on buttons,
// several pointers at once, the selected object, bindings that can't be
// called, and pointer handlers that follow a drag.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UIInput.h"
#include "ui_test_scene.h"

using namespace engine;
using namespace uitest;

namespace {

// Calls in the order they happened, written by both probes below. It is shared by the tests here,
// so SetUp empties it.
std::vector<std::string> journal;

// Target of the buttons' bindings. Each operation adds one entry that doesn't name the button, so
// tests with several buttons also check isPressed.
class UIInputProbe : public Behaviour {
public:
    void Pressed() { journal.push_back("press"); }
    void Released() { journal.push_back("release"); }
    void Clicked() { journal.push_back("click"); }
    // Bindings carry arguments as text: "3" arrives here as the int 3 and is logged as "take 3".
    void Take(int n) { journal.push_back("take " + std::to_string(n)); }
};

HR_REGISTER_TYPE(UIInputProbe, [](auto& t) {
    t.op("Pressed", &UIInputProbe::Pressed);
    t.op("Released", &UIInputProbe::Released);
    t.op("Clicked", &UIInputProbe::Clicked);
    t.op("Take", &UIInputProbe::Take);
});

// Gets the pointer events directly through PointerHandler rather than through a button's bindings.
class StickProbe : public Behaviour, public PointerHandler {
public:
    void OnPointerDown(const PointerEvent& e) override { journal.push_back(line("down", e)); }
    void OnDrag(const PointerEvent& e) override { journal.push_back(line("drag", e)); }
    void OnPointerUp(const PointerEvent& e) override { journal.push_back(line("up", e)); }
    // Writes the pointer's id, position and movement, for example "drag 3 at 230,190 by 30,-10",
    // so one comparison checks the whole event.
    static std::string line(const char* what, const PointerEvent& e) {
        return fmt::format("{} {} at {},{} by {},{}", what, e.pointerId, e.position.x, e.position.y, e.delta.x,
                           e.delta.y);
    }
};

// The component type is fixed to UIInputProbe; op is not checked here, so a test can pass an
// unknown name and see it fail at the call.
UIBinding call(GameObject& target, const char* op, const char* arg = "") {
    return UIBinding{&target, "UIInputProbe", op, arg};
}

// Three buttons on a full-screen background, each bound to the same probe. The raw pointers refer
// to objects held by world and are good as long as those objects exist.
struct InputFixture : ::testing::Test {
    ScreenGuard screen;
    World world;
    GameObject* probe = nullptr;
    Button* play = nullptr;
    Button* shop = nullptr;
    Button* locked = nullptr;
    UIInput* input = nullptr;
    // The centres of the buttons on a 1280 by 720 screen: Shop is 150 above the middle and Locked
    // 400 to its left. The last point is on the background, away from all three.
    const glm::vec2 onPlay{640, 360}, onShop{640, 510}, onLocked{240, 360}, nowhere{100, 650};

    void SetUp() override {
        journal.clear();
        Log::clear();
        probe = &world.createObject("Probe");
        probe->AddComponent<UIInputProbe>();
        GameObject& main = canvas(world, "Main");
        // Fills the canvas beneath the buttons, so a press at nowhere lands on an element that has
        // no button.
        element(world, main, "Back", {0.5f, 0.5f}, {0, 0}, {0, 0}).GetComponent<RectTransform>()->stretch();
        play = &button(world, main, "Play", {0, 0});
        shop = &button(world, main, "Shop", {0, 150});
        locked = &button(world, main, "Locked", {-400, 0});
        locked->interactable = false;
        // Locked gets the same bindings as the others, so an empty journal proves that its calls
        // were held back, not that there were none to make.
        for (Button* b : {play, shop, locked}) {
            b->onPress = {call(*probe, "Pressed")};
            b->onRelease = {call(*probe, "Released")};
            b->onClick = {call(*probe, "Clicked")};
        }
        input = &world.system<UIInput>();
    }
    using Journal = std::vector<std::string>;
};

}  // namespace

TEST_F(InputFixture, AHeldButtonStaysPressedUntilReleasedAndClicksOnlyWhenReleasedOverIt) {
    EventSystem& events = world.system<EventSystem>();
    input->pointerDown(0, onPlay);
    EXPECT_EQ(journal, Journal{"press"});
    EXPECT_EQ(events.currentSelectedGameObject(), &play->gameObject()) << "pressing selects the button";
    // Half a second of frames with no pointer event, to show that holding neither ends the press
    // nor repeats it.
    world.runFrames(30, 1.0 / 60);
    EXPECT_TRUE(play->isPressed()) << "a press without a release keeps the button held";
    EXPECT_EQ(play->tint(), play->pressedColor);
    EXPECT_EQ(input->heldButton(0), play);
    EXPECT_EQ(journal, Journal{"press"});

    input->pointerUp(0, onPlay);
    // Release is called before click.
    EXPECT_EQ(journal, (Journal{"press", "release", "click"}));
    EXPECT_FALSE(play->isPressed());
    EXPECT_EQ(play->tint(), play->normalColor);

    journal.clear();
    input->pointerDown(0, onPlay);
    // Leaving the button doesn't release it; the release entry comes with pointerUp, wherever the
    // pointer is by then.
    input->pointerMove(0, nowhere);
    input->pointerUp(0, nowhere);
    EXPECT_EQ(journal, (Journal{"press", "release"})) << "released off the button: no click";

    journal.clear();
    // Play is still selected from the press before, so this shows the selection being cleared.
    input->pointerDown(0, nowhere);
    EXPECT_EQ(events.currentSelectedGameObject(), nullptr) << "a press on no button clears the selection";
    input->pointerMove(0, onPlay);
    input->pointerUp(0, onPlay);
    EXPECT_TRUE(journal.empty()) << "a pointer that went down elsewhere clicks nothing";
}

TEST_F(InputFixture, AButtonThatIsNotInteractableCallsNothingAndAHiddenOneIsNotReleased) {
    input->pointerDown(0, onLocked);
    input->pointerUp(0, onLocked);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(locked->tint(), locked->disabledColor);

    input->pointerDown(0, onPlay);
    // Hidden between down and up: the press ends at once, without calling onRelease.
    play->gameObject().SetActive(false);
    EXPECT_FALSE(play->isPressed()) << "hiding a held button lets go of it";
    input->pointerUp(0, onPlay);
    EXPECT_EQ(journal, Journal{"press"}) << "a hidden button gets neither release nor click";
}

TEST_F(InputFixture, EachPointerHoldsItsOwnButton) {
    // Two ids are down together. State is kept per pointer, so lifting id 1 must end the press on
    // Play and leave Shop alone.
    input->pointerDown(1, onPlay);
    input->pointerDown(2, onShop);
    EXPECT_TRUE(play->isPressed());
    EXPECT_TRUE(shop->isPressed());
    input->pointerUp(1, onPlay);
    EXPECT_FALSE(play->isPressed());
    EXPECT_TRUE(shop->isPressed()) << "the other finger still holds its button";
    input->pointerUp(2, onShop);
    EXPECT_EQ(journal, (Journal{"press", "press", "release", "click", "release", "click"}));
}

TEST_F(InputFixture, FaultyBindingsLogOneLineEachAndTheOthersStillRun) {
    GameObject& gone = world.createObject("Gone");
    // Gone has the right component, so its binding fails for one reason, that the object was
    // destroyed.
    gone.AddComponent<UIInputProbe>();
    GameObject& panel = world.createObject("Panel");
    // Good and faulty bindings are mixed so that a fault which stopped the list would lose "take
    // 3" or leave the panel on.
    play->onClick = {
        call(gone, "Clicked"),                          // target destroyed below
        call(*probe, "NoSuchOperation"),                // unknown operation
        call(*probe, "Take", "3"),                      // fine
        UIBinding{probe, "NoSuchType", "Clicked", ""},  // unknown component type
        UIBinding{&panel, "GameObject", "SetActive", "false"},
    };
    // A tap also presses and releases; without these bindings the journal and the log hold just
    // what onClick did.
    play->onPress.clear();
    play->onRelease.clear();
    // Destroyed after the binding was made, so the binding still refers to it when the tap comes.
    world.destroyImmediate(gone);
    // Makes the line count below cover the tap alone.
    Log::clear();

    ASSERT_TRUE(input->tap(play->gameObject()));
    EXPECT_EQ(journal, Journal{"take 3"});
    EXPECT_FALSE(panel.activeSelf()) << "the object itself can be switched off by a binding";
    EXPECT_EQ(Log::lines().size(), 3u) << "one line per faulty binding";
    EXPECT_TRUE(Log::contains("target object is gone"));
    EXPECT_TRUE(Log::contains("NoSuchOperation"));
    EXPECT_TRUE(Log::contains("NoSuchType"));
}

TEST_F(InputFixture, APointerHandlerAboveThePressedElementFollowsThePointer) {
    // Covers 100 to 300 on both axes, so the press at 200, 200 is in its middle.
    GameObject& pad = element(world, *world.find("Main"), "Pad", {0, 0}, {200, 200}, {200, 200});
    pad.AddComponent<StickProbe>();
    // Lies over the press point and has no handler, so the event must go up to the pad.
    element(world, pad, "Knob", {0.5f, 0.5f}, {0, 0}, {60, 60});

    input->pointerDown(3, {200, 200});
    input->pointerMove(3, {230, 190});
    // The movement is counted from the last event, not from the press: 400 - 230 = 170 and 400 -
    // 190 = 210. The release at the same point then reports 0,0.
    input->pointerMove(3, {400, 400});  // far off the pad: the drag still goes to it
    input->pointerUp(3, {400, 400});
    EXPECT_EQ(journal, (Journal{"down 3 at 200,200 by 0,0", "drag 3 at 230,190 by 30,-10",
                                "drag 3 at 400,400 by 170,210", "up 3 at 400,400 by 0,0"}));
    EXPECT_EQ(world.system<EventSystem>().currentSelectedGameObject(), nullptr) << "the pad is no button";
}
