// The instruction hand-over at the end of every opening scene: its ad half,
// its panel half half a second later, the variants and the missing controller.
#include "scenes_fixture.h"

#include "engine/reflect/Reflect.h"
#include "game/scenes/InstructionHandOver.h"

namespace scenestest {

namespace {

// A scene script as the scenes carry the hand-over: "OnPanel" and "wait" by
// name, with the variant under test.
struct HandOverScript : Behaviour {
    // Static, so a test can choose the variant and both halves read the same one, although "wait"
    // is called by name without arguments. It outlives a single test, which is why SetUp() resets
    // it.
    static handover::HandOver how;
    void OnPanel() { handover::OnPanel(*this, how); }
    void wait() { handover::wait(how); }
};
handover::HandOver HandOverScript::how;

// Invoke() finds a method by its registered name. Both names are needed: the test invokes
// "OnPanel", and the hand-over schedules "wait" on the script it was given.
HR_REGISTER_TYPE(HandOverScript, [](auto& t) {
    t.op("OnPanel", &HandOverScript::OnPanel);
    t.op("wait", &HandOverScript::wait);
});

struct HandOverTest : ScenesWorld {
    HandOverScript* script = nullptr;
    void SetUp() override {
        ScenesWorld::SetUp();
        HandOverScript::how = {};
        script = shown("Scene").AddComponent<HandOverScript>();
    }
};

}  // namespace

TEST_F(HandOverTest, AdsAtOnceThenTheLevelsPanelHalfASecondLater) {
    buildController(2);
    // The tests compare differences, so ad calls logged earlier, while the manager was being made
    // ready, do not count.
    const int i0 = interstitials(), m0 = mediumBanners();
    script->Invoke("OnPanel", 1.0f);
    runScaled(1.0);
    EXPECT_EQ(interstitials() - i0, 1);
    EXPECT_EQ(mediumBanners() - m0, 1);
    EXPECT_FALSE(panel->activeSelf());

    // The ads come at 1.0 s and the panel at 1.5 s. The checks stand at 1.45 s and 1.55 s, one on
    // either side of it.
    runScaled(0.45);
    EXPECT_FALSE(panel->activeSelf());
    runScaled(0.1);
    EXPECT_TRUE(panel->activeSelf());
    // LevelCount is used as a zero-based index: 2 selects the third entry.
    EXPECT_EQ(panelText->text, instructionOf(2));
    EXPECT_TRUE(voices[2]->activeSelf());
    EXPECT_FALSE(voices[1]->activeSelf());
}

TEST_F(HandOverTest, Variants) {
    struct Case {
        const char* name;
        handover::HandOver how;
        int interstitials, banners;
        bool voice;
    };
    const Case cases[] = {
        {"as written", {}, 1, 1, true},
        {"no banner", {.banner = false}, 1, 0, true},
        {"no ads at all", {.ads = false}, 0, 0, true},
        {"no instruction sound", {.instructionSound = false}, 1, 1, false},
    };
    buildController(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The controller is shared by the cases, so what the previous one switched on must be
        // hidden again or the checks would pass by themselves.
        panel->SetActive(false);
        voices[0]->SetActive(false);
        HandOverScript::how = c.how;
        const int i0 = interstitials(), m0 = mediumBanners();
        script->OnPanel();
        runScaled(0.6);
        EXPECT_EQ(interstitials() - i0, c.interstitials);
        EXPECT_EQ(mediumBanners() - m0, c.banners);
        EXPECT_TRUE(panel->activeSelf());
        EXPECT_EQ(voices[0]->activeSelf(), c.voice);
    }
}

TEST_F(HandOverTest, MusicFirstComesBackEvenWithoutAController) {
    AudioSource& music = source("Music", 0.1f);
    // The volume starts at 0.1 and must return to 1.0 although no controller was built.
    HandOverScript::how = {.musicFirst = &music};
    script->OnPanel();
    EXPECT_FLOAT_EQ(music.volume, 1.0f);
}

TEST_F(HandOverTest, WithoutAControllerNothingHappens) {
    // The ad manager is ready, so the missing calls can only come from the missing controller.
    ads = &readyManager();
    const int i0 = interstitials(), m0 = mediumBanners();
    script->OnPanel();
    EXPECT_FALSE(script->IsInvoking("wait"));
    EXPECT_FALSE(handover::both());
    EXPECT_EQ(interstitials() - i0, 0);
    EXPECT_EQ(mediumBanners() - m0, 0);
}

TEST_F(HandOverTest, BothHalvesAtOnceAndAnEntryOutOfRangeStillOpensThePanel) {
    buildController(1);
    // No frame runs between the call and the checks, so the half-second wait is skipped here.
    EXPECT_TRUE(handover::both());
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(panelText->text, instructionOf(1));

    panel->SetActive(false);
    game->LevelCount = 7;  // outside the three entries
    // The valid indices are 0 to 2. With 7 the call still reports success and opens the panel, and
    // logs the missing entry once.
    EXPECT_TRUE(handover::wait());
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(Log::count("no level entry for LevelCount 7"), 1);
}

}  // namespace scenestest
