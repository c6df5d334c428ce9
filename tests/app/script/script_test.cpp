// Scripted sessions: reading scripts, path forms and the commands' results.
#include "app/script/PathResolver.h"
#include "app/script/ScriptCommand.h"
#include "app/script/ScriptRunner.h"
#include "engine/core/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/reflect/Reflect.h"

#include <gtest/gtest.h>

using namespace app;
using engine::GameObject;

namespace {

class Panel : public engine::Behaviour {
public:
    int opened = 0;
    float speed = 2.5f;
    std::vector<engine::Handle<GameObject>> spots;
    engine::Handle<GameObject> door;
    void Open() { ++opened; }
    void OpenMany(int n) { opened += n; }
};
HR_REGISTER_TYPE(Panel, [](auto& t) {
    t.field("opened", &Panel::opened);
    t.field("speed", &Panel::speed);
    t.field("spots", &Panel::spots);
    t.field("door", &Panel::door);
    t.op("Open", &Panel::Open);
    t.op("OpenMany", &Panel::OpenMany);
});

struct ScriptTest : ::testing::Test {
    engine::World world;
    engine::PrefsStore prefs;
    ScriptHooks hooks;
    Panel* panel = nullptr;
    std::vector<std::string> pressed;

    void SetUp() override {
        engine::PlayerPrefs::use(&prefs);
        GameObject& canvas = world.createObject("Canvas");
        GameObject& play = world.createObject("Play", &canvas.transform());
        GameObject& hidden = world.createObject("Hidden", &canvas.transform());
        hidden.SetActive(false);
        hidden.setTag("Secret");
        play.setTag("PlayButton");
        panel = canvas.AddComponent<Panel>();
        panel->spots = {&play, &hidden};
        panel->door = &hidden;
        hooks.button = [this](GameObject& go, ButtonAction a, std::string& err) {
            if (go.name() != "Play") {
                err = "expected an interactable button, got none";
                return false;
            }
            pressed.push_back(a == ButtonAction::Click ? "click" : a == ButtonAction::Press ? "press" : "release");
            return true;
        };
        hooks.sceneKnown = [](const std::string& s, std::string& canonical) {
            canonical = s == "1" ? "MainMenu" : s;
            return s == "1" || s == "MainMenu";
        };
        hooks.sceneName = [] { return std::string("MainMenu"); };
    }
    void TearDown() override { engine::PlayerPrefs::use(nullptr); }

    // Runs a script to its end (or 10000 frames); returns the failure or "".
    std::string run(const std::string& text) {
        ScriptParse parse = parseScript(text, "t.script");
        if (!parse.error.empty()) return parse.error;
        ScriptRunner runner(parse.commands, "t.script", world, hooks);
        for (int i = 0; i < 10000 && runner.beforeFrame() == ScriptRunner::State::Running; ++i)
            world.step(1.0 / 60.0);
        return runner.state() == ScriptRunner::State::Passed ? "" : runner.failure();
    }
};

}  // namespace

TEST(ScriptParse, RefusesBadLinesWithTheirNumber) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"fly away", "t.script:2: fly away: unknown command \"fly\""},
        {"frames ten", "t.script:2: frames ten: expected a whole number, got \"ten\""},
        {"wait", "t.script:2: wait: missing arguments"},
        {"network maybe", "t.script:2: network maybe: expected on or off, got \"maybe\""},
        {"click A B", "t.script:2: click A B: too many arguments"},
        {"until visible X 3", "unknown condition \"visible\""},
        {"until active X soon", "expected a timeout in seconds, got \"soon\""},
        {"expect-text A \"open", "unclosed quote"},
        {"ads show on", "expected \"ads fill on|off\""},
        {"wait -1", "a duration cannot be negative"},
    };
    for (const auto& [line, message] : cases) {
        ScriptParse p = parseScript("# comment\n" + line + "\n", "t.script");
        EXPECT_NE(p.error.find(message), std::string::npos) << line << " gave: " << p.error;
    }
    ScriptParse ok = parseScript("\n# only comments\n  \nframes 2\nuntil scene \"Rodaz Arer Eviz (To Bake Light) 1\" 5\n",
                                 "t.script");
    ASSERT_TRUE(ok.error.empty()) << ok.error;
    ASSERT_EQ(ok.commands.size(), 2u);
    EXPECT_EQ(ok.commands[1].args, (std::vector<std::string>{"scene", "Rodaz Arer Eviz (To Bake Light) 1", "5"}));
}

TEST_F(ScriptTest, PathFormsFindTheirObjects) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Canvas/Play", "Play"},         {"name:Hidden", "Hidden"},   {"tag:PlayButton", "Play"},
        {"@Panel", "Canvas"},            {"@Panel.spots[1]", "Hidden"}, {"@Panel.door", "Hidden"},
        {"@Panel.spots", "Play"},
    };
    for (const auto& [path, name] : cases) {
        std::string err;
        GameObject* go = resolvePath(world, path, hooks, err);
        ASSERT_NE(go, nullptr) << path << ": " << err;
        EXPECT_EQ(go->name(), name) << path;
    }
    const std::vector<std::pair<std::string, std::string>> misses = {
        {"Canvas/Nope", "no object at \"Canvas/Nope\""},
        {"tag:Secret", "no active object tagged \"Secret\""},
        {"@Panel.spots[5]", "Panel.spots has no entry 5"},
        {"@Panel.speed", "Panel.speed holds no references"},
        {"@Ghost", "unknown type \"Ghost\""},
        {"bound:Panel.Open", "no active button bound to Panel.Open"},
    };
    for (const auto& [path, message] : misses) {
        std::string err;
        EXPECT_EQ(resolvePath(world, path, hooks, err), nullptr) << path;
        EXPECT_EQ(err, message) << path;
    }
}

TEST_F(ScriptTest, CommandsPassAndCountLines) {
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
hold Canvas/Play 0.5
expect-active Canvas/Play
expect-inactive Canvas/Hidden
expect-exists name:Hidden
expect-missing Canvas/Nothing
wait-scaled 1
frames 3
expect-scene 1
expect-timescale 1
until scene MainMenu 1
screenshot shot.png
)";
    EXPECT_EQ(run(script), "");
    EXPECT_EQ(pressed, (std::vector<std::string>{"click", "press", "release"}));
    EXPECT_EQ(prefs.GetString("Name"), "Robo Hero");
}

TEST_F(ScriptTest, FailuresNameFileLineCommandAndWhatWasFound) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"expect-pref Coins 5", "t.script:1: expect-pref Coins 5: expected 5, got no such key"},
        {"expect-active Canvas/Hidden", "t.script:1: expect-active Canvas/Hidden: expected active, got inactive"},
        {"click Canvas/Hidden", "expected an active object, got an inactive one"},
        {"click Canvas", "expected an interactable button, got none"},
        {"call Canvas Panel.Fly", "expected an operation Panel.Fly, got none"},
        {"call Canvas Panel.OpenMany", "expected an integer argument, got none"},
        {"expect-field Panel.opened 4", "expected 4, got 0"},
        {"until active Canvas/Hidden 0.5", "expected active Canvas/Hidden within 0.5 s, got inactive"},
        {"expect-scene Level_Selection", "expected a scene of the build list, got \"Level_Selection\""},
        {"expect-missing Canvas/Play", "expected nothing, got Canvas/Play"},
    };
    for (const auto& [line, message] : cases) {
        const std::string got = run(line + "\n");
        EXPECT_NE(got.find(message), std::string::npos) << line << " gave: " << got;
    }
}

TEST_F(ScriptTest, UntilWaitsForTheConditionWithinItsTimeout) {
    auto* p = panel;
    struct Opener : engine::Behaviour {
        GameObject* target = nullptr;
        void Start() override { Invoke("Show", 0.0f); }
    };
    (void)p;
    world.findIncludingInactive("Canvas/Hidden");
    GameObject& hidden = *world.findIncludingInactive("Canvas/Hidden");
    // Switch the hidden object on after 1 s of game time.
    struct Timer : engine::Behaviour {
        GameObject* target = nullptr;
        double at = 1.0;
        void Update() override {
            if (engine::Time::time() >= at) target->SetActive(true);
        }
    };
    auto* timer = world.createObject("timer").AddComponent<Timer>();
    timer->target = &hidden;
    EXPECT_EQ(run("until active Canvas/Hidden 2\nexpect-active Canvas/Hidden\n"), "");
    EXPECT_NEAR(world.time().time, 1.0, 0.02);
}
