// The typewriter text of the call messages.
#include "scenes_fixture.h"

#include "game/scenes/AutoType.h"

namespace scenestest {

namespace {

// The message object stays hidden while build() fills it in, because typing begins when it is
// shown. A test can therefore still change the words or the pause before SetActive(true).
struct AutoTypeTest : ScenesWorld {
    GameObject* message = nullptr;
    Text* text = nullptr;
    AutoType* type = nullptr;
    AudioSource* letter = nullptr;
    GameObject* ok = nullptr;

    // A hidden message object with its text, its letter sound and an OK button.
    void build(const std::string& words, bool withSound = true, bool withOk = true) {
        message = &hidden("Message");
        text = message->AddComponent<Text>();
        text->text = words;
        if (withSound) {
            letter = message->AddComponent<AudioSource>();
            // Kept from starting by itself, so a playing letter sound is the typewriter's doing.
            letter->playOnAwake = false;
            letter->clip = clip("type", 0.5f);
        }
        type = message->AddComponent<AutoType>();
        if (withOk) {
            ok = &shown("OK");
            type->okBt = ok;
        }
    }
};

}  // namespace

TEST_F(AutoTypeTest, FirstLetterAtOnceThenAtMostOnePerFrame) {
    build("HELP");
    message->SetActive(true);
    EXPECT_EQ(text->text, "H");
    EXPECT_EQ(type->message, "HELP");
    EXPECT_TRUE(letter->isPlaying());
    EXPECT_FALSE(ok->activeSelf());

    // 0.02 s at 1/60 s frames: the second letter comes after two frames, not one.
    frames(1);
    EXPECT_EQ(text->text, "H");
    frames(1);
    EXPECT_EQ(text->text, "HE");
    // The two letters left need about four frames; the rest shows that the sound stops once the
    // text is complete.
    frames(10);
    EXPECT_EQ(text->text, "HELP");
    EXPECT_FALSE(letter->isPlaying());
}

TEST_F(AutoTypeTest, ZeroPauseStillTypesOneLetterAFrame) {
    build("ABC", false, false);
    type->letterPause = 0.0f;
    message->SetActive(true);
    EXPECT_EQ(text->text, "A");
    frames(1);
    EXPECT_EQ(text->text, "AB");
    frames(1);
    EXPECT_EQ(text->text, "ABC");
}

TEST_F(AutoTypeTest, OkAfterTwoAndAHalfSecondsWhileStillTyping) {
    // At no more than one letter a frame, 2.55 s gives roughly 153 of the 200 letters, so OK
    // appears on its own timer and not at the end of the typing.
    build(std::string(200, 'x'));
    message->SetActive(true);
    runScaled(2.45);
    EXPECT_FALSE(ok->activeSelf());
    runScaled(0.1);
    EXPECT_TRUE(ok->activeSelf());
    EXPECT_LT(text->text.size(), 200u);
}

TEST_F(AutoTypeTest, EmptyTextStopsTheSoundAtOnceAndStillShowsOk) {
    build("");
    // Started by hand, since otherwise silence would prove nothing.
    letter->Play();
    message->SetActive(true);
    EXPECT_EQ(text->text, "");
    EXPECT_FALSE(letter->isPlaying());
    runScaled(2.6);
    EXPECT_TRUE(ok->activeSelf());
}

TEST_F(AutoTypeTest, ShownAgainRetypesWhatTheTextHoldsAndHiddenStops) {
    build("ONE TWO", false, false);
    message->SetActive(true);
    frames(4);
    message->SetActive(false);
    const std::string partial = text->text;
    frames(20);
    EXPECT_EQ(text->text, partial);  // hidden: no more letters

    // Each showing takes its words from the Text again, so the half-typed remainder must be
    // replaced before the object is shown.
    text->text = "NEW";
    message->SetActive(true);
    EXPECT_EQ(type->message, "NEW");
    frames(20);
    EXPECT_EQ(text->text, "NEW");
}

}  // namespace scenestest
