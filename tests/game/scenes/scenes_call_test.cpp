// The emergency calls: AttendCall1's scaled timeline from the tap to the
// instruction panel, and the other five members' differences as a table.
#include "scenes_fixture.h"

#include "game/scenes/AttendCall.h"
#include "game/scenes/CutScene1.h"
#include "game/scenes/CutScene2.h"
#include "game/scenes/CutScene3.h"
#include "game/scenes/CutScene4.h"
#include "game/scenes/CutScene5.h"
#include "game/scenes/Shooting.h"

namespace scenestest {

namespace {

// Rigs any of the six calls around the same two people, music, voice source and message objects,
// so that one set of checks can serve them all through the base pointer.
struct CallTest : ScenesWorld {
    AttendCallBase* call = nullptr;
    GameObject* doctor = nullptr;
    GameObject* police = nullptr;
    AudioSource* music = nullptr;
    AudioSource* voice = nullptr;
    GameObject* first = nullptr;
    GameObject* second = nullptr;

    // The instances are static and outlive a test. Clearing them keeps a call from finding the
    // people of an earlier test's scene.
    void SetUp() override {
        ScenesWorld::SetUp();
        CutScene1::instance.reset();
        CutScene2::instance.reset();
        CutScene3::instance.reset();
        CutScene4::instance.reset();
        CutScene5::instance.reset();
    }

    // The scene script of cut scene `member` (its own steps switched off:
    // only its people and music are read), the call and its messages.
    template <typename Scene, typename Call>
    Call& rigCutScene(bool sceneMusic) {
        Scene* scene = shown("CutScene").AddComponent<Scene>();
        scene->setEnabled(false);
        scene->DoctorMan = doctor;
        scene->PoliceMan = police;
        // Not every scene class needs to have this field. The requires test drops the assignment
        // at compile time where it is missing, so passing true for such a scene has no effect.
        if constexpr (requires { scene->gameplayMusic; })
            if (sceneMusic) scene->gameplayMusic = music;
        // The call gets no direct reference to the doctor or the police officer; it reaches them
        // through this instance, which therefore has to be set before the tap.
        Scene::instance = scene;
        return *shown("Call").AddComponent<Call>();
    }

    // The member must be 1 to 6, since another number leaves call null for the lines after the
    // switch. Member 2 gets no music at all, members 3 and 6 hold it on the call itself, and the
    // rest find it on their scene. Member 6 takes its people from Shooting instead of a cut scene.
    void rig(int member) {
        buildController(1);
        doctor = &character("Doctor");
        police = &character("Police");
        music = &source("Music");
        music->Play();
        voice = &source("Conversation");
        first = &hidden("First");
        second = &hidden("Second");
        switch (member) {
            case 1: call = &rigCutScene<CutScene1, AttendCall1>(true); break;
            case 2: call = &rigCutScene<CutScene2, AttendCall2>(false); break;
            case 3: call = &rigCutScene<CutScene3, AttendCall3>(false); static_cast<AttendCall3*>(call)->gamePlayMusic = music; break;
            case 4: call = &rigCutScene<CutScene4, AttendCall4>(true); break;
            case 5: call = &rigCutScene<CutScene5, AttendCall5>(true); break;
            case 6: {
                auto* shooting = shown("Shooting").AddComponent<Shooting>();
                shooting->doctorMan = doctor;
                shooting->policeMan = police;
                auto* c = shown("Call").AddComponent<AttendCall6>();
                c->gamePlayMusic = music;
                call = c;
                break;
            }
        }
        call->First = first;
        call->Second = second;
        call->conversationAudioSource = voice;
        call->dialogue1 = clip("dialogue1", 4.0f);
        call->dialogue2 = clip("dialogue2", 4.0f);
        if (member != 6) Time::setTimeScale(2.0f);  // the cut scenes' calls run at double speed
    }
};

}  // namespace

TEST_F(CallTest, AttendCall1TakesTwentySixScaledSecondsFromTapToPanel) {
    rig(1);
    const int i0 = interstitials(), m0 = mediumBanners();
    const double realStart = Time::unscaledTime();
    call->AttendCall();
    EXPECT_EQ(callOf(doctor), 2);
    EXPECT_EQ(callOf(police), 2);
    EXPECT_FLOAT_EQ(music->volume, 0.1f);  // at the tap

    // The script's moments are 2, 12, 22, 24 and 26 s. Each check comes 0.05 s after one, so that
    // frame rounding cannot put it on the wrong side.
    runScaled(2.05);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_FALSE(second->activeSelf());
    EXPECT_TRUE(voice->isPlaying());
    runScaled(10.0);  // 12.05
    EXPECT_TRUE(first->activeSelf());
    EXPECT_TRUE(second->activeSelf());
    runScaled(10.0);  // 22.05
    EXPECT_FALSE(first->activeSelf());
    EXPECT_FALSE(second->activeSelf());
    EXPECT_FLOAT_EQ(music->volume, 1.0f);
    EXPECT_EQ(callOf(doctor), 3);
    EXPECT_EQ(callOf(police), 2);
    runScaled(2.0);  // 24.05
    EXPECT_EQ(callOf(police), 3);
    EXPECT_TRUE(doctor->activeSelf());
    // Together with the next 0.1 s this brackets the end: closed at 25.95 s, open at 26.05 s.
    runScaled(1.9);  // 25.95
    EXPECT_FALSE(panel->activeSelf());
    runScaled(0.1);  // 26.05
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_FALSE(doctor->activeSelf());
    EXPECT_EQ(panelText->text, instructionOf(1));
    EXPECT_TRUE(voices[1]->activeSelf());
    EXPECT_EQ(interstitials() - i0, 1);  // both halves at once, no half-second between
    EXPECT_EQ(mediumBanners() - m0, 1);
    EXPECT_EQ(Time::timeScale(), 2.0f);
    // 26 scaled seconds at a time scale of 2 pass in 13 real ones.
    EXPECT_NEAR(Time::unscaledTime() - realStart, 13.0, 0.05);  // half in real time
}

TEST_F(CallTest, MembersDifferAsTheirTableSays) {
    struct Case {
        int member;
        bool voices;
        bool music;          // ducked at all
        bool downAtTap;      // ducked from the tap (else from First on)
        float firstAlone;    // seconds First shows before Second
        float total;         // tap to panel
    };
    // Member 1 is missing because the test above follows its timeline in full.
    const Case cases[] = {
        {2, false, false, false, 10.0f, 26.0f},
        {3, true, true, true, 13.0f, 30.0f},
        {4, true, true, false, 10.0f, 27.0f},
        {5, true, true, true, 10.0f, 27.0f},
        {6, true, true, true, 10.0f, 27.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("AttendCall" + std::to_string(c.member));
        restartGame();
        // Entries from the previous pass are dropped before rig builds the next controller.
        voices.clear();
        rig(c.member);
        call->AttendCall();
        EXPECT_EQ(callOf(doctor), 2);
        EXPECT_EQ(callOf(police), 2);
        runScaled(1.0);
        // One second after the tap, before First shows at 2 s, is where ducking at the tap and
        // ducking with First can be told apart.
        EXPECT_FLOAT_EQ(music->volume, c.downAtTap ? 0.1f : 1.0f);
        runScaled(1.05);  // 2.05: First
        EXPECT_TRUE(first->activeSelf());
        EXPECT_FLOAT_EQ(music->volume, c.music ? 0.1f : 1.0f);
        EXPECT_EQ(voice->isPlaying(), c.voices);
        // With 10 s alone, First shows at 2 s and Second at 12 s: this stops at 11.95 s and the
        // next step at 12.05 s.
        runScaled(c.firstAlone - 0.1);
        EXPECT_FALSE(second->activeSelf());
        runScaled(0.1);
        EXPECT_TRUE(second->activeSelf());
        // For member 2 this is 26 - 2.05 - 10 - 0.1 = 13.85 s, which leads from 12.05 to 25.9 s,
        // just before the panel.
        runScaled(c.total - 2.05 - c.firstAlone - 0.1);
        EXPECT_FALSE(panel->activeSelf());
        EXPECT_TRUE(doctor->activeSelf());
        runScaled(0.1);
        EXPECT_TRUE(panel->activeSelf());
        EXPECT_FALSE(doctor->activeSelf());
        EXPECT_EQ(callOf(police), 3);
        EXPECT_FLOAT_EQ(music->volume, 1.0f);
    }
}

TEST_F(CallTest, ASecondTapStartsASecondSequence) {
    rig(1);
    call->AttendCall();
    runScaled(5.0);
    call->AttendCall();
    // Read after both taps, so that only the endings are counted.
    const int i0 = interstitials();
    // 5 + 21.05 passes the first call's end at 26 s. The second, tapped at 5 s, ends at 31 s and
    // shows its own interstitial although the panel is already open.
    runScaled(21.05);  // the first call's end
    EXPECT_EQ(interstitials() - i0, 1);
    EXPECT_TRUE(panel->activeSelf());
    runScaled(5.0);
    EXPECT_EQ(interstitials() - i0, 2);
}

TEST_F(CallTest, HidingTheCallEndsItWhereItIsAndAttendCall6AlsoWhenDisabled) {
    rig(1);
    call->AttendCall();
    // Past First at 2 s, so the call is stopped with a message showing and the music down.
    runScaled(3.0);
    call->gameObject().SetActive(false);
    runScaled(30.0);
    EXPECT_TRUE(first->activeSelf());      // no clean-up
    EXPECT_FLOAT_EQ(music->volume, 0.1f);  // the music stays down
    EXPECT_FALSE(panel->activeSelf());

    restartGame();
    voices.clear();
    rig(6);
    call->AttendCall();
    runScaled(3.0);
    // Here only the component is disabled and its object stays active, yet the sequence must still
    // stop.
    call->setEnabled(false);
    runScaled(30.0);
    EXPECT_FALSE(panel->activeSelf());
}

}  // namespace scenestest
