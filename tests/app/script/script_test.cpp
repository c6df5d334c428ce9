// Scripted sessions: reading scripts (every number within its range), path
// forms, the commands' results, presses that go through the UI as a
// finger's do, and the fields, statics and screen a tester reads.
#include "app/script/PathResolver.h"
#include "app/script/ScriptCommand.h"
#include "app/script/ScriptRunner.h"
#include "engine/core/Engine.h"
#include "engine/platform/Keyboard.h"
#include "engine/platform/Log.h"
#include "engine/platform/Network.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/ui_test_scene.h"
#include "game/ui/Ui_Handler.h"
#include "packages/adsdk/AdNetwork.h"
#include "packages/adsdk/BannerView.h"
#include "packages/settings/Settings.h"
#include "packages/touch/TouchButton.h"
#include "packages/touch/VirtualJoystick.h"

#include <gtest/gtest.h>

using namespace app;
using engine::GameObject;

namespace {

// Stands in for a game component. It holds one field of each kind the scripts address (integer,
// float, list of numbers, list of references, single reference), and its methods only count, so a
// test can tell how many calls reached it.
class Panel : public engine::Behaviour {
public:
    // Raised both by clicks on Play and by the script's call command, so tests that expect a
    // refused press check that it stays 0.
    int opened = 0;
    // Presses and releases are counted apart, so equal counts show that each press was also let
    // go.
    int downs = 0, ups = 0;
    // The tolerance check relies on this start value: 2.5 against 2.4 is off by 0.1, which is
    // inside the allowed 0.2.
    float speed = 2.5f;
    std::vector<int> prices{10, 20, 30};
    // Filled in SetUp with Play first and Hidden second. The order matters: [1] must give Hidden,
    // and the bare field name gives the first entry, Play.
    std::vector<engine::Handle<GameObject>> spots;
    engine::Handle<GameObject> door;
    void Open() { ++opened; }
    void OpenMany(int n) { opened += n; }
    void Down() { ++downs; }
    void Up() { ++ups; }
};
// Scripts and button bindings reach Panel by these strings, so changing one breaks every script
// line and onClick entry that spells it. downs and ups are not registered; tests read them through
// the panel pointer.
HR_REGISTER_TYPE(Panel, [](auto& t) {
    t.field("opened", &Panel::opened);
    t.field("speed", &Panel::speed);
    t.field("prices", &Panel::prices);
    t.field("spots", &Panel::spots);
    t.field("door", &Panel::door);
    t.op("Open", &Panel::Open);
    t.op("OpenMany", &Panel::OpenMany);
    t.op("Down", &Panel::Down);
    t.op("Up", &Panel::Up);
});

// The scene: a canvas with a PLAY button (Panel.Open), a held touch button
// (Panel.Down / Panel.Up), a stick, a hidden element and the panel itself.
struct ScriptTest : ::testing::Test {
    // Declared before the world, so it is constructed first and destroyed last.
    uitest::ScreenGuard screen;
    engine::World world;
    // PlayerPrefs is pointed at this store for the length of one test, so each test starts with no
    // keys and leaves none behind.
    engine::PrefsStore prefs;
    // What the scripts ask of the application around the world. SetUp fills three of the hooks;
    // the screenshot hook is added by the one test that needs to know when it is called.
    ScriptHooks hooks;
    Panel* panel = nullptr;
    GameObject* canvas = nullptr;
    packages::VirtualJoystick* stick = nullptr;
    // Sum of the seconds given to advance-clock. Nothing else moves, so a script can ask for 14400
    // s without the world being stepped that far.
    double advanced = 0;
    int shotFrame = -1;

    // GoogleTest builds a new fixture for each test, so the world and the counters start fresh.
    // PlayerPrefs and Keyboard are reached through static calls and outlive the fixture, so they
    // are reset by hand here and again in TearDown.
    void SetUp() override {
        engine::PlayerPrefs::use(&prefs);
        engine::Keyboard::releaseAll();
        canvas = &uitest::canvas(world, "Canvas");
        // The panel sits on the canvas itself, which is why @Panel resolves to Canvas and why the
        // bindings below name canvas as their target.
        panel = canvas->AddComponent<Panel>();
        engine::Button& play = uitest::button(world, *canvas, "Play", {-300, 0});
        // The binding is by name: target object, type, operation and argument text. The text is
        // empty because Open takes no argument.
        play.onClick.push_back({canvas, "Panel", "Open", ""});
        play.gameObject().setTag("PlayButton");
        // Placed 300 to the right of the centre, with Play 300 to the left, so that a cover over
        // the right half of the screen blocks this control and leaves Play free.
        GameObject& pump = uitest::element(world, *canvas, "Pump", {0.5f, 0.5f}, {300, 0}, {200, 80});
        auto* held = pump.AddComponent<packages::TouchButton>();
        held->onPress.push_back({canvas, "Panel", "Down", ""});
        held->onRelease.push_back({canvas, "Panel", "Up", ""});
        // Anchored to the bottom left corner: centred at 150, 150 and 200 wide and high, it spans
        // 50 to 250 both ways. The banner test needs it in that corner.
        GameObject& stickObject = uitest::element(world, *canvas, "Stick", {0.0f, 0.0f}, {150, 150}, {200, 200});
        stick = stickObject.AddComponent<packages::VirtualJoystick>();
        GameObject& hidden = uitest::element(world, *canvas, "Hidden", {0.5f, 0.5f}, {0, 200}, {200, 80});
        // Given a Button so that clicking it fails for being hidden, not for having nothing to
        // press.
        hidden.AddComponent<engine::Button>();
        // Inactive from the start: a lookup by tag passes over it, while a lookup by path or by
        // name still finds it.
        hidden.SetActive(false);
        hidden.setTag("Secret");
        panel->spots = {&play.gameObject(), &hidden};
        panel->door = &hidden;
        // Writes the canonical name in either case and returns whether the scene is known. "1"
        // becomes MainMenu and is accepted; Level_Selection is copied unchanged and refused, which
        // gives expect-scene its build list failure.
        hooks.sceneKnown = [](const std::string& s, std::string& canonical) {
            canonical = s == "1" ? "MainMenu" : s;
            return s == "1" || s == "MainMenu";
        };
        // Fixed, so "expect-scene 1" passes by way of the canonical name: "1" turns into MainMenu,
        // which equals this.
        hooks.sceneName = [] { return std::string("MainMenu"); };
        hooks.advanceClock = [this](double s) { advanced += s; };
    }
    void TearDown() override {
        // Done while the members still exist, so PlayerPrefs does not keep a pointer to a store
        // that is about to be destroyed.
        engine::PlayerPrefs::use(nullptr);
        engine::Keyboard::releaseAll();
    }

    // Runs a script to its end (or 10000 frames); returns the failure or "".
    std::string run(const std::string& text) {
        // The whole text is parsed before anything runs, so one bad line means no command has
        // touched the world. Parse errors and run failures come back through the same string.
        ScriptParse parse = parseScript(text, "t.script");
        if (!parse.error.empty()) return parse.error;
        ScriptRunner runner(parse.commands, "t.script", world, hooks);
        // beforeFrame comes ahead of each step, so what a command does is seen by the frame that
        // follows it. The loop stops without another step once the runner leaves Running. The cap
        // of 10000 frames is about 167 s of game time.
        for (int i = 0; i < 10000 && runner.beforeFrame() == ScriptRunner::State::Running; ++i)
            world.step(1.0 / 60.0);
        // The state decides, not the text: only a runner that reports Passed gives an empty
        // string.
        return runner.state() == ScriptRunner::State::Passed ? "" : runner.failure();
    }
};

}  // namespace

// The first entries spell out the full message with file, line and command; the later ones hold
// only the part that differs.
TEST(ScriptParse, RefusesBadLinesWithTheirNumber) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"fly away", "t.script:2: fly away: unknown command \"fly\""},
        {"frames ten", "t.script:2: frames ten: expected a whole number from 0 to 2147483647, got \"ten\""},
        {"wait", "t.script:2: wait: missing arguments"},
        {"network maybe", "t.script:2: network maybe: expected on or off, got \"maybe\""},
        {"click A B", "t.script:2: click A B: too many arguments"},
        {"until visible X 3", "unknown condition \"visible\""},
        {"until active X soon", "expected a timeout in seconds, got \"soon\""},
        {"expect-text A \"open", "unclosed quote"},
        {"ads show on", "expected \"ads fill on|off\""},
        {"wait -1", "a duration cannot be negative"},
        {"key Tab 1", "expected a key (W A S D"},
        {"expect-field Ghost.x 1", "expected PATH TYPE.FIELD VALUE [TOL] or TYPE.FIELD VALUE [TOL] of a known type"},
    };
    for (const auto& [line, message] : cases) {
        // The comment in front puts the bad line second, so the expected "t.script:2" also proves
        // that comment lines are counted.
        ScriptParse p = parseScript("# comment\n" + line + "\n", "t.script");
        EXPECT_NE(p.error.find(message), std::string::npos) << line << " gave: " << p.error;
    }
    // Blank lines, lines of spaces and comments yield no command, so two remain. The quoted scene
    // name, with its spaces and brackets, must arrive as one argument without its quotes.
    ScriptParse ok = parseScript("\n# only comments\n  \nframes 2\nuntil scene \"Rodaz Arer Eviz (To Bake Light) 1\" 5\n",
                                 "t.script");
    ASSERT_TRUE(ok.error.empty()) << ok.error;
    ASSERT_EQ(ok.commands.size(), 2u);
    EXPECT_EQ(ok.commands[1].args, (std::vector<std::string>{"scene", "Rodaz Arer Eviz (To Bake Light) 1", "5"}));
}

TEST(ScriptParse, EveryNumberIsCheckedAgainstItsRange) {
    // Each refused with the line and what it takes, before anything runs:
    // never cut to fit, wrapped or turned to 0 or infinity.
    const std::vector<std::pair<std::string, std::string>> refused = {
        {"pref X 99999999999", "expected a whole number from -2147483648 to 2147483647, got \"99999999999\""},
        {"pref X -2147483649", "expected a whole number from -2147483648 to 2147483647"},
        {"pref-float X 1e39", "expected a number a float holds"},
        {"pref-float X -1e39", "expected a number a float holds"},
        {"pref-float X 1e-50", "expected a number a float holds"},
        {"pref-float X 1e400", "expected a number a float holds"},
        {"pref-float X nan", "expected a number a float holds"},
        {"expect-event-count X 99999999999", "expected a whole number from 0 to 2147483647"},
        {"expect-event-count X -1", "expected a whole number from 0 to 2147483647"},
        {"expect-count tag:A 99999999999", "expected a whole number from 0 to 2147483647"},
        {"frames 99999999999", "expected a whole number from 0 to 2147483647"},
        {"wait 1e9", "expected a duration in seconds from 0 to 86400"},
        {"hold A 1e300", "expected a duration in seconds from 0 to 86400"},
        {"until active A 1e12", "expected a duration in seconds from 0 to 86400"},
        {"advance-clock 1e12", "expected a number of seconds from 0 to 3.1536e+07"},
        {"advance-clock -5", "expected a number of seconds from 0 to 3.1536e+07"},
        {"drag A 1e6 0 1", "expected a distance in pixels from -100000 to 100000"},
        {"expect-screen 0 720", "expected a whole number from 1 to 16384"},
        {"expect-timescale 1e20", "expected a time scale from 0 to 100"},
        {"expect-field Panel.speed 1 -0.5", "expected a tolerance from 0 to 1e+09"},
    };
    for (const auto& [line, message] : refused) {
        ScriptParse p = parseScript(line + "\n", "t.script");
        // rfind with position 0 tests only the start of the text, so the message must open with
        // the file, the line number and the command exactly as written.
        EXPECT_EQ(p.error.rfind("t.script:1: " + line + ": ", 0), 0u) << line << " gave: " << p.error;
        EXPECT_NE(p.error.find(message), std::string::npos) << line << " gave: " << p.error;
    }
    // The accepted side of the same ranges, ends included: both integer limits and the full 86400
    // s are allowed. A written 0 is a valid float and must not be taken for a number too small to
    // hold.
    for (const std::string line : {"pref X -2147483648", "pref X 2147483647", "pref-float X 3.4e38",
                                   "pref-float X 0", "pref-float X -1.5e-30", "expect-event-count X 2147483647",
                                   "wait 86400", "advance-clock 14400", "expect-screen 1280 720"})
        EXPECT_EQ(parseScript(line + "\n", "t.script").error, "") << line;
}

// An @ path leads to the object that carries the component, or through a reference field to the
// object it points at. A bound: path starts from an operation and finds the control that calls it.
TEST_F(ScriptTest, PathFormsFindTheirObjects) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Canvas/Play", "Play"},     {"name:Hidden", "Hidden"},       {"tag:PlayButton", "Play"},
        {"@Panel", "Canvas"},        {"@Panel.spots[1]", "Hidden"},   {"@Panel.door", "Hidden"},
        {"@Panel.spots", "Play"},    {"bound:Panel.Open", "Play"},    {"bound:Panel.Down", "Pump"},
    };
    for (const auto& [path, name] : cases) {
        std::string err;
        GameObject* go = resolvePath(world, path, hooks, err);
        ASSERT_NE(go, nullptr) << path << ": " << err;
        EXPECT_EQ(go->name(), name) << path;
    }
    // Hidden carries the tag Secret but is inactive, so the tag form misses it. spots has two
    // entries, so 5 is out of range, and speed is a plain float with nothing to follow.
    const std::vector<std::pair<std::string, std::string>> misses = {
        {"Canvas/Nope", "no object at \"Canvas/Nope\""},
        {"tag:Secret", "no active object tagged \"Secret\""},
        {"@Panel.spots[5]", "Panel.spots has no entry 5"},
        {"@Panel.speed", "Panel.speed holds no references"},
        {"@Ghost", "unknown type \"Ghost\""},
        {"bound:Panel.Fly", "no button bound to Panel.Fly"},
    };
    for (const auto& [path, message] : misses) {
        std::string err;
        EXPECT_EQ(resolvePath(world, path, hooks, err), nullptr) << path;
        // Compared whole, unlike the searches for a fragment elsewhere, because resolvePath
        // reports the bare reason without file or line.
        EXPECT_EQ(err, message) << path;
    }
}

TEST_F(ScriptTest, TypeAndBoundFormsPreferAnActiveObject) {
    // An inactive copy made first: @Panel and bound: still find the live one.
    GameObject& spare = world.createObject("Spare");
    spare.SetActive(false);
    spare.AddComponent<Panel>();
    // A second button bound to the same operation as Play, so the bound: form has two candidates
    // and must choose by whether they are active.
    engine::Button& sleeping = uitest::button(world, *canvas, "SleepingPlay", {0, -200});
    sleeping.onClick.push_back({canvas, "Panel", "Open", ""});
    sleeping.gameObject().SetActive(false);
    std::string err;
    EXPECT_EQ(resolvePath(world, "@Panel", hooks, err), canvas);
    EXPECT_EQ(resolvePath(world, "bound:Panel.Open", hooks, err)->name(), "Play");
    // With Play switched off as well, both candidates are inactive. The lookup must then still
    // return Play rather than fail.
    canvas->transform().Find("Play")->gameObject().SetActive(false);
    EXPECT_EQ(resolvePath(world, "bound:Panel.Open", hooks, err)->name(), "Play") << "none active: the first";
}

TEST_F(ScriptTest, CommandsPassAndCountLines) {
    // Panel.opened goes 0, 1 after Open, 3 after OpenMany 2, then 4 after the click on Play. The
    // expected values depend on this order, so a call added in between shifts the later ones.
    const std::string script = R"(
prefs-clear
pref Coins 100
pref-float Volume 0.5
pref-text Name "Robo Hero"
expect-pref Coins 100
expect-pref Volume 0.5
expect-pref Name Robo Hero
expect-no-pref Gems
call Canvas Panel.Open
call Canvas Panel.OpenMany 2
expect-field Panel.opened 3
expect-field Panel.speed 2.4 0.2
expect-field Panel.spots.length 2
click Canvas/Play
expect-field Canvas Panel.opened 4
hold Canvas/Pump 0.5
press bound:Panel.Down
release Canvas/Pump
expect-active Canvas/Play
expect-inactive Canvas/Hidden
expect-exists name:Hidden
expect-missing Canvas/Nothing
expect-count tag:PlayButton 1
expect-count @Panel 1
expect-count name:Nope 0
wait-scaled 1
frames 3
expect-scene 1
expect-timescale 1
expect-screen 1280 720
advance-clock 14400
expect-no-log "no such line"
until scene MainMenu 1
screenshot shot.png
)";
    EXPECT_EQ(run(script), "");
    // Two presses: hold presses and releases by itself, and press stays down until the release
    // line. The second press finds Pump through its binding, while the release names it by path,
    // so both must lead to the same control.
    EXPECT_EQ(panel->downs, 2);
    EXPECT_EQ(panel->ups, 2);
    // Read straight from the store: the script's quotes are gone and the space between the words
    // is kept.
    EXPECT_EQ(prefs.GetString("Name"), "Robo Hero");
    EXPECT_EQ(advanced, 14400.0);
}

// On the 1280 x 720 screen the curtain spans x from 640 to 1280. Pump is centred at 940 and 200
// wide, from 840 to 1040, so it lies wholly underneath.
TEST_F(ScriptTest, PressesGoThroughTheUiAndFailOnWhatAFingerCouldNotPress) {
    // A full-screen image over the right half covers the touch button.
    GameObject& cover = uitest::element(world, *canvas, "Curtain", {1.0f, 0.5f}, {-320, 0}, {640, 720});
    (void)cover;
    // One case for each reason to refuse: covered, hidden, no control on the object, and a release
    // with no press before it. Dragging checks for a cover too, with its own wording.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"press Canvas/Pump", "expected a control a pointer can press, got: Canvas/Pump is covered by Canvas/Curtain"},
        {"hold Canvas/Pump 1", "Canvas/Pump is covered by Canvas/Curtain"},
        {"click Canvas/Hidden", "Canvas/Hidden is hidden"},
        {"click Canvas", "Canvas has no enabled Button or TouchButton to press"},
        {"release Canvas/Play", "expected a control held by an earlier press, got Canvas/Play not held"},
        {"drag Canvas/Pump 10 0 1", "expected a control a pointer can drag, got Canvas/Pump covered by Canvas/Curtain"},
    };
    for (const auto& [line, message] : cases) {
        const std::string got = run(line + "\n");
        EXPECT_NE(got.find(message), std::string::npos) << line << " gave: " << got;
    }
    EXPECT_EQ(panel->downs, 0) << "nothing reached the covered button";
    // Play lies outside the curtain, so its click can fail only because of this flag.
    canvas->transform().Find("Play")->gameObject().GetComponent<engine::Button>()->interactable = false;
    EXPECT_NE(run("click Canvas/Play\n").find("Canvas/Play is not interactable"), std::string::npos);
    EXPECT_EQ(panel->opened, 0);
}

TEST_F(ScriptTest, AButtonUnderABannerAdFailsItsPress) {
    packages::Settings settings;
    // Makes these settings the current ones for this test. The latency is set before any ad is
    // asked for, so the short wait further down is enough.
    packages::ScopedCurrentSettings useSettings(settings);
    settings.set("ads.load_latency", 0.1);
    engine::Network::setInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    auto& ads = world.system<packages::AdNetwork>();
    ads.initialize([](const packages::InitializationStatus&) {});
    // One second of frames after initialize, before the banner is created and loaded.
    world.runFrames(60, 1.0 / 60.0);
    packages::BannerView banner("unit-medium", packages::AdSize::MediumRectangle(), packages::AdPosition::BottomLeft);
    banner.LoadAd(packages::AdRequest{});
    // Half a second, well over the 0.1 s load latency set above.
    world.runFrames(30, 1.0 / 60.0);
    // An assertion that stops the test, since without a banner on screen the failures checked
    // below would have no cause.
    ASSERT_EQ(ads.banners().size(), 1u);
    // The stick sits in the bottom left corner, under the medium banner.
    const std::string got = run("drag Canvas/Stick 0 60 0.5\n");
    EXPECT_NE(got.find("t.script:1: drag Canvas/Stick 0 60 0.5: "), std::string::npos) << got;
    EXPECT_NE(got.find("Canvas/Stick covered by a banner ad"), std::string::npos) << got;
    auto& play = *canvas->transform().Find("Play")->gameObject().GetComponent<engine::RectTransform>();
    // Moves Play into the same corner as the stick: centred at 120, 100 and 200 by 80, it covers x
    // from 20 to 220 and y from 60 to 140.
    play.place({0.0f, 0.0f}, {120, 100}, {200, 80});
    // press, click and hold must each be refused with the same reason, and opened staying 0 shows
    // that none of them got through.
    for (const std::string line : {"press Canvas/Play", "click Canvas/Play", "hold Canvas/Play 1"}) {
        const std::string failed = run(line + "\n");
        EXPECT_NE(failed.find("t.script:1: " + line + ": expected a control a pointer can press, got: Canvas/Play is "
                              "covered by a banner ad"),
                  std::string::npos)
            << failed;
    }
    EXPECT_EQ(panel->opened, 0);
}

TEST_F(ScriptTest, DragsPushTheStickAndKeysAreHeldForTheirTime) {
    // Watches the stick and the key on every frame.
    struct Watch : engine::Behaviour {
        packages::VirtualJoystick* stick = nullptr;
        float most = 0.0f;
        int keyFrames = 0;
        void Update() override {
            // Keeps the peak, because the finger is already up by the time run returns and the
            // test can look.
            most = std::max(most, stick->value().y);
            // Counts frames rather than presses: 0.5 s at 60 frames a second is 30, and the check
            // allows one either way for the frames at the ends.
            if (engine::Keyboard::isDown(engine::Key::E)) ++keyFrames;
        }
    };
    auto* watch = world.createObject("Watch").AddComponent<Watch>();
    // Must be set before the first frame, as Update reads through it without a check.
    watch->stick = stick;
    EXPECT_EQ(run("drag Canvas/Stick 0 200 0.5\nkey E 0.5\n"), "");
    EXPECT_FLOAT_EQ(watch->most, 1.0f) << "dragged past its radius: a full push ahead";
    EXPECT_FALSE(stick->held()) << "the finger came up at the end of the drag";
    EXPECT_NEAR(watch->keyFrames, 30, 1);
    EXPECT_FALSE(engine::Keyboard::isDown(engine::Key::E));
}

TEST_F(ScriptTest, FieldsOfAnObjectAndTheEnginesOwn) {
    canvas->transform().setPosition({1, 2, 3});
    // Each set-field is read back by a later line, so the order counts. The position 4,5.001,6
    // passes because 5 and 5.001 differ by 0.001, inside the tolerance of 0.01. door is set to
    // null first and then to Play, which is inactive by that time.
    const std::string script = R"(
expect-field Canvas Panel.prices[2] 30
expect-field Canvas Panel.prices.length 3
expect-field @Panel Panel.speed 2.5
expect-field Canvas Transform.position 1,2,3
expect-field Canvas Transform.localScale 1,1,1
expect-field Canvas/Play GameObject.tag PlayButton
set-field Canvas Panel.speed 4
set-field Canvas Panel.door null
set-field Canvas Transform.localPosition 4,5,6
set-field Canvas/Play GameObject.tag Other
expect-field Canvas Panel.speed 4
expect-field Canvas Panel.door null
expect-field Canvas Transform.position 4,5.001,6 0.01
expect-field Canvas/Play GameObject.tag Other
deactivate Canvas/Play
expect-inactive Canvas/Play
activate Canvas/Hidden
expect-active Canvas/Hidden
set-field Canvas Panel.door Canvas/Play
expect-static Ui_Handler.ModecheckPanal 0
)";
    EXPECT_EQ(run(script), "");
    // The reference was written as a path, so this checks that it became the object itself, even
    // though Play had been deactivated.
    EXPECT_EQ(panel->door.get(), canvas->transform().Find("Play") ? &canvas->transform().Find("Play")->gameObject() : nullptr);
    const std::vector<std::pair<std::string, std::string>> failures = {
        {"expect-field Canvas Panel.prices[7] 1", "Panel.prices has 3 entries, no [7]"},
        {"expect-field Canvas Panel.nope 1", "expected a field Panel.nope, got none"},
        {"expect-field Canvas Transform.spin 1", "expected a Transform field"},
        {"expect-field Canvas Transform.position 1,2", "expected 1,2, got 1,2,3"},
        {"expect-field Canvas/Play Panel.speed 1", "no Panel on Canvas/Play"},
        {"set-field Canvas Panel.speed fast", "expected a value for Panel.speed"},
        {"set-field Canvas Panel.door Canvas/Nope", "expected a value for Panel.door"},
        {"set-field Canvas Transform.position 1,2", "expected a vector x,y,z, got \"1,2\""},
        {"expect-static Ui_Handler.Nothing 1", "expected a static value the session knows, got \"Ui_Handler.Nothing\""},
        {"expect-static Ui_Handler.ModecheckPanal 3", "expected 3, got 0"},
        {"expect-screen 800 600", "expected 800 x 600, got 1280 x 720"},
        {"expect-count @Ghost 1", "unknown type \"Ghost\""},
    };
    // The script above left the canvas at 4,5,6. The case that expects "got 1,2,3" needs the first
    // position back.
    canvas->transform().setPosition({1, 2, 3});
    for (const auto& [line, message] : failures) {
        // Every case is a script of its own on the same world, so a refused set-field must leave
        // the values the later cases read.
        const std::string got = run(line + "\n");
        EXPECT_NE(got.find(message), std::string::npos) << line << " gave: " << got;
    }
}

TEST_F(ScriptTest, FailuresNameFileLineCommandAndWhatWasFound) {
    // Logged before any script runs, so expect-no-log has exactly one matching line to find.
    engine::Log::info("the robot fell over");
    // Each case checks what was found as well as what was wanted. A key that was never written
    // reads as "no such key" rather than 0, and an object that exists but is off reads as
    // inactive.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"expect-pref Coins 5", "t.script:1: expect-pref Coins 5: expected 5, got no such key"},
        {"expect-active Canvas/Hidden", "t.script:1: expect-active Canvas/Hidden: expected active, got inactive"},
        {"call Canvas Panel.Fly", "expected an operation Panel.Fly, got none"},
        {"call Canvas Panel.OpenMany", "expected an integer argument, got none"},
        {"expect-field Panel.opened 4", "expected 4, got 0"},
        {"until active Canvas/Hidden 0.5", "expected active Canvas/Hidden within 0.5 s, got inactive"},
        {"expect-scene Level_Selection", "expected a scene of the build list, got \"Level_Selection\""},
        {"expect-missing Canvas/Play", "expected nothing, got Canvas/Play"},
        {"expect-no-log robot fell", "expected no log line with \"robot fell\", got 1"},
        {"expect-count tag:PlayButton 2", "expected 2 objects, got 1"},
    };
    for (const auto& [line, message] : cases) {
        const std::string got = run(line + "\n");
        EXPECT_NE(got.find(message), std::string::npos) << line << " gave: " << got;
    }
}

TEST_F(ScriptTest, UntilWaitsForTheConditionWithinItsTimeout) {
    // The search has to include inactive objects, since Hidden is switched off in SetUp.
    GameObject& hidden = *world.findIncludingInactive("Canvas/Hidden");
    // Switch the hidden object on after 1 s of game time.
    struct Timer : engine::Behaviour {
        GameObject* target = nullptr;
        double at = 1.0;
        void Update() override {
            if (engine::Time::time() >= at) target->SetActive(true);
        }
    };
    // The timer sits on an active object of its own, because the one it is to switch on is
    // inactive.
    auto* timer = world.createObject("timer").AddComponent<Timer>();
    timer->target = &hidden;
    EXPECT_EQ(run("until active Canvas/Hidden 2\nexpect-active Canvas/Hidden\n"), "");
    // The tolerance is just over one frame (1/60 s is about 0.017), so the wait must end as soon
    // as the condition holds, not at its timeout of 2 s, and the expect-active line may use no
    // noticeable game time.
    EXPECT_NEAR(world.time().time, 1.0, 0.02);
}

TEST_F(ScriptTest, AScreenshotIsTakenBeforeTheNextLineRuns) {
    // The window reads the picture after the next frame; the line after it
    // (which hides the PLAY button) must not run before that frame.
    struct FrameCount : engine::Behaviour {
        int frames = 0;
        void Update() override { ++frames; }
    };
    auto* count = world.createObject("count").AddComponent<FrameCount>();
    GameObject* play = &canvas->transform().Find("Play")->gameObject();
    // Starts false, so the test also fails if the frame after the request never runs.
    bool playShownInShot = false;
    int requestedAt = -1;
    // Notes how many frames had run at the request and reports success. No picture is written;
    // only the timing matters here.
    hooks.screenshot = [&](const std::string&, std::string&) {
        requestedAt = count->frames;
        return true;
    };
    struct Shot : engine::Behaviour {
        std::function<void()> onFrame;
        // LateUpdate comes after the Update of the same frame, so the frame counter already
        // includes the current frame when this looks.
        void LateUpdate() override {
            if (onFrame) onFrame();
        }
    };
    auto* shot = world.createObject("shot").AddComponent<Shot>();
    shot->onFrame = [&] {
        // If the request comes at count 1, the picture belongs to the frame that makes it 2. Play
        // must still be active in that frame, so the deactivate line may act only after it.
        if (requestedAt >= 0 && count->frames == requestedAt + 1) playShownInShot = play->activeSelf();
    };
    EXPECT_EQ(run("frames 1\nscreenshot a.png\ndeactivate Canvas/Play\n"), "");
    EXPECT_TRUE(playShownInShot) << "the frame of the picture still shows what was there at its line";
    // On the last line, the session waits for the picture's frame before it ends.
    requestedAt = -1;
    const int before = count->frames;
    EXPECT_EQ(run("screenshot last.png\n"), "");
    // Exactly one frame more: none would end the session before the picture is read, and two would
    // mean it waited longer than needed.
    EXPECT_EQ(count->frames, before + 1);
}
