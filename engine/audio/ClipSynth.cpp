/*
 * Turns a JSON recipe into a mono clip. synthesizeClip picks a maker by type; the maker reads its
 * numbers through Recipe, gets its buffer from blank, fills it and fades the ends, and the volume
 * is applied last. Bad input is thrown as RecipeError anywhere below and becomes the error text in
 * synthesizeClip. checkClipRecipe runs the same path with blank handing out empty buffers, so
 * checking and making accept the same recipes. Nothing here is random: a recipe gives the same
 * samples each time.
 */
#include "engine/audio/ClipSynth.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cctype>
#include <cstdint>
#include <limits>
#include <numbers>
#include <set>
#include <sstream>

namespace engine {

using nlohmann::json;

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kMaxSeconds = 120.0;

enum class Wave { Sine, Square, Triangle, Saw };

// The phase counts cycles, not radians, and just its fraction matters. The triangle passes 0, 1,
// 0, -1 at phases 0, 0.25, 0.5 and 0.75; the saw climbs to 1 and drops to -1 at 0.5. All but the
// square start at zero.
double waveAt(Wave w, double phase) {
    phase -= std::floor(phase);
    switch (w) {
        case Wave::Sine: return std::sin(kTwoPi * phase);
        case Wave::Square: return phase < 0.5 ? 1.0 : -1.0;
        case Wave::Triangle: return phase < 0.25 ? 4.0 * phase : phase < 0.75 ? 2.0 - 4.0 * phase : 4.0 * phase - 4.0;
        case Wave::Saw: return phase < 0.5 ? 2.0 * phase : 2.0 * phase - 2.0;
    }
    return 0.0;
}

// Thrown by the readers and makers, and caught in synthesizeClip, which hands its text to the
// caller.
struct RecipeError {
    std::string what;
};

// Reads the keys of one recipe, refusing any it does not know.
class Recipe {
public:
    // Keeps a reference to the JSON, which must outlive this object. "type" and "volume" are
    // allowed for every recipe because synthesizeClip reads them itself. An unknown key is
    // refused, so a misspelt one does not quietly fall back to a default.
    Recipe(const json& j, std::set<std::string> allowed) : j_(j) {
        allowed.insert({"type", "volume"});
        for (auto it = j.begin(); it != j.end(); ++it)
            if (!allowed.count(it.key())) {
                std::string known;
                for (const auto& a : allowed) known += (known.empty() ? "" : ", ") + a;
                throw RecipeError{"unknown key \"" + it.key() + "\" (known: " + known + ")"};
            }
    }
    // A fallback of NaN marks the key as required. Both limits are inclusive, and they apply to
    // given values; the fallback is returned as it is.
    double number(const char* key, double fallback, double lo, double hi) const {
        if (!j_.contains(key)) {
            if (std::isnan(fallback)) throw RecipeError{std::string("needs \"") + key + "\""};
            return fallback;
        }
        const json& v = j_[key];
        if (!v.is_number() || !std::isfinite(v.get<double>()))
            throw RecipeError{std::string("\"") + key + "\" must be a number"};
        const double d = v.get<double>();
        if (d < lo || d > hi) throw RecipeError{fmt::format("\"{}\" is {}, outside {} to {}", key, d, lo, hi)};
        return d;
    }
    std::string text(const char* key, const std::string& fallback) const {
        if (!j_.contains(key)) return fallback;
        if (!j_[key].is_string()) throw RecipeError{std::string("\"") + key + "\" must be a text"};
        return j_[key].get<std::string>();
    }
    Wave wave(const char* key, Wave fallback) const { return parseWave(j_, key, fallback); }
    // Static so that music can read the wave of each voice, which is a JSON object of its own and
    // not the recipe.
    static Wave parseWave(const json& j, const char* key, Wave fallback) {
        if (!j.contains(key)) return fallback;
        const std::string w = j[key].is_string() ? j[key].get<std::string>() : "";
        if (w == "sine") return Wave::Sine;
        if (w == "square") return Wave::Square;
        if (w == "triangle") return Wave::Triangle;
        if (w == "saw") return Wave::Saw;
        throw RecipeError{std::string("\"") + key + "\" must be one of sine, square, triangle, saw"};
    }
    const json& raw() const { return j_; }

private:
    const json& j_;
};

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// While a recipe is only checked, its clip is made empty and its length noted.
thread_local bool checkingOnly = false;
// Thread-local like the flag above, so a check on one thread does not empty a clip being made on
// another.
thread_local std::size_t checkedFrames = 0;

// Every maker takes its buffer from here and loops no further than its size, which is what makes a
// check cheap: with an empty buffer the loops do nothing. A new maker must do the same, and call
// this once, or the noted length is wrong.
std::vector<float> blank(double seconds) {
    const auto frames = static_cast<std::size_t>(std::llround(seconds * kSynthSampleRate));
    if (checkingOnly) {
        checkedFrames = frames;
        return {};
    }
    return std::vector<float>(frames, 0.0f);
}

// Short linear ramps at both ends so a clip starts and stops without a click.
void edges(std::vector<float>& s, double attack, double release) {
    const auto n = s.size();
    const auto a = std::min<std::size_t>(n, static_cast<std::size_t>(attack * kSynthSampleRate));
    const auto r = std::min<std::size_t>(n, static_cast<std::size_t>(release * kSynthSampleRate));
    // With a = 4 the first samples are scaled by 0, 0.25, 0.5 and 0.75. The release mirrors this,
    // so the last sample is 0. Ramps that overlap in a short clip multiply, and a length of 0
    // leaves that end untouched.
    for (std::size_t i = 0; i < a; ++i) s[i] *= static_cast<float>(i) / static_cast<float>(a);
    for (std::size_t i = 0; i < r; ++i) s[n - 1 - i] *= static_cast<float>(i) / static_cast<float>(r);
}

std::vector<float> tone(const Recipe& r) {
    const double freq = r.number("freq", kNaN, 1, 20000);
    const double duration = r.number("duration", kNaN, 0.001, kMaxSeconds);
    const Wave w = r.wave("wave", Wave::Sine);
    const double tremolo = r.number("tremolo", 0, 0, 100);
    const double decay = r.number("decay", 0, 0, 1000);
    auto s = blank(duration);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kSynthSampleRate;
        // The frequency is constant, so the phase can be taken straight from the time; sweep and
        // siren have to add theirs up.
        double v = waveAt(w, freq * t);
        // Swings the level between 0.3 and 1.0, tremolo times a second, so the tone never quite
        // vanishes.
        if (tremolo > 0) v *= 0.65 + 0.35 * std::sin(kTwoPi * tremolo * t);
        // decay is a rate per second: at 5, the level is down to about 0.37 after 0.2 s.
        if (decay > 0) v *= std::exp(-decay * t);
        s[i] = static_cast<float>(v);
    }
    // The ramps may be as long as the clip but no longer. They are read during a check too, so bad
    // values are still reported.
    edges(s, r.number("attack", 0.005, 0, duration), r.number("release", 0.01, 0, duration));
    return s;
}

std::vector<float> sweep(const Recipe& r) {
    const double from = r.number("from", kNaN, 1, 20000);
    const double to = r.number("to", kNaN, 1, 20000);
    const double duration = r.number("duration", kNaN, 0.001, kMaxSeconds);
    const Wave w = r.wave("wave", Wave::Sine);
    auto s = blank(duration);
    double phase = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // k runs from 0 to just under 1, so the frequency moves in a straight line over the clip.
        const double k = static_cast<double>(i) / static_cast<double>(s.size());
        s[i] = static_cast<float>(waveAt(w, phase));
        // The phase is summed from the current frequency. Using frequency times time instead would
        // overshoot: a sweep from 100 to 200 Hz would end up sounding at 300 Hz.
        phase += (from + (to - from) * k) / kSynthSampleRate;
    }
    edges(s, 0.005, 0.01);
    return s;
}

std::vector<float> noise(const Recipe& r) {
    const double duration = r.number("duration", kNaN, 0.001, kMaxSeconds);
    const double lowpass = r.number("lowpass", 0, 0, 20000);
    const double decay = r.number("decay", 0, 0, 1000);
    const double pulse = r.number("pulse", 0, 0, 200);
    // The generator below would stay at zero forever from a zero state, so the lowest bit is
    // forced on. Seeds 4 and 5 therefore give the same noise.
    std::uint32_t state = static_cast<std::uint32_t>(r.number("seed", 12345, 0, 4294967295.0)) | 1u;
    // Weight of a one-pole low-pass: the lower the cutoff, the less each new sample counts. With
    // no lowpass it is 1 and the noise passes unchanged.
    const double alpha = lowpass > 0 ? 1.0 - std::exp(-kTwoPi * lowpass / kSynthSampleRate) : 1.0;
    auto s = blank(duration);
    double filtered = 0;
    double peak = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // A 32-bit xorshift step; the state must stay an unsigned 32-bit value for the sequence to
        // be the same everywhere.
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // Maps the 32-bit state to the range from -1 up to just under 1.
        const double white = static_cast<double>(state) / 2147483648.0 - 1.0;
        filtered += alpha * (white - filtered);
        const double t = static_cast<double>(i) / kSynthSampleRate;
        double v = filtered;
        if (decay > 0) v *= std::exp(-decay * t);
        if (pulse > 0) v *= 0.5 + 0.5 * std::sin(kTwoPi * pulse * t);
        s[i] = static_cast<float>(v);
        // Measured after decay and pulse, so the scaling below fits what is really in the buffer.
        peak = std::max(peak, std::abs(v));
    }
    // A low-passed noise is quiet; bring it back to full scale.
    if (peak > 0)
        for (float& x : s) x = static_cast<float>(x / peak);
    edges(s, 0.003, 0.01);
    return s;
}

std::vector<float> siren(const Recipe& r) {
    const std::string style = r.text("style", "twoTone");
    if (style != "twoTone" && style != "wail") throw RecipeError{"\"style\" must be twoTone or wail"};
    const double low = r.number("low", kNaN, 1, 20000);
    const double high = r.number("high", kNaN, 1, 20000);
    // The style decides the defaults: four periods last 5.6 s for twoTone and 16 s for wail.
    const double period = r.number("period", style == "wail" ? 4.0 : 1.4, 0.01, 60);
    const double duration = r.number("duration", period * 4, 0.001, kMaxSeconds);
    const Wave w = r.wave("wave", style == "wail" ? Wave::Saw : Wave::Square);
    auto s = blank(duration);
    double phase = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kSynthSampleRate;
        const double cycle = t / period - std::floor(t / period);
        // wail glides from low to high and back once per period: between 600 and 1200 Hz it is at
        // 600, 900 and 1200 for cycle 0, 0.25 and 0.5. twoTone holds low for the first half and
        // high for the second.
        const double f = style == "wail" ? low + (high - low) * (0.5 - 0.5 * std::cos(kTwoPi * cycle))
                                         : (cycle < 0.5 ? low : high);
        s[i] = static_cast<float>(waveAt(w, phase));
        // The phase carries on through a change of frequency, so the wave does not jump where
        // twoTone switches.
        phase += f / kSynthSampleRate;
    }
    edges(s, 0.005, 0.01);
    return s;
}

std::vector<float> click(const Recipe& r) {
    const double freq = r.number("freq", 1800, 1, 20000);
    const double duration = r.number("duration", 0.03, 0.001, 1);
    auto s = blank(duration);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kSynthSampleRate;
        // The decay is tied to the duration: at the end the level is e^-6, about 0.0025, however
        // long the click is.
        s[i] = static_cast<float>(std::sin(kTwoPi * freq * t) * std::exp(-t * 6.0 / duration));
    }
    // Shorter ramps than elsewhere, since the default click lasts only 0.03 s and a slow attack
    // would blunt it.
    edges(s, 0.0005, 0.002);
    return s;
}

// One entry of a voice, held for a whole number of steps.
struct Note {
    double freq;  // negative: a rest
    int steps;
};

// Splits the text at white space: "C4:2" holds C4 for two steps, "-:4" rests for four, and a bare
// name lasts one. Notes are counted from 1 in error messages, and `where` goes in front of them to
// name the voice.
std::vector<Note> parseNotes(const std::string& text, const std::string& where) {
    std::vector<Note> notes;
    std::istringstream in(text);
    std::string word;
    int index = 0;
    while (in >> word) {
        ++index;
        std::string name = word;
        int steps = 1;
        if (auto colon = word.find(':'); colon != std::string::npos) {
            name = word.substr(0, colon);
            const std::string count = word.substr(colon + 1);
            // Length and digits are tested before std::stoi runs, so it cannot throw here; "0" and
            // "00" are then refused as less than 1.
            if (count.empty() || count.size() > 2 || !std::all_of(count.begin(), count.end(), ::isdigit) ||
                std::stoi(count) < 1)
                throw RecipeError{fmt::format("{}note {} \"{}\": the hold after ':' must be 1 to 99 steps", where, index, word)};
            steps = std::stoi(count);
        }
        if (name == "-") {
            notes.push_back({-1.0, steps});
            continue;
        }
        const double f = noteFrequency(name);
        if (f < 0) throw RecipeError{fmt::format("{}note {} \"{}\" is not a note (like C4, F#3, Bb5 or -)", where, index, word)};
        notes.push_back({f, steps});
    }
    if (notes.empty()) throw RecipeError{where + "has no notes"};
    return notes;
}

// Takes either one voice, with "notes" and "wave" in the recipe, or a "voices" list. All voices
// are parsed and the total length is known before the buffer is made; then each note is added in
// at its step.
std::vector<float> music(const Recipe& r) {
    const double tempo = r.number("tempo", 120, 20, 400);
    const double stepBeats = r.number("step", 0.5, 0.0625, 8);
    const int repeat = static_cast<int>(r.number("repeat", 1, 1, 64));
    // A step is given in beats: at tempo 120 a step of 0.5 lasts 0.25 s.
    const double stepSeconds = stepBeats * 60.0 / tempo;
    const json& j = r.raw();
    json voices = json::array();
    if (j.contains("voices")) {
        if (!j["voices"].is_array() || j["voices"].empty()) throw RecipeError{"\"voices\" must be a list of voices"};
        if (j.contains("notes") || j.contains("wave")) throw RecipeError{"give \"notes\" and \"wave\" inside each voice"};
        voices = j["voices"];
    } else {
        if (!j.contains("notes")) throw RecipeError{"needs \"notes\" or \"voices\""};
        // The short form is wrapped as a list of one voice, so the code below handles a single
        // shape. The recipe's volume is not copied, because synthesizeClip applies it to the whole
        // clip.
        json v = {{"notes", j["notes"]}};
        if (j.contains("wave")) v["wave"] = j["wave"];
        voices.push_back(v);
    }
    struct Voice {
        Wave wave;
        double volume;
        std::vector<Note> notes;
        int steps = 0;
    };
    std::vector<Voice> parsed;
    int longest = 0;
    for (std::size_t i = 0; i < voices.size(); ++i) {
        const json& v = voices[i];
        const std::string where = "voice " + std::to_string(i) + ": ";
        if (!v.is_object() || !v.contains("notes") || !v["notes"].is_string())
            throw RecipeError{where + "needs \"notes\", a text of note names"};
        for (auto k = v.begin(); k != v.end(); ++k)
            if (k.key() != "notes" && k.key() != "wave" && k.key() != "volume")
                throw RecipeError{where + "unknown key \"" + k.key() + "\" (known: notes, wave, volume)"};
        Voice voice;
        voice.wave = Recipe::parseWave(v, "wave", Wave::Square);
        voice.volume = 1.0;
        if (v.contains("volume")) {
            if (!v["volume"].is_number() || v["volume"].get<double>() < 0 || v["volume"].get<double>() > 1)
                throw RecipeError{where + "\"volume\" must be a number from 0 to 1"};
            voice.volume = v["volume"].get<double>();
        }
        voice.notes = parseNotes(v["notes"].get<std::string>(), where);
        for (const auto& n : voice.notes) voice.steps += n.steps;
        // The longest voice sets the length of the pattern. Shorter ones are silent until it ends,
        // and all start again together on the next repeat.
        longest = std::max(longest, voice.steps);
        parsed.push_back(std::move(voice));
    }
    const double loopSeconds = longest * stepSeconds;
    // Tested before blank is called, so an overlong pattern never gets a buffer.
    if (loopSeconds * repeat > kMaxSeconds)
        throw RecipeError{fmt::format("the pattern lasts {:.1f} s, longer than {} s", loopSeconds * repeat, kMaxSeconds)};
    auto s = blank(loopSeconds * repeat);
    const auto stepFrames = stepSeconds * kSynthSampleRate;
    const double attack = 0.005 * kSynthSampleRate;
    // The release takes at most half a step, so at a fast tempo even a note of one step has room
    // to sound.
    const double release = std::min(0.03 * kSynthSampleRate, stepFrames * 0.5);
    for (int rep = 0; rep < repeat; ++rep)
        for (const Voice& v : parsed) {
            int at = rep * longest;
            for (const Note& n : v.notes) {
                if (n.freq > 0) {
                    // The start is rounded from the absolute step number. Adding up rounded note
                    // lengths would let the voices drift apart over a long piece.
                    const auto begin = static_cast<std::size_t>(std::llround(at * stepFrames));
                    const auto frames = static_cast<std::size_t>(std::llround(n.steps * stepFrames));
                    for (std::size_t k = 0; k < frames && begin + k < s.size(); ++k) {
                        // The smallest of full level, rise and fall: it starts at 0, reaches 1
                        // after the attack and falls towards 0 at the note's end, so neighbouring
                        // notes join without a click.
                        const double env = std::min({1.0, static_cast<double>(k) / attack,
                                                     static_cast<double>(frames - k) / release});
                        // Time counts from the note's own start, so each note begins at phase 0.
                        const double t = static_cast<double>(k) / kSynthSampleRate;
                        s[begin + k] += static_cast<float>(waveAt(v.wave, n.freq * t) * env * v.volume);
                    }
                }
                at += n.steps;
            }
        }
    // Voices that sound together can add up beyond 1. Only then is the whole piece scaled down,
    // which keeps the balance between voices; a quieter piece keeps its level.
    float peak = 0;
    for (float x : s) peak = std::max(peak, std::abs(x));
    if (peak > 1.0f)
        for (float& x : s) x /= peak;
    return s;
}

}  // namespace

// Returns the frequency in equal temperament with A4 at 440 Hz, or -1 for anything that is not a
// letter, an optional # or b, and one octave digit. A4 is 12 * 5 + 9 = 69, hence 440; C4 is 60,
// about 261.6 Hz.
double noteFrequency(const std::string& note) {
    static const int semis[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (note.size() < 2) return -1.0;
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(note[0])));
    if (letter < 'A' || letter > 'G') return -1.0;
    // Semitones above the C of the same octave. An accidental may leave 0 to 11: Cb4 becomes -1
    // and so lands on B3.
    int semi = semis[letter - 'A'];
    std::size_t i = 1;
    if (note[i] == '#') {
        ++semi;
        ++i;
    } else if (note[i] == 'b') {
        --semi;
        ++i;
    }
    // The length is compared first, so for "C#" the digit is not looked up past the end. It also
    // refuses octaves of two digits.
    if (i + 1 != note.size() || !std::isdigit(static_cast<unsigned char>(note[i]))) return -1.0;
    const int octave = note[i] - '0';
    const int midi = 12 * (octave + 1) + semi;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// `error` is written only on failure. The recipe's keys are checked as Recipe is built, before any
// sample is made.
std::optional<AudioClip> synthesizeClip(const json& recipe, const std::string& name, std::string& error) {
    try {
        if (!recipe.is_object() || !recipe.contains("type") || !recipe["type"].is_string())
            throw RecipeError{"a recipe needs a \"type\" (tone, sweep, noise, siren, click or music)"};
        const std::string type = recipe["type"].get<std::string>();
        std::vector<float> s;
        if (type == "tone")
            s = tone(Recipe(recipe, {"freq", "duration", "wave", "tremolo", "decay", "attack", "release"}));
        else if (type == "sweep")
            s = sweep(Recipe(recipe, {"from", "to", "duration", "wave"}));
        else if (type == "noise")
            s = noise(Recipe(recipe, {"duration", "lowpass", "decay", "pulse", "seed"}));
        else if (type == "siren")
            s = siren(Recipe(recipe, {"style", "low", "high", "period", "duration", "wave"}));
        else if (type == "click")
            s = click(Recipe(recipe, {"freq", "duration"}));
        else if (type == "music")
            s = music(Recipe(recipe, {"tempo", "step", "repeat", "voices", "notes", "wave"}));
        else
            throw RecipeError{"unknown type \"" + type + "\" (one of tone, sweep, noise, siren, click, music)"};
        double volume = 0.5;
        if (recipe.contains("volume")) {
            const json& v = recipe["volume"];
            // Written as a negated range so that NaN, which fails both comparisons, is refused
            // too.
            if (!v.is_number() || !(v.get<double>() >= 0.0 && v.get<double>() <= 1.0))
                throw RecipeError{"\"volume\" must be a number from 0 to 1"};
            volume = v.get<double>();
        }
        // The makers work at up to full scale; the default of 0.5 leaves headroom when several
        // clips sound at once.
        for (float& x : s) x *= static_cast<float>(volume);
        AudioClip clip;
        clip.name = name;
        clip.sampleRate = kSynthSampleRate;
        clip.channels = 1;
        clip.samples = std::move(s);
        return clip;
    } catch (const RecipeError& e) {
        error = e.what;
        return std::nullopt;
    }
}

std::optional<int> checkClipRecipe(const json& recipe, std::string& error) {
    // Switches checking on for this scope; the destructor switches it off on every way out, so a
    // later synthesizeClip on this thread makes real samples again.
    struct Checking {
        Checking() {
            checkingOnly = true;
            checkedFrames = 0;
        }
        ~Checking() { checkingOnly = false; }
    } scope;
    // The clip is thrown away: it is empty, and its length is in checkedFrames.
    if (!synthesizeClip(recipe, "", error)) return std::nullopt;
    return static_cast<int>(checkedFrames);
}

std::vector<std::int16_t> toPcm16(const std::vector<float>& samples) {
    std::vector<std::int16_t> out(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i)
        out[i] = static_cast<std::int16_t>(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * 32767.0f));
    return out;
}

}  // namespace engine
