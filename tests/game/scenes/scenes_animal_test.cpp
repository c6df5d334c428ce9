// The Jungle's opening scenes (animal accidents, the hunter, the chase, the
// fight) on small scenes made in code: the scaled seconds to their
// instruction panels, their sound cues, the chase's speeds and "Destiny"
// triggers, the fight's shared turn, and endings that must not come.
#include "opening_fixture.h"

#include "engine/physics/BoxCollider.h"
#include "game/scenes/AnimalShootScene.h"
#include "game/scenes/BearAccidentScene.h"
#include "game/scenes/CrocoAccidentScene.h"
#include "game/scenes/DogAccidentScene.h"
#include "game/scenes/DogAttackScene.h"
#include "game/scenes/GoToDestination.h"
#include "game/scenes/GoToDestination2.h"
#include "game/scenes/LionFight.h"
#include "game/scenes/SheepStuck.h"
#include "game/scenes/SheepThings.h"
#include "game/scenes/TigerFight.h"
#include "game/scenes/TigerLionFight.h"

namespace scenestest {

namespace {

// Builders for the two scenes that need several linked objects. A test builds its scene first,
// because the scripts read their references once running, then calls begin() and lets scaled time
// pass until a sign such as the panel, a clip or a sound appears.
struct AnimalScenes : OpeningWorld {
    // The chase's two animals, each with its agent, clips and points.
    struct Chase {
        GameObject* tiger;
        GameObject* gazelle;
        GoToDestination* t;
        GoToDestination* g;
    };
    // Both animals come from one loop, so they differ only in name: each gets clips, an agent at
    // speed 3 and three points, such as TigerPoint0 to TigerPoint2. Later checks rest on these
    // numbers: the raised speeds are written as 3.0 plus a gain, and three points make 2 the
    // highest index that count may reach.
    Chase chase() {
        Chase c{};
        for (const char* name : {"Tiger", "Gazelle"}) {
            GameObject& go = part(name);
            clips(go);
            go.AddComponent<NavAgent>()->speed = 3.0f;
            auto* b = go.AddComponent<GoToDestination>();
            for (int i = 0; i < 3; ++i)
                b->destinationPoints.emplace_back(&shown(std::string(name) + "Point" + std::to_string(i)).transform());
            (std::string(name) == "Tiger" ? c.tiger : c.gazelle) = &go;
            (std::string(name) == "Tiger" ? c.t : c.g) = b;
        }
        return c;
    }
    // Returns the script and hands the two sources back through the reference parameters, so a
    // test can watch them directly. Cam3 starts hidden so that its switching on can be seen. The
    // cry source has no clip of its own, so what it plays at 16 s cannot come from this set-up.
    TigerLionFight* fight(AudioSource*& music, AudioSource*& cry) {
        auto* s = root->AddComponent<TigerLionFight>();
        s->cam1 = &part("Cam1");
        s->cam2 = &part("Cam2");
        s->cam3 = &part("Cam3", false);
        s->tigerSound = sound("TigerGrowl");
        s->lionSound = sound("LionGrowl");
        cry = sound("FightEffects", false);
        cry->clip = nullptr;
        s->audioSource = cry;
        music = sound("Music");
        s->gamePlayMusic = music;
        s->lionDeathSound = clip("LionDeath", 2.0f);
        return s;
    }
};

}  // namespace

// Each scene that ends by itself (or on the one event it waits for, fired at
// its start) opens the instruction panel at its scripted time.
TEST_F(AnimalScenes, EachSceneOpensItsPanelOnTime) {
    // One row of the table. build must finish before begin(), while event runs straight after it,
    // so panelAt counts from practically the same moment in both kinds of row.
    struct Case {
        const char* scene;
        std::function<void(AnimalScenes&)> build;  // before the start
        std::function<void(AnimalScenes&)> event;  // on the first frame, or nothing
        double panelAt;
        // True expects one interstitial and the spoken instruction along with the panel; false
        // expects neither.
        bool ads;
    };
    // Times written as sums keep the script's steps apart. The stuck sheep's 2.0 + 0.5 + 2.0 + 0.5
    // gives 5 s, and the chase's 11.15 is the moment of the gazelle's death, with the panel 2.2 s
    // later at 13.35 s.
    const std::vector<Case> cases = {
        {"hunter", [](AnimalScenes& w) {
             auto* s = w.root->AddComponent<AnimalShootScene>();
             GameObject& deer = w.part("Deer");
             s->animalAnim = w.clips(deer);
             s->muzzleFlashParticles = &w.part("Muzzle", false);
             s->blood = &w.part("Blood", false);
             s->bulletClip = clip("Shot");
             s->audioSource = w.sound("Fx", false);
         }, nullptr, 14.3, true},
        {"chase", [](AnimalScenes& w) { w.chase(); }, nullptr, 11.15 + 2.2, true},
        {"fight", [](AnimalScenes& w) { AudioSource *m, *c; w.fight(m, c); }, nullptr, 15.5, true},
        {"animal dying on its path", [](AnimalScenes& w) {
             GameObject& go = w.part("Boar");
             w.clips(go);
             go.AddComponent<NavAgent>();
             go.AddComponent<GoToDestination2>()->destinationPoints.emplace_back(&w.shown("BoarPoint").transform());
         }, nullptr, 4.2, false},
        {"stuck sheep", [](AnimalScenes& w) {
             auto* s = w.root->AddComponent<SheepStuck>();
             GameObject& sheep = w.part("Sheep");
             w.clips(sheep);
             sheep.AddComponent<SheepThings>();
             s->sheep = &sheep.transform();
         }, [](AnimalScenes& w) { w.root->GetComponent<SheepStuck>()->StartDoing(); }, 2.0 + 0.5 + 2.0 + 0.5, true},
        {"bear accident", [](AnimalScenes& w) { w.root->AddComponent<BearAccidentScene>(); },
         [](AnimalScenes& w) { w.root->GetComponent<BearAccidentScene>()->Complete(); }, 2.5, true},
        {"dog attack", [](AnimalScenes& w) { w.root->AddComponent<DogAttackScene>(); },
         [](AnimalScenes& w) { w.root->GetComponent<DogAttackScene>()->OnPanel(); }, 0.5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        // The test framework calls SetUp once per test, not once per row. Without this pair the
        // earlier row's scripts and its open panel would still be there, and untilPanel could
        // answer for the wrong scene.
        TearDown();
        SetUp();
        c.build(*this);
        // Read before the start so that only interstitials shown by this scene enter the
        // difference below.
        const int before = interstitials();
        begin();
        // A row with nullptr holds an empty function, and calling that would throw.
        if (c.event) c.event(*this);
        const auto at = untilPanel();
        // The result is empty when the panel did not open in time, so this has to stop the test
        // before the value is read. It also ends the loop, leaving later rows unchecked.
        ASSERT_TRUE(at);
        EXPECT_NEAR(*at, c.panelAt, kTick);
        EXPECT_EQ(panelText->text, instructionOf(1));
        EXPECT_EQ(interstitials() - before, c.ads ? 1 : 0);
        EXPECT_EQ(voices[1]->activeSelf(), c.ads);  // the shortened ending has no spoken instruction
    }
}

TEST_F(AnimalScenes, ChaseSpeedsUpKillsTheGazelleAndLetsTheTigerEat) {
    const Chase c = chase();
    begin();
    // The death clip marks the moment to examine: everything below is read on that same frame,
    // before the ending opens the panel.
    ASSERT_TRUE(secondsUntil([&] { return c.gazelle->GetComponent<Animation>()->currentClip() == "Death"; }));
    // The steps add up to 11.15 s, the same figure the table above uses before its last 2.2 s.
    EXPECT_NEAR(sinceStart(), 2.5 + 2.2 + 2.2 + 3.5 + 0.75, kTick);
    EXPECT_EQ(c.tiger->GetComponent<Animation>()->currentClip(), "Eating");
    // The tiger ends at 5.8 and the gazelle at 4.5, so the hunter closes in although both began at
    // 3.
    EXPECT_FLOAT_EQ(c.tiger->GetComponent<NavAgent>()->speed, 3.0f + 2.8f);
    EXPECT_FLOAT_EQ(c.gazelle->GetComponent<NavAgent>()->speed, 3.0f + 1.5f);
    // Only the dead animal's agent is switched off; the tiger's stays enabled while it eats.
    EXPECT_FALSE(c.gazelle->GetComponent<NavAgent>()->enabled());
    EXPECT_TRUE(c.tiger->GetComponent<NavAgent>()->enabled());
    EXPECT_FLOAT_EQ(c.tiger->GetComponent<Animation>()->speed("Run"), 0.7f);
}

TEST_F(AnimalScenes, OnlyTheGazelleTurnsAtDestinyTriggersAndStopsAtItsLastPoint) {
    const Chase c = chase();
    begin();
    // Makes a fresh trigger object on each call. The tests hand it to OnTriggerEnter themselves,
    // so no physics step or real contact is involved.
    auto destiny = [&](const std::string& name, const char* tag = "Destiny") {
        GameObject& go = shown(name);
        go.setTag(tag);
        return go.AddComponent<BoxCollider>();
    };
    BoxCollider* first = destiny("Destiny0");
    // The tiger meets the trigger first and must leave it shown and still tagged, since the
    // gazelle needs the same one a few lines down.
    c.t->OnTriggerEnter(*first);
    EXPECT_EQ(c.t->count, 0);
    EXPECT_TRUE(first->gameObject().activeSelf());
    c.g->OnTriggerEnter(*destiny("Bush", "Untagged"));
    EXPECT_EQ(c.g->count, 0);
    c.g->OnTriggerEnter(*first);
    EXPECT_EQ(c.g->count, 1);
    EXPECT_FALSE(first->gameObject().activeSelf());
    // A used trigger loses its tag as well as being hidden, so it can no longer match as a
    // "Destiny" one.
    EXPECT_EQ(first->gameObject().tag(), "Untagged");
    // The count changes inside the trigger call, but the agent's destination is read only after a
    // frame has run.
    frames(1);
    EXPECT_EQ(c.gazelle->GetComponent<NavAgent>()->destination(), c.g->destinationPoints[1]->position());
    // Three more triggers arrive while count is 1. The first raises it to 2, the last index of
    // three points, and the other two must change nothing.
    for (int i = 1; i < 4; ++i) c.g->OnTriggerEnter(*destiny("Destiny" + std::to_string(i)));
    EXPECT_EQ(c.g->count, 2);  // three points: it stays at the last
}

TEST_F(AnimalScenes, DogAttackBarkingStopsAt20SecondsWithoutAnEnding) {
    auto* s = root->AddComponent<DogAttackScene>();
    s->dogBarkingSource = sound("Barking");
    begin();
    EXPECT_TRUE(s->dogBarkingSource->isPlaying());
    ASSERT_TRUE(secondsUntil([&] { return !s->dogBarkingSource->isPlaying(); }));
    EXPECT_NEAR(sinceStart(), 20.0, kTick);
    EXPECT_FLOAT_EQ(s->dogBarkingSource->volume, 0.0f);
    // OnPanel was not called, and the barking's end alone must not lead to the panel.
    EXPECT_FALSE(panel->activeSelf());
}

// Skipped between its two halves, the dog attack opens no panel of its own
// after the skip (the skip opens it, and play may already have started).
TEST_F(AnimalScenes, DogAttackSwitchedOffBetweenItsHalvesOpensNoPanel) {
    auto* s = root->AddComponent<DogAttackScene>();
    s->dogBarkingSource = sound("Barking");
    begin();
    // This starts the ending whose panel is due 0.5 s later, as the table of panel times has it.
    // Two frames leave it pending, so the switch-off falls between the halves.
    s->OnPanel();
    frames(2);
    root->SetActive(false);
    EXPECT_FALSE(s->dogBarkingSource->isPlaying());
    // Four times the 0.5 s wait, so a step that survived the switch-off would have shown itself.
    runScaled(2.0);
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(AnimalScenes, CrocodileSceneRunsAtScaleOneWithTheMusicDownFor12Seconds) {
    auto* s = root->AddComponent<CrocoAccidentScene>();
    s->cam1 = &part("Cam1");
    s->cam2 = &part("Cam2", false);
    s->elephantSound = sound("Elephant");
    AudioSource* music = sound("Music");
    s->gamePlayMusic = music;
    begin();
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(music->volume, 0.2f);
    // Waits for the music to return to full volume, which marks the end of the 12 s; the checks
    // after it read the scene at that moment.
    ASSERT_TRUE(secondsUntil([&] { return music->volume == 1.0f; }));
    EXPECT_NEAR(sinceStart(), 12.0, kTick);
    EXPECT_FALSE(s->elephantSound->isPlaying());
    EXPECT_TRUE(s->cam2->activeSelf());
    EXPECT_FALSE(panel->activeSelf());  // the ending waits for Complete
}

// Complete on a scene that is not playing (its object switched off) starts no
// ending; the dog scene's still silences its cat.
TEST_F(AnimalScenes, CompleteOnAnInactiveSceneIsIgnored) {
    // The builders read the root member when they are called, not when the table is made, so each
    // one works on the world that SetUp has just rebuilt.
    const std::vector<std::pair<const char*, std::function<void()>>> scenes = {
        {"bear", [&] { root->AddComponent<BearAccidentScene>(); }},
        {"crocodile", [&] { root->AddComponent<CrocoAccidentScene>(); }},
        {"dog", [&] { root->AddComponent<DogAccidentScene>()->catAudioSource = sound("Cat"); }},
    };
    for (const auto& [name, build] : scenes) {
        SCOPED_TRACE(name);
        TearDown();
        SetUp();
        build();
        begin();
        frames(10);
        auto* dog = root->GetComponent<DogAccidentScene>();
        // Started by hand so that there is a sound for Complete to stop.
        if (dog) dog->catAudioSource->Play();
        root->SetActive(false);
        // Only one of the three components exists in each pass. The others come back null and are
        // skipped. The casts give the list one element type, and Complete is called by name
        // through the common base.
        for (Component* c : {static_cast<Component*>(root->GetComponent<BearAccidentScene>()),
                             static_cast<Component*>(root->GetComponent<CrocoAccidentScene>()),
                             static_cast<Component*>(dog)})
            if (c) c->callOperation("Complete");
        if (dog) {
            EXPECT_FALSE(dog->catAudioSource->isPlaying());
        }
        // Twice the 2.5 s that the bear scene takes from Complete to its panel when it is active.
        runScaled(5.0);
        EXPECT_FALSE(panel->activeSelf());
        EXPECT_EQ(interstitials(), 0);
    }
}

TEST_F(AnimalScenes, FightOpensThePanelAt15Point5AndTheLionDiesAudiblyAt16) {
    AudioSource *music = nullptr, *cry = nullptr;
    auto* s = fight(music, cry);
    // The flag is static and outlives a scene, so the new fight has to clear it itself; the check
    // after begin() proves that it does.
    TigerLionFight::secondTurn = true;  // left over from an earlier fight
    begin();
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(TigerLionFight::secondTurn);
    EXPECT_FLOAT_EQ(music->volume, 0.1f);
    EXPECT_TRUE(s->tigerSound->isPlaying());
    const auto at = untilPanel();
    ASSERT_TRUE(at);
    EXPECT_NEAR(*at, 15.5, kTick);
    EXPECT_FLOAT_EQ(music->volume, 1.0f);
    EXPECT_TRUE(s->cam3->activeSelf());
    EXPECT_FALSE(s->cam1->activeSelf());
    EXPECT_FALSE(s->tigerSound->isPlaying());
    EXPECT_FALSE(cry->isPlaying());
    // The cry is still silent when the panel opens and starts half a second later, so the scene
    // goes on working behind the open panel.
    ASSERT_TRUE(secondsUntil([&] { return cry->isPlaying(); }));
    EXPECT_NEAR(sinceStart(), 16.0, kTick);
}

// The tiger's two path events answer on either side of its TrueDont.
TEST_F(AnimalScenes, SecondTurnGatesTheTigersPathEvents) {
    AudioSource *music = nullptr, *cry = nullptr;
    // The fight is needed here because its start clears the shared flag, so the tiger begins on
    // the first side of the gate.
    fight(music, cry);
    GameObject& tiger = part("Tiger");
    Animation* clipsOf = clips(tiger);
    WaypointMover* mover = walker(tiger);
    // Set to Loop so that the change to None at the end can be seen.
    mover->loopMode = PathLoopMode::Loop;
    auto* t = tiger.AddComponent<TigerFight>();
    begin(1.0f);
    runScaled(1.0 + 1.2 + 0.5);  // past its own first strike: walking again
    ASSERT_TRUE(mover->isMoving());

    t->PlayAnimSecond("Roar");  // before TrueDont: nothing
    EXPECT_TRUE(mover->isMoving());
    EXPECT_EQ(clipsOf->currentClip(), "Walk");
    t->PlayAnimFirst("Roar");
    EXPECT_TRUE(mover->isPaused());
    EXPECT_EQ(clipsOf->currentClip(), "Roar");
    // Long enough for the pause begun by PlayAnimFirst to end and the walk to resume.
    runScaled(1.8);
    EXPECT_TRUE(mover->isMoving());

    t->TrueDont();
    EXPECT_TRUE(TigerLionFight::secondTurn);
    t->PlayAnimFirst("Attack");  // after TrueDont: nothing
    EXPECT_TRUE(mover->isMoving());
    EXPECT_EQ(clipsOf->currentClip(), "Walk");
    // After TrueDont this event does what it ignored before, and it also takes the loop off the
    // path.
    t->PlayAnimSecond("Attack Paw");
    EXPECT_TRUE(mover->isPaused());
    EXPECT_EQ(mover->loopMode, PathLoopMode::None);
    EXPECT_EQ(clipsOf->currentClip(), "Attack Paw");
}

TEST_F(AnimalScenes, LionWhoseTrueDontRanStaysPaused) {
    GameObject& lion = part("Lion");
    Animation* clipsOf = clips(lion);
    WaypointMover* mover = walker(lion);
    auto* l = lion.AddComponent<LionFight>();
    begin(1.0f);
    // The chain's steps add up to 10.8 s, and the last 0.5 s is a margin. Calling PlayAnim earlier
    // would mix its pause with the lion's own.
    runScaled(1.0 + 1.2 + 3.0 + 1.3 + 3.0 + 1.3 + 0.5);  // its own chain has ended, walking
    ASSERT_TRUE(mover->isMoving());
    l->PlayAnim("Roar");
    runScaled(2.0);
    EXPECT_TRUE(mover->isMoving());  // resumed 1.7 s later
    // From here the same PlayAnim call still pauses the walk and plays the clip, but the resume
    // after 1.7 s no longer comes; 5 s of waiting shows it.
    l->TrueDont();
    l->PlayAnim("Roar");
    runScaled(5.0);
    EXPECT_TRUE(mover->isPaused());
    EXPECT_EQ(clipsOf->currentClip(), "Roar");
}

}  // namespace scenestest
