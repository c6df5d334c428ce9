// Audio clips: synthesized recipes, WAV files, the clip library and clip
// names in scene files.
#include "engine/audio/AudioClips.h"
#include "engine/audio/ClipCache.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipSynth.h"
#include "engine/audio/WavFile.h"
#include "engine/io/ContentPaths.h"
#include "engine/platform/Log.h"
#include "engine/reflect/TypeInfo.h"
#include "../../support/scoped_content_root.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>

using namespace engine;
using nlohmann::json;

namespace {

// Upward zero crossings per second.
double crossingRate(const AudioClip& c) {
    int n = 0;
    // Counts a step from below zero to zero or above, so a clip that starts at 0 and rises does
    // not count its first sample. Neighbouring samples are compared directly, which gives a pitch
    // only for mono clips, as interleaved channels would be mixed up.
    for (std::size_t i = 1; i < c.samples.size(); ++i)
        if (c.samples[i - 1] < 0.0f && c.samples[i] >= 0.0f) ++n;
    return n / c.length();
}

AudioClip synth(const char* recipe) {
    std::string error;
    auto clip = synthesizeClip(json::parse(recipe), "test", error);
    // A fatal assert cannot be used in a function that returns a value, so a failure is recorded
    // with the synthesizer's message and an empty clip is handed back.
    EXPECT_TRUE(clip.has_value()) << error;
    return clip ? *clip : AudioClip{};
}

}  // namespace

TEST(AudioSynth, ToneHasItsLengthAndFrequencyForEveryWave) {
    for (const char* wave : {"sine", "square", "triangle", "saw"}) {
        // The string built here is a temporary that lives until the whole call has finished, so
        // the pointer from c_str() stays valid while synth reads it.
        const AudioClip c = synth((std::string(R"({"type": "tone", "freq": 440, "duration": 0.5, "wave": ")") + wave +
                                   R"(", "volume": 0.8})")
                                      .c_str());
        EXPECT_EQ(c.sampleRate, 44100);
        EXPECT_EQ(c.channels, 1);
        EXPECT_EQ(c.frames(), 22050) << wave;
        // Half a second holds 220 cycles, and one crossing lost at an edge shifts the rate by 2,
        // so the tolerance allows for two.
        EXPECT_NEAR(crossingRate(c), 440.0, 4.0) << wave;
        float peak = 0;
        for (float s : c.samples) peak = std::max(peak, std::abs(s));
        EXPECT_NEAR(peak, 0.8f, 0.01f) << wave << ": the volume is the peak";
    }
}

TEST(AudioSynth, RecipesHaveTheirLengthsAndPitches) {
    // A music pattern of 6 steps of half a beat at 120 bpm, twice: 3 s.
    const AudioClip music = synth(R"({"type": "music", "tempo": 120, "step": 0.5, "repeat": 2,
                                      "voices": [{"notes": "A4 - A4:2 - A5"}, {"wave": "sine", "notes": "A2:3"}]})");
    // The first voice has 1 + 1 + 2 + 1 + 1 = 6 steps, since a rest counts as one and \":2\" as
    // two. A step lasts 0.25 s, so a pass takes 1.5 s. The second voice has only 3 steps and must
    // not shorten the pattern.
    EXPECT_NEAR(music.length(), 3.0f, 1e-3f);
    EXPECT_NEAR(noteFrequency("A4"), 440.0, 1e-9);
    // C4 lies nine semitones below A4, so 440 * 2^(-9/12) gives 261.626. F#3 lies fifteen below,
    // which gives 184.997.
    EXPECT_NEAR(noteFrequency("C4"), 261.626, 1e-3);
    EXPECT_NEAR(noteFrequency("F#3"), 184.997, 1e-3);
    // A name that is not a note gives a negative frequency, which no real note can have.
    EXPECT_LT(noteFrequency("H2"), 0);

    const AudioClip siren = synth(R"({"type": "siren", "style": "twoTone", "low": 500, "high": 1000,
                                      "period": 1, "duration": 2, "wave": "sine"})");
    EXPECT_NEAR(siren.length(), 2.0f, 1e-4f);
    // Two seconds hold two whole periods, so both tones get equal time and the average is (500 +
    // 1000) / 2 = 750.
    EXPECT_NEAR(crossingRate(siren), 750.0, 8.0) << "half the time low, half high";

    const AudioClip sweep = synth(R"({"type": "sweep", "from": 200, "to": 600, "duration": 1})");
    // A sweep that rises evenly from 200 to 600 averages 400 crossings per second.
    EXPECT_NEAR(crossingRate(sweep), 400.0, 4.0);

    const AudioClip noise = synth(R"({"type": "noise", "duration": 0.25, "seed": 3})");
    EXPECT_EQ(noise.frames(), 11025);
    EXPECT_EQ(noise.samples, synth(R"({"type": "noise", "duration": 0.25, "seed": 3})").samples)
        << "the same seed, the same noise";
    // With no duration in the recipe, a click falls back to 0.03 s.
    EXPECT_NEAR(synth(R"({"type": "click"})").length(), 0.03f, 1e-4f);
}

TEST(AudioSynth, AFaultyRecipeSaysWhatIsWrong) {
    struct Case {
        const char* recipe;
        const char* fault;
    };
    // Each recipe carries one fault, and misspelled keys are refused instead of ignored. Messages
    // count notes from 1 but voices from 0, so \"X9\" is note 2 while the only voice is voice 0.
    const Case cases[] = {
        {R"({"freq": 440})", "needs a \"type\""},
        {R"({"type": "beep"})", "unknown type \"beep\""},
        {R"({"type": "tone", "duration": 1})", "needs \"freq\""},
        {R"({"type": "tone", "freq": 440, "duration": 1, "wave": "sqare"})", "\"wave\" must be one of"},
        {R"({"type": "tone", "freq": 440, "duration": -1})", "\"duration\" is -1, outside"},
        {R"({"type": "tone", "freq": 440, "duration": 1, "lenght": 2})", "unknown key \"lenght\""},
        {R"({"type": "tone", "freq": 440, "duration": 1, "volume": 3})", "\"volume\" must be a number from 0 to 1"},
        {R"({"type": "music", "notes": "C4 X9"})", "note 2 \"X9\" is not a note"},
        {R"({"type": "music", "voices": [{"notes": "C4", "wav": "saw"}]})", "voice 0: unknown key \"wav\""},
        {R"({"type": "siren", "style": "yelp", "low": 1, "high": 2})", "\"style\" must be twoTone or wail"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(synthesizeClip(json::parse(c.recipe), "x", error).has_value()) << c.recipe;
        EXPECT_NE(error.find(c.fault), std::string::npos) << c.recipe << " gave: " << error;
    }
}

TEST(AudioWav, ARoundTripKeepsTheSamplesOfMonoAndStereo) {
    TestTempDir dir;
    for (int channels : {1, 2}) {
        AudioClip clip;
        clip.sampleRate = 22050;
        clip.channels = channels;
        // The count is scaled by the channels, so mono and stereo both get 1000 whole frames.
        for (int i = 0; i < 1000 * channels; ++i) clip.samples.push_back(std::sin(i * 0.05f) * 0.9f);
        // Puts the lowest value of the sample range through the conversion, which the sine at 0.9
        // never reaches.
        clip.samples[0] = -1.0f;
        const auto file = dir.path() / ("round" + std::to_string(channels) + ".wav");
        writeWav(file, clip);
        const AudioClip back = readWav(file);
        EXPECT_EQ(back.sampleRate, 22050);
        EXPECT_EQ(back.channels, channels);
        ASSERT_EQ(back.samples.size(), clip.samples.size());
        // Samples are stored as 16-bit integers, so they come back rounded. The tolerance of
        // 1/16000 is about two steps of 1/32768.
        for (std::size_t i = 0; i < clip.samples.size(); ++i)
            ASSERT_NEAR(back.samples[i], clip.samples[i], 1.0f / 16000) << i;
        // The clip given to writeWav had no name set, so the name read back comes from the file
        // name without its extension.
        EXPECT_EQ(back.name, "round" + std::to_string(channels));
    }
}

TEST(AudioWav, ABrokenFileIsAClearError) {
    AudioClip good;
    // Four mono samples of 2 bytes make the 8 data bytes that the truncation case below expects.
    good.samples = {0.1f, -0.2f, 0.3f, 0.4f};
    const std::vector<std::uint8_t> wav = encodeWav(good);
    // Returns a copy of the good file with the bytes at one offset overwritten, so the cases
    // cannot affect one another. The patch must fit inside the file, as nothing here extends it.
    auto with = [&](std::size_t at, std::vector<std::uint8_t> bytes) {
        auto w = wav;
        std::copy(bytes.begin(), bytes.end(), w.begin() + static_cast<std::ptrdiff_t>(at));
        return w;
    };
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* fault;
    };
    // The offsets follow the plain 44-byte WAV header, in little-endian order: encoding at 20,
    // channel count at 22, bits per sample at 34 and data size at 40. Keeping only 36 bytes ends
    // the file right before the data chunk, and dropping the last 3 leaves 5 of its 8 data bytes.
    const std::vector<Case> cases = {
        {"empty", {}, "not a WAV file"},
        {"text", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!'}, "not a WAV file"},
        {"cut short", std::vector<std::uint8_t>(wav.begin(), wav.end() - 3), "truncated: the data chunk says 8 bytes but only 5 follow"},
        {"8-bit", with(34, {8, 0}), "8-bit (only 16-bit PCM is read)"},
        {"float", with(20, {3, 0}), "unsupported encoding 3"},
        {"three channels", with(22, {3, 0}), "unsupported channel count 3"},
        {"no data", std::vector<std::uint8_t>(wav.begin(), wav.begin() + 36), "no data chunk"},
        {"odd data", with(40, {7, 0, 0, 0}), "holds 7 bytes, not a whole number of 2-byte frames"},
    };
    for (const auto& c : cases) {
        try {
            decodeWav(c.bytes, "voice/call.wav");
            ADD_FAILURE() << c.what << " was read";
        } catch (const AudioFileError& e) {
            const std::string msg = e.what();
            // rfind with position 0 can match only at the very start, so this checks that the
            // message opens with the name passed to decodeWav.
            EXPECT_EQ(msg.rfind("voice/call.wav: ", 0), 0u) << msg;
            EXPECT_NE(msg.find(c.fault), std::string::npos) << c.what << " gave: " << msg;
        }
    }
    TestTempDir dir;
    // A file that cannot be opened raises the same exception type as a malformed one, so callers
    // need one handler.
    EXPECT_THROW(readWav(dir.path() / "nothing.wav"), AudioFileError);
}

TEST(AudioLibrary, ClipsComeFromRecipesFilesAndCodeAndAreMadeOnce) {
    ScopedContentRoot content;
    AudioClip recorded;
    recorded.samples = std::vector<float>(4410, 0.25f);
    TestTempDir scratch;
    writeWav(scratch.path() / "x.wav", recorded);
    // copy_file does not create folders, so the target folder must exist first.
    std::filesystem::create_directories(content.path() / "audio" / "voice");
    std::filesystem::copy_file(scratch.path() / "x.wav", content.path() / "audio" / "voice" / "call.wav");
    std::filesystem::copy_file(scratch.path() / "x.wav", content.path() / "audio" / "Knock.wav");
    content.write("audio/voice/broken.wav", "RIFF....WAVEjunk");
    content.write("audio/clips.json", R"({
        // a comment is fine
        "Beep": {"type": "tone", "freq": 1000, "duration": 0.1},
        "Call": {"file": "voice/call.wav"},
        "Broken": {"file": "voice/broken.wav"},
        "Bad": {"type": "tone", "freq": 0, "duration": 1}
    })");
    Log::clear();

    const AudioClipRef beep = AudioClips::get("Beep");
    ASSERT_TRUE(beep);
    EXPECT_EQ(beep->name, "Beep");
    EXPECT_EQ(AudioClips::get("Beep").get(), beep.get()) << "a clip is made once and shared";
    ASSERT_TRUE(AudioClips::get("Call"));
    EXPECT_EQ(AudioClips::get("Call")->frames(), 4410);
    // The clip bears its table name, not \"call\", the name it would take from its file.
    EXPECT_EQ(AudioClips::get("Call")->name, "Call");
    ASSERT_TRUE(AudioClips::get("Knock")) << "a WAV file of the clip's name needs no table entry";

    EXPECT_FALSE(AudioClips::get("Broken"));
    // The repeated lookups of Broken and Nope must fail again without adding a second log line,
    // which the counts below check.
    EXPECT_FALSE(AudioClips::get("Broken"));
    EXPECT_FALSE(AudioClips::get("Bad"));
    EXPECT_FALSE(AudioClips::get("Nope"));
    EXPECT_FALSE(AudioClips::get("Nope"));
    int brokenLines = 0, nopeLines = 0;
    for (const auto& l : Log::lines()) {
        // Both texts must be on the same line for it to count, so the message has to name the clip
        // as well as the file at fault.
        brokenLines += l.find("audio clip \"Broken\": ") != std::string::npos && l.find("broken.wav") != std::string::npos;
        nopeLines += l.find("no audio clip \"Nope\"") != std::string::npos;
    }
    EXPECT_EQ(brokenLines, 1);
    EXPECT_EQ(nopeLines, 1);
    EXPECT_TRUE(Log::contains("audio/clips.json: clip \"Bad\": \"freq\" is 0, outside"));

    AudioClip made;
    made.name = "Made";
    made.samples = {0.5f};
    // A clip made in code is found under its own name field, with no table entry or file behind
    // it.
    AudioClips::add(made);
    EXPECT_EQ(AudioClips::get("Made")->samples.size(), 1u);

    // Scene files name clips; an unknown name is a load fault.
    const FieldInfo* field = typeInfoOf<AudioSource>().findField("clip");
    ASSERT_NE(field, nullptr);
    AudioSource source;
    SimpleLoadContext ctx;
    EXPECT_TRUE(field->load(static_cast<Component*>(&source), json("Beep"), ctx));
    // Loading by name yields the very clip the library already holds, and reading the field gives
    // the name back, not the samples.
    EXPECT_EQ(source.clip.get(), beep.get());
    EXPECT_EQ(field->read(static_cast<Component*>(&source)), json("Beep"));
    EXPECT_FALSE(field->load(static_cast<Component*>(&source), json("Bepe"), ctx));
    // The failed load reports through its return value and also leaves one message in the context.
    ASSERT_EQ(ctx.errors.size(), 1u);
    EXPECT_NE(ctx.errors[0].find("no audio clip \"Bepe\""), std::string::npos) << ctx.errors[0];
}

TEST(AudioLibrary, EveryShippedClipIsMadeWithoutAFault) {
    // Other tests point the content root at temporary folders, while this one needs the regular
    // content.
    ContentPaths::resetRoot();
    const auto names = AudioClips::tableNames();
    EXPECT_GE(names.size(), 10u);
    for (const auto& name : names) {
        std::string error;
        const AudioClipRef clip = AudioClips::find(name, error);
        ASSERT_TRUE(clip) << error;
        EXPECT_GT(clip->length(), 0.0f) << name;
        // Lazy clips only promise a length so far, so the recipe is synthesized here and compared
        // with it. The others already hold their samples, which are checked for range.
        if (clip->lazy()) {
            // The recipe's promised length is what it makes.
            std::string why;
            // The last argument makes the parser skip comments, which the clip table may contain.
            // The one before it keeps exceptions on for malformed JSON.
            const auto made = synthesizeClip(json::parse(std::ifstream(ContentPaths::root() / "audio" / "clips.json"),
                                                         nullptr, true, true)[name],
                                             name, why);
            ASSERT_TRUE(made) << why;
            EXPECT_EQ(made->frames(), clip->frames()) << name;
        } else {
            for (float s : clip->samples) ASSERT_LE(std::abs(s), 1.0f) << name;
        }
    }
}

TEST(AudioLibrary, RecipesAreMadeTheFirstTimeTheyAreHeardAndKeptOnDisk) {
    ScopedContentRoot content;
    content.write("audio/clips.json", R"({
        "Beep": {"type": "tone", "freq": 1000, "duration": 0.1},
        "Tune": {"type": "music", "tempo": 240, "voices": [{"notes": "C4 E4 - G4:2"}]}
    })");
    TestTempDir data;
    // The folder is set and the library emptied before the first lookup, so no clip made earlier
    // can hide whether this one is made and stored.
    ClipCache::setDataDir(data.path());
    AudioClips::clearCache();
    Log::clear();

    const AudioClipRef beep = AudioClips::get("Beep");
    ASSERT_TRUE(beep);
    ASSERT_TRUE(beep->lazy());
    EXPECT_FALSE(beep->made()) << "looking a clip up makes nothing";
    // 0.1 s at 44100 samples per second is 4410 frames, known before any sample exists.
    EXPECT_EQ(beep->frames(), 4410) << "its length is known from the recipe";
    std::string why;
    const auto direct = synthesizeClip(json{{"type", "tone"}, {"freq", 1000}, {"duration", 0.1}}, "Beep", why);
    ASSERT_TRUE(direct);
    // Asking for the samples is what makes the clip, so made() turns true only after this call.
    ASSERT_EQ(beep->pcm16().size(), direct->samples.size());
    EXPECT_TRUE(beep->made());
    for (std::size_t i = 0; i < direct->samples.size(); ++i)
        ASSERT_NEAR(beep->sample(i), direct->samples[i], 1.0f / 16000) << i;
    // Lists the folder afresh on each call, so the same helper shows its state before and after a
    // change.
    const auto files = [&] {
        std::vector<std::filesystem::path> out;
        for (const auto& e : std::filesystem::directory_iterator(ClipCache::folder())) out.push_back(e.path());
        return out;
    };
    ASSERT_EQ(files().size(), 1u) << "the made clip is kept";
    EXPECT_EQ(files()[0].extension(), ".wav");

    // A later start reads it back instead of making it again; a damaged file is made again.
    AudioClips::clearCache();
    const AudioClipRef again = AudioClips::get("Beep");
    // The first clip is still held through beep, so its address cannot have been reused and a
    // different pointer really means a new object.
    ASSERT_NE(again.get(), beep.get());
    EXPECT_EQ(again->pcm16(), beep->pcm16());
    // The temporary stream closes at the end of the statement, so the four bytes are on disk
    // before the next lookup. The cached samples are dropped after that to force a read of the
    // damaged file.
    std::ofstream(files()[0], std::ios::binary | std::ios::trunc) << "RIFF";
    AudioClips::clearCache();
    const AudioClipRef remade = AudioClips::get("Beep");
    EXPECT_EQ(remade->pcm16(), beep->pcm16());
    EXPECT_TRUE(Log::contains("clip cache:"));
    // 4410 samples of 2 bytes are 8820 bytes, and the header comes on top, so only a complete file
    // passes.
    EXPECT_GT(std::filesystem::file_size(files()[0]), 4410u * 2) << "and kept again";

    // Another recipe is another file; a broken recipe is still refused at once.
    EXPECT_GT(AudioClips::get("Tune")->frames(), 0);
    (void)AudioClips::get("Tune")->pcm16();
    // One file each for Beep and Tune, which also shows that the remade Beep replaced its damaged
    // file instead of adding another.
    EXPECT_EQ(files().size(), 2u);
    // The data folder is shared by the whole process and this one is deleted when the test ends,
    // so later tests must not find it still set.
    ClipCache::setDataDir({});
    AudioClips::clearCache();
}
