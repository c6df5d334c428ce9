// Audio sources through the mixer: looping, one-shots, ends, the global
// pause and volume, and playback that follows real frame time.
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

// At 44100 samples a second one step is 44100 / 60 = 735 frames, a whole number, so frame counts
// below can be compared exactly.
constexpr double kDt = 1.0 / 60.0;

// A constant level makes the mixed output easy to read: sample = level × gains.
AudioClipRef level(const std::string& name, float value, float seconds, int channels = 1) {
    AudioClip c;
    c.name = name;
    c.channels = channels;
    // The length is cut to whole frames before it is multiplied by the channels, so a stereo clip
    // holds complete left and right pairs: 0.25 s is 11025 frames in mono.
    c.samples.assign(static_cast<std::size_t>(seconds * 44100) * channels, value);
    // The right samples get the opposite sign, so that swapping the sides or mixing them together
    // would show in the output.
    if (channels == 2)
        for (std::size_t i = 1; i < c.samples.size(); i += 2) c.samples[i] = -value;
    // The clip goes into the shared registry under its name, which is how a later
    // PlayOneShot("click-0.1") finds it without a reference.
    return AudioClips::add(std::move(c));
}

// Pause and volume of the listener are static and outlive the test's World, so they are reset on
// both sides: one test's pause would otherwise silence the next.
struct MixerTest : ::testing::Test {
    World world;
    void SetUp() override { AudioListener::reset(); }
    void TearDown() override { AudioListener::reset(); }
    // The object is switched off while the source is set up. Activation then sees the final clip
    // and playOnAwake; on an active object the creation calls would run before either was set.
    AudioSource& source(const std::string& name, AudioClipRef clip, bool playOnAwake = false) {
        GameObject& go = world.createObject(name);
        go.SetActive(false);
        auto* s = go.AddComponent<AudioSource>();
        s->clip = std::move(clip);
        s->playOnAwake = playOnAwake;
        go.SetActive(true);
        return *s;
    }
    // Asks the mixer again on each call, because a test may swap the output. The cast is to a
    // reference, so it throws std::bad_cast while another kind of output is installed.
    NullAudioOutput& out() { return dynamic_cast<NullAudioOutput&>(world.system<AudioMixer>().output()); }
};

}  // namespace

TEST_F(MixerTest, ALoopedSourceKeepsPlayingAndTheOutputGetsAFramesWorthOfSoundEachFrame) {
    AudioSource& music = source("music", level("loop-0.5", 0.5f, 0.25f), true);
    music.loop = true;
    EXPECT_TRUE(music.isPlaying()) << "play on awake starts it when it is switched on";
    world.runFrames(60, kDt);
    // 60 steps of 735 frames.
    EXPECT_EQ(out().framesSubmitted(), 44100);
    // The block is interleaved stereo, two samples for each of the 735 frames, even though the
    // clip is mono.
    EXPECT_EQ(out().lastBlock().size(), 2u * 735);
    EXPECT_TRUE(music.isPlaying());
    EXPECT_FLOAT_EQ(out().lastBlock()[0], 0.5f);
    EXPECT_FLOAT_EQ(out().lastBlock()[1], 0.5f) << "mono goes to both sides";
    EXPECT_NEAR(music.time(), 0.0f, 1e-3f) << "one second is four laps of a quarter-second loop";

    Time::setTimeScale(0.0f);
    // Six frames are 0.1 s of real time, or 6 × 735 = 4410 more output frames, although game time
    // stands still.
    world.runFrames(6, kDt);
    EXPECT_NEAR(music.time(), 0.1f, 1e-3f) << "sound follows real time, not game time";
    EXPECT_EQ(out().framesSubmitted(), 44100 + 4410);
}

TEST_F(MixerTest, AClipThatDoesNotLoopEndsAndPlayRestartsItFromTheStart) {
    AudioSource& siren = source("siren", level("once-0.3", 0.3f, 0.5f));
    siren.Play();
    // The 0.5 s clip lasts 30 steps, so 15 steps stop halfway.
    world.runFrames(15, kDt);
    EXPECT_NEAR(siren.time(), 0.25f, 1e-3f);
    siren.Play();
    EXPECT_EQ(siren.time(), 0.0f) << "Play starts over";
    // Counted from the restart, 29 steps reach 0.483 s and the clip is still running. Two more
    // pass 0.5 s, and the last of those blocks has nothing left to play.
    world.runFrames(29, kDt);
    EXPECT_TRUE(siren.isPlaying());
    world.runFrames(2, kDt);
    EXPECT_FALSE(siren.isPlaying());
    EXPECT_EQ(siren.time(), 0.0f);
    EXPECT_FLOAT_EQ(out().lastPeak(), 0.0f);

    siren.Play();
    // The seek has to follow Play, which sets the position back to zero. From 0.4 s, three steps
    // lead to 0.45 s.
    siren.setTime(0.4f);
    world.runFrames(3, kDt);
    EXPECT_NEAR(siren.time(), 0.45f, 1e-3f);
    siren.pitch = 2.0f;
    world.runFrames(2, kDt);
    EXPECT_FALSE(siren.isPlaying()) << "double pitch runs the last 0.05 s out in 0.025 s";
}

TEST_F(MixerTest, AOneShotPlaysOverTheClipAndEnds) {
    AudioSource& sfx = source("sfx", level("bed-0.2", 0.2f, 1.0f));
    sfx.loop = true;
    sfx.Play();
    // 0.05 s is 2205 frames, exactly three steps. After one step and three more, the fourth block
    // holds the looped bed alone.
    const AudioClipRef click = level("click-0.1", 0.1f, 0.05f);
    // The second argument scales the one-shot: 0.1 × 2.0 gives 0.2, the next call adds 0.1 × 1.0,
    // and with the bed at 0.2 the sum is 0.5.
    sfx.PlayOneShot(click, 2.0f);
    sfx.PlayOneShot(click, 1.0f);
    world.step(kDt);
    EXPECT_NEAR(out().lastBlock()[0], 0.2f + 0.2f + 0.1f, 1e-6f) << "one-shots overlap the clip and each other";
    world.runFrames(3, kDt);
    EXPECT_NEAR(out().lastBlock()[0], 0.2f, 1e-6f) << "the one-shots have ended";
    EXPECT_TRUE(sfx.isPlaying());

    // With the looped clip stopped, isPlaying depends on the one-shots alone.
    sfx.Stop();
    sfx.PlayOneShot("click-0.1");
    EXPECT_TRUE(sfx.isPlaying()) << "a one-shot alone counts as playing";
    world.runFrames(4, kDt);
    EXPECT_FALSE(sfx.isPlaying());
    // An unknown name starts nothing and leaves the source silent.
    sfx.PlayOneShot("no-such-clip");
    EXPECT_FALSE(sfx.isPlaying());
}

TEST_F(MixerTest, TheGlobalPauseStopsTheOutputAndEverySourceWhereTheyAre) {
    AudioSource& voice = source("voice", level("voice-0.4", 0.4f, 2.0f));
    voice.Play();
    world.runFrames(30, kDt);
    // Both values are taken before the pause and compared exactly afterwards, since a paused
    // listener must not move them at all.
    const auto frames = out().framesSubmitted();
    const float at = voice.time();

    AudioListener::setPause(true);
    world.runFrames(30, kDt);
    EXPECT_EQ(out().framesSubmitted(), frames) << "a paused listener takes no frames";
    EXPECT_EQ(voice.time(), at);

    AudioListener::setPause(false);
    world.runFrames(30, kDt);
    // Only the 30 steps after the pause count: 30 × 735 = 22050.
    EXPECT_EQ(out().framesSubmitted(), frames + 22050);
    EXPECT_NEAR(voice.time(), at + 0.5f, 1e-3f) << "it goes on from where it was";
}

TEST_F(MixerTest, VolumesMuteAndTheSourcesOwnPauseScaleAndHoldTheSound) {
    AudioSource& a = source("a", level("st-0.5", 0.5f, 2.0f, 2));
    a.loop = true;
    a.Play();
    a.volume = 0.5f;
    AudioListener::setVolume(0.5f);
    world.step(kDt);
    // Clip level, source volume and listener volume multiply: 0.5 × 0.5 × 0.5 = 0.125.
    EXPECT_FLOAT_EQ(out().lastBlock()[0], 0.125f);
    EXPECT_FLOAT_EQ(out().lastBlock()[1], -0.125f) << "stereo keeps its sides";

    a.mute = true;
    const float before = a.time();
    world.step(kDt);
    EXPECT_FLOAT_EQ(out().lastPeak(), 0.0f);
    EXPECT_GT(a.time(), before) << "a muted source plays on silently";

    a.mute = false;
    a.Pause();
    // A paused source reports that it is not playing but keeps its position, unlike a stopped or
    // ended one.
    EXPECT_FALSE(a.isPlaying());
    const float paused = a.time();
    world.runFrames(5, kDt);
    EXPECT_EQ(a.time(), paused);
    a.UnPause();
    EXPECT_TRUE(a.isPlaying());

    // Switching the object off stops it; on again, play on awake starts it.
    a.gameObject().SetActive(false);
    EXPECT_FALSE(a.isPlaying());
    a.Play();
    EXPECT_FALSE(a.isPlaying()) << "a switched-off source cannot play";
    // Set long after creation, the flag still counts, because it is looked at again when the
    // object is switched on. The clip then starts from zero, not from the old position.
    a.playOnAwake = true;
    a.gameObject().SetActive(true);
    EXPECT_TRUE(a.isPlaying());
    EXPECT_EQ(a.time(), 0.0f);
    EXPECT_EQ(world.system<AudioMixer>().sourceCount(), 1);
    world.destroyImmediate(a.gameObject());
    // The mixer's count is read after a further step has run.
    world.step(kDt);
    EXPECT_EQ(world.system<AudioMixer>().sourceCount(), 0);
}

TEST_F(MixerTest, WithoutASoundDeviceSourcesMoveOnAndNothingIsMade) {
    world.system<AudioMixer>().setOutput(std::make_shared<NoAudioOutput>());
    AudioClip lazy;
    lazy.name = "lazy-half-second";
    // The declared length, 22050 frames or 0.5 s, lets the sources keep time without any samples
    // existing.
    lazy.lazyFrames = 22050;
    int made = 0;
    // The counter is captured by reference, so the clip may be made only while this test body
    // runs.
    lazy.make16 = [&made] {
        ++made;
        return std::vector<std::int16_t>(22050, 1000);
    };
    const AudioClipRef clip = AudioClips::add(std::move(lazy));
    AudioSource& once = source("once", clip);
    AudioSource& looped = source("looped", clip);
    looped.loop = true;
    once.Play();
    looped.Play();
    world.runFrames(15, kDt);
    EXPECT_TRUE(once.isPlaying());
    EXPECT_NEAR(once.time(), 0.25f, 1e-3f);
    // 31 steps are 0.517 s: past the end for the one source, 0.017 s into the second lap for the
    // other.
    world.runFrames(16, kDt);
    EXPECT_FALSE(once.isPlaying()) << "a clip ends when its time has passed, heard or not";
    EXPECT_TRUE(looped.isPlaying());
    EXPECT_NEAR(looped.time(), 31.0f / 60.0f - 0.5f, 1e-3f);
    EXPECT_EQ(made, 0) << "no samples are made for nobody";

    // With a device the same clip is made once, on first hearing.
    world.system<AudioMixer>().setOutput(nullptr);
    // Handing over a null output brings back the NullAudioOutput that out() expects.
    world.runFrames(2, kDt);
    EXPECT_EQ(made, 1);
    // The looped source alone is heard, as the other has ended. 16-bit samples are divided by
    // 32768, so 1000 becomes about 0.0305.
    EXPECT_NEAR(out().lastBlock()[0], 1000.0f / 32768.0f, 1e-6f);
}
