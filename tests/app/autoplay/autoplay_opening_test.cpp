// The autoplay watches an opening scene as a player: it answers the call
// button by pointer once it shows, never presses SKIP (even when the skip
// button is still on screen under the instruction panel), and measures the
// scene up to the panel; an opening that only shows the accident is skipped.
#include "app/autoplay/RescuePilot.h"
#include "engine/core/Engine.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/ui_test_scene.h"
#include "game/rescue/GameManager.h"
#include "game/rescue/VehicleCamPos.h"

#include <gtest/gtest.h>

using namespace app;
using namespace engine;
using namespace game;

namespace {

// A scene script in miniature: the call button shows after 5 s; answering
// opens the instruction panel 3 s later. It also counts the skips.
class OpeningProbe : public Behaviour {
public:
    int answers = 0, skips = 0, plays = 0;
    Handle<GameObject> callButton, panel, skipButton;
    double answeredAt = -1;
    bool opened = false;
    void Answer() {
        ++answers;
        answeredAt = world().time().time;
        callButton->SetActive(false);
    }
    void Skip() {  // as the controller's skip: the button goes, the panel opens
        ++skips;
        skipButton->SetActive(false);
        panel->SetActive(true);
    }
    void Play() {  // as the controller's play start: panel and skip button go
        ++plays;
        panel->SetActive(false);
        skipButton->SetActive(false);
    }
    void Update() override {
        if (!callButton->activeSelf() && answers == 0 && world().time().time >= 5.0) callButton->SetActive(true);
        if (!opened && answeredAt >= 0 && world().time().time - answeredAt >= 3.0) {
            opened = true;
            panel->SetActive(true);
        }
    }
};
HR_REGISTER_TYPE(OpeningProbe, [](auto& t) {
    t.op("Answer", &OpeningProbe::Answer);
    t.op("Skip", &OpeningProbe::Skip);
    t.op("Play", &OpeningProbe::Play);
});

struct AutoplayOpening : ::testing::Test {
    uitest::ScreenGuard screen;
    World world;
    OpeningProbe* probe = nullptr;
    GameManager* gm = nullptr;
    GameObject* cut = nullptr;

    // `scripted`: the cut scene carries the scene script; otherwise only the
    // opening camera's pose.
    void build(bool scripted) {
        cut = &world.createObject("CutScene");
        GameObject* hud = &uitest::canvas(world, "HUD");
        GameObject* panels = &uitest::canvas(world, "Panels", 10);
        GameObject* call = &uitest::element(world, *hud, "CallButton", {0.5f, 0.0f}, {0, 110}, {320, 90});
        GameObject* skip = &uitest::element(world, *hud, "SkipButton", {1.0f, 0.0f}, {-110, 55}, {180, 70});
        GameObject* panel = &uitest::element(world, *panels, "InstructionPannel", {0.5f, 0.5f}, {0, 0}, {1280, 720});
        GameObject* play = &uitest::element(world, *panel, "PlayButton", {0.5f, 0.5f}, {0, 0}, {280, 88});
        if (scripted) {
            probe = cut->AddComponent<OpeningProbe>();
        } else {
            cut->AddComponent<VehicleCamPos>();
            probe = world.createObject("Probe").AddComponent<OpeningProbe>();
        }
        probe->callButton = call;
        probe->panel = panel;
        probe->skipButton = skip;
        call->AddComponent<Button>()->onClick.push_back({&probe->gameObject(), "OpeningProbe", "Answer", ""});
        skip->AddComponent<Button>()->onClick.push_back({&probe->gameObject(), "OpeningProbe", "Skip", ""});
        // The panel (an image over the whole screen) covers the skip button.
        play->AddComponent<Button>()->onClick.push_back({&probe->gameObject(), "OpeningProbe", "Play", ""});
        // What the pilot looks for on the panel; the probe stands in for the controller's part.
        play->GetComponent<Button>()->onClick.push_back({&probe->gameObject(), "GameManager", "GamePlay", ""});
        call->SetActive(false);
        panel->SetActive(false);

        GameObject& controller = world.createObject("Controller");
        controller.SetActive(false);
        gm = controller.AddComponent<GameManager>();
        gm->skipbutton = skip;
        gm->InstructionPannel = panel;
        AmbulanceLevels entry;
        entry.CutScene = cut;
        entry.CallButton = call;
        gm->_ambulanceLevels.push_back(entry);
        GameManager::instance = gm;
    }
    void TearDown() override { GameManager::instance.reset(); }

    void play(RescuePilot& pilot, double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60.0) {
            pilot.beforeFrame();
            world.step(1.0 / 60.0);
        }
    }
};

}  // namespace

TEST_F(AutoplayOpening, AnswersTheCallOnceItShowsAndNeverSkips) {
    build(true);
    RescuePilot pilot(world, {});
    play(pilot, 4.9);
    EXPECT_EQ(probe->answers, 0);
    EXPECT_EQ(pilot.activity(), "watching the opening scene");
    play(pilot, 1.0);
    EXPECT_EQ(probe->answers, 1);
    EXPECT_NEAR(probe->answeredAt, 5.0 + 0.25, 0.05) << "a quick player's reaction after the button shows";
    play(pilot, 4.0);
    ASSERT_TRUE(pilot.sceneSeconds());
    EXPECT_NEAR(*pilot.sceneSeconds(), 8.25, 0.05);
    EXPECT_EQ(probe->plays, 1) << "PLAY on the panel";
    EXPECT_EQ(probe->skips, 0) << "the skip button under the panel is left alone";
    EXPECT_TRUE(pilot.notes().empty()) << pilot.notes()[0];
}

TEST_F(AutoplayOpening, AnOpeningThatOnlyShowsTheAccidentIsSkipped) {
    build(false);
    RescuePilot pilot(world, {});
    play(pilot, 1.0);
    EXPECT_EQ(probe->skips, 1);
    EXPECT_EQ(probe->answers, 0);
    EXPECT_FALSE(pilot.sceneSeconds());
}
