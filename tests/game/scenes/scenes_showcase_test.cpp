// The cut scene showcase and browser, the camera snap and the jungle sound cue.
#include "scenes_fixture.h"

#include "engine/core/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/scenes/CameraAnimation.h"
#include "game/scenes/CutScenesHandler.h"
#include "game/scenes/ForCutScenes.h"
#include "game/scenes/JungleCutSceneTwo.h"

#include <glm/gtc/epsilon.hpp>

namespace scenestest {

namespace {

// Exercises the cut scene players and two small cues that go with them. The showcase handler makes
// a copy of a template when it is enabled and replaces it when its time is up, while the browser
// keeps a chosen index in the stored preferences and asks for a scene load when that index
// changes. The camera and jungle tests check one effect each on objects made on the spot. The
// rescue controller of the base fixture is not built here.
struct ShowcaseTest : ScenesWorld {
    // The added component sets how long a copy plays, and its type is what the tests search for
    // when they count the copies still alive.
    GameObject& showcaseTemplate(const std::string& name, float seconds) {
        GameObject& t = world->createTemplate(name);
        t.AddComponent<NextCutScene>()->seconds = seconds;
        return t;
    }
};

}  // namespace

TEST_F(ShowcaseTest, OneTemplateIsDestroyedAndMadeAgainEverySeconds) {
    GameObject& only = showcaseTemplate("Crash", 4.0f);
    // Hidden first, because enabling the handler makes the first copy at once and the template
    // list must be filled by then.
    GameObject& go = hidden("Showcase");
    auto* handler = go.AddComponent<CutScenesHandler>();
    handler->cutScenes = {&only};
    go.SetActive(true);
    GameObject* first = handler->currentScene.get();
    ASSERT_NE(first, nullptr);
    // The counter already points at the next template after a copy is made; with a single template
    // that wraps straight back to 0.
    EXPECT_EQ(handler->cutSceneCounter, 0);  // back to the start: one template

    runScaled(3.9);
    EXPECT_EQ(handler->currentScene.get(), first);
    runScaled(0.2);
    GameObject* second = handler->currentScene.get();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    // The replaced copy may still be present in the frame that destroys it, so one more frame runs
    // before counting.
    frames(1);
    EXPECT_EQ(world->findObjectsOfType<NextCutScene>().size(), 1u) << "the copy that played is gone";
    runScaled(4.0);
    EXPECT_NE(handler->currentScene.get(), second);

    go.SetActive(false);
    frames(1);
    EXPECT_TRUE(world->findObjectsOfType<NextCutScene>().empty());
}

TEST_F(ShowcaseTest, TemplatesPlayInALoopFromTheFirstOnEveryEnable) {
    GameObject& a = showcaseTemplate("A", 2.0f);
    GameObject& b = showcaseTemplate("B", 2.0f);
    GameObject& go = hidden("Showcase");
    auto* handler = go.AddComponent<CutScenesHandler>();
    handler->cutScenes = {&a, &b};
    go.SetActive(true);
    EXPECT_EQ(handler->currentScene->name(), "A(Clone)");
    runScaled(2.05);
    EXPECT_EQ(handler->currentScene->name(), "B(Clone)");
    runScaled(2.0);
    EXPECT_EQ(handler->currentScene->name(), "A(Clone)");
    // At about 6.05 s the order A, B, A has moved on to B, so seeing A after the switch off and on
    // proves a restart and not a continuation.
    runScaled(2.0);
    go.SetActive(false);
    go.SetActive(true);
    EXPECT_EQ(handler->currentScene->name(), "A(Clone)");
}

TEST_F(ShowcaseTest, BrowserKeepsItsStoredIndexWithinZeroToFour) {
    struct Case {
        int stored;
        bool next;
        int storedAfter;
        bool reloads;
    };
    const Case cases[] = {
        {0, false, 0, false}, {1, false, 0, true}, {4, false, 3, true},
        {3, true, 4, true},   {4, true, 4, false}, {0, true, 1, true},
        {9, true, 1, true},  // a damaged value reads as 0
    };
    // A stored 4 stays at 4 on Next without a reload, and a stored 9 counts as 0, so Next stores
    // 1.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stored) + (c.next ? " Next" : " Previous"));
        restartGame();
        PlayerPrefs::SetInt("CutScenes", c.stored);
        auto* browser = shown("Browser").AddComponent<ForCutScenes>();
        // A requested load shows up either as pending or as a new "ignored" log line. Both count
        // as a reload, and the count taken here keeps older lines out.
        const int ignored = Log::count("LoadScene ignored");
        c.next ? browser->Next() : browser->Previous();
        EXPECT_EQ(PlayerPrefs::GetInt("CutScenes"), c.storedAfter);
        EXPECT_EQ(world->loadPending() || Log::count("LoadScene ignored") > ignored, c.reloads);
    }
}

TEST_F(ShowcaseTest, BrowserShowsTheStoredSceneAtDoubleSpeed) {
    PlayerPrefs::SetInt("CutScenes", 2);
    auto* browser = shown("Browser").AddComponent<ForCutScenes>();
    for (int i = 0; i < 5; ++i) browser->cutScenes.emplace_back(&hidden("Scene" + std::to_string(i)));
    frames(1);
    EXPECT_EQ(Time::timeScale(), 2.0f);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(browser->cutScenes[i]->activeSelf(), i == 2);
}

TEST_F(ShowcaseTest, CameraSnapsToTheObjectAndRidesAlong) {
    GameObject& car = shown("PoliceCar");
    car.transform().setPositionAndRotation({10, 0, 5}, quatFromEuler({0, 90, 0}));
    GameObject& cam = shown("Cam");
    auto* snap = car.AddComponent<CameraAnimation>();
    snap->ThisCamera = &cam;
    snap->CameraAnim();
    EXPECT_EQ(cam.transform().parent(), &car.transform());
    // Moving the car after the snap separates riding along from having merely been placed: x goes
    // from 10 to 20 and the camera must follow.
    car.transform().setPosition({20, 0, 5});
    EXPECT_TRUE(glm::all(glm::epsilonEqual(cam.transform().position(), glm::vec3(20, 0, 5), 1e-4f)));
}

TEST_F(ShowcaseTest, TigerRoarsOverLoweredMusicForEightSeconds) {
    AudioSource& roar = source("Roar");
    AudioSource& music = source("Music");
    auto* cue = shown("Cue").AddComponent<JungleCutSceneTwo>();
    cue->tigerAggressiveSound = &roar;
    cue->gamePlayMusicOne = &music;
    frames(1);
    // The fixture's sources do not play on awake, so the roar can only have been started by the
    // cue.
    EXPECT_TRUE(roar.isPlaying());
    EXPECT_FLOAT_EQ(music.volume, 0.1f);
    // Together with the first frame this passes the 8 s mark, when the roar stops and the music
    // returns from 0.1 to full volume.
    runScaled(8.05);
    EXPECT_FALSE(roar.isPlaying());
    EXPECT_FLOAT_EQ(music.volume, 1.0f);
}

}  // namespace scenestest
