#pragma once
// Clips made from short recipes (content/audio/clips.json), mono at 44100 Hz:
//
//   {"type": "tone",  "freq": 440, "duration": 0.5, "wave": "sine"}      // + tremolo, decay
//   {"type": "sweep", "from": 300, "to": 1200, "duration": 0.4, "wave": "triangle"}
//   {"type": "noise", "duration": 0.8, "lowpass": 900, "decay": 3}       // + pulse (Hz), seed
//   {"type": "siren", "style": "twoTone", "low": 600, "high": 800, "period": 1.4, "duration": 5.6}
//   {"type": "siren", "style": "wail", "low": 500, "high": 1400, "period": 4, "duration": 8}
//   {"type": "click", "freq": 1800, "duration": 0.03}
//   {"type": "music", "tempo": 120, "step": 0.5, "repeat": 2,
//    "voices": [{"wave": "square", "volume": 0.25, "notes": "C4 E4 G4:2 - E4"}]}
//
// Every recipe takes "volume" (0..1, 0.5 by default); waves are sine,
// square, triangle and saw. Notes are a letter, an optional # or b and an
// octave (A4 = 440 Hz), "-" is a rest, ":n" holds for n steps; a step lasts
// `step` beats at `tempo` beats per minute.
#include "engine/audio/AudioClip.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>
#include <vector>
#include <string>

namespace engine {

constexpr int kSynthSampleRate = 44100;

// On a fault returns nothing and sets `error` to what is wrong.
std::optional<AudioClip> synthesizeClip(const nlohmann::json& recipe, const std::string& name, std::string& error);

// Checks a recipe without making its samples: the number of frames it will
// make, or nothing with `error` set (the same faults synthesizeClip finds).
std::optional<int> checkClipRecipe(const nlohmann::json& recipe, std::string& error);

// Float samples as 16-bit ones (clamped to -1..1).
std::vector<std::int16_t> toPcm16(const std::vector<float>& samples);

// The frequency of a note name ("A4" → 440), or a negative number.
double noteFrequency(const std::string& note);

}  // namespace engine
