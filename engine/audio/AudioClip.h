#pragma once
// A sound at a sample rate, mono or stereo (interleaved). Clips read from WAV
// files or made in code hold float samples; clips synthesized from the
// recipes in content/audio/clips.json hold 16-bit samples that are made on
// first use (the first time a clip is heard), so a clip nothing plays costs
// only its recipe. All are shared through the clip library (AudioClips).
//
// A field of type AudioClipRef is written in scene files as the clip's name;
// an unknown name is a load fault.
#include "engine/reflect/FieldCodec.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    int channels = 1;            // 1 or 2
    std::vector<float> samples;  // frames × channels, interleaved (clips from files and code)

    // A clip made on first use: the maker returns its 16-bit samples, and
    // `lazyFrames` is how many frames they will be.
    std::function<std::vector<std::int16_t>()> make16{};
    int lazyFrames = 0;

    bool lazy() const { return static_cast<bool>(make16); }
    // Whether a lazy clip's samples have been made.
    bool made() const { return made_; }
    // A lazy clip's 16-bit samples, made now if they are not yet.
    const std::vector<std::int16_t>& pcm16() const;
    // Sample i (frame × channels + channel) in -1..1, whichever way the clip holds it.
    float sample(std::size_t i) const;
    std::size_t sampleCount() const;

    int frames() const {
        if (lazy()) return lazyFrames;
        return channels > 0 ? static_cast<int>(samples.size()) / channels : 0;
    }
    // Seconds.
    float length() const { return sampleRate > 0 ? static_cast<float>(frames()) / static_cast<float>(sampleRate) : 0.0f; }

    // A lazy clip's samples once made (kept public so a clip stays a plain
    // aggregate; read them through pcm16()).
    mutable std::vector<std::int16_t> pcm16_{};
    mutable bool made_ = false;
};

constexpr float kPcm16Scale = 1.0f / 32768.0f;

using AudioClipRef = std::shared_ptr<const AudioClip>;

template <>
struct FieldCodec<AudioClipRef> {
    static std::string label() { return "an audio clip name"; }
    static bool load(AudioClipRef& out, const json& v, LoadContext& ctx);
    static json save(const AudioClipRef& v);
};

}  // namespace engine
