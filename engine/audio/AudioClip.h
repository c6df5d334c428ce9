#pragma once
// A sound: float samples (interleaved when stereo) at a sample rate. Clips
// are synthesized from the recipes in content/audio/clips.json or read from
// WAV files, and shared through the clip library (AudioClips).
//
// A field of type AudioClipRef is written in scene files as the clip's name;
// an unknown name is a load fault.
#include "engine/reflect/FieldCodec.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    int channels = 1;            // 1 or 2
    std::vector<float> samples;  // frames × channels, interleaved

    int frames() const { return channels > 0 ? static_cast<int>(samples.size()) / channels : 0; }
    // Seconds.
    float length() const { return sampleRate > 0 ? static_cast<float>(frames()) / static_cast<float>(sampleRate) : 0.0f; }
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

template <>
struct FieldCodec<AudioClipRef> {
    static std::string label() { return "an audio clip name"; }
    static bool load(AudioClipRef& out, const json& v, LoadContext& ctx);
    static json save(const AudioClipRef& v);
};

}  // namespace engine
