#pragma once
// Mixes every live audio source into float stereo frames at 44100 Hz and
// hands them to the output, once a frame after LateUpdate: as many frames as
// the frame's real (unscaled) time is worth. While the listener is paused
// nothing is mixed and nothing moves on. The output is a NullAudioOutput
// until the app gives a device one.
#include "engine/audio/AudioOutput.h"
#include "engine/core/Handle.h"
#include "engine/core/World.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class AudioSource;

class AudioMixer : public WorldSystem {
public:
    explicit AudioMixer(World& world);

    void setOutput(std::shared_ptr<AudioOutput> output);
    AudioOutput& output() { return *output_; }

    // Sources join while enabled and active (AudioSource does this itself).
    void add(AudioSource& source);
    void remove(AudioSource& source);
    int sourceCount() const;

    // Mixes `frames` frames of every source into `out` (2 × frames floats,
    // overwritten) and moves the sources on; ignores the listener's pause.
    void mix(float* out, int frames);
    std::int64_t framesMixed() const { return framesMixed_; }

    void afterLateUpdate(World& world) override;

private:
    std::vector<Handle<AudioSource>> sources_;
    std::shared_ptr<AudioOutput> output_;
    std::vector<float> buffer_;
    double owed_ = 0.0;
    std::int64_t framesMixed_ = 0;
};

}  // namespace engine
