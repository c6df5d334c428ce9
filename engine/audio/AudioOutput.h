#pragma once
// Where the mixer's sound goes: float stereo frames at 44100 Hz, interleaved
// left, right. A device output (SDL) sits behind this; headless runs and
// tests use NullAudioOutput.
#include <cstdint>
#include <vector>

namespace engine {

constexpr int kAudioSampleRate = 44100;

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual void submit(const float* interleavedStereo, int frames) = 0;
    // False when nothing hears the sound (no device): the mixer then only
    // moves the sources on and mixes nothing.
    virtual bool listens() const { return true; }
};

// There is no sound device: nothing is mixed.
class NoAudioOutput : public AudioOutput {
public:
    void submit(const float*, int) override {}
    bool listens() const override { return false; }
};

// Plays nothing: counts the frames and keeps the last block.
class NullAudioOutput : public AudioOutput {
public:
    void submit(const float* interleavedStereo, int frames) override;

    std::int64_t framesSubmitted() const { return frames_; }
    int blocksSubmitted() const { return blocks_; }
    // The last block, interleaved stereo.
    const std::vector<float>& lastBlock() const { return last_; }
    // The largest absolute sample of the last block.
    float lastPeak() const;

private:
    std::int64_t frames_ = 0;
    int blocks_ = 0;
    std::vector<float> last_;
};

}  // namespace engine
