/*
 * Gives one view of clips that hold float samples and of clips whose 16-bit samples are made on
 * first use. Reading a sample of a lazy clip makes all of it, while asking for its count does not.
 */
#include "engine/audio/AudioClip.h"

namespace engine {

const std::vector<std::int16_t>& AudioClip::pcm16() const {
    if (!made_ && make16) {
        pcm16_ = make16();
        // The maker promised a length; the mixer relies on it.
        pcm16_.resize(static_cast<std::size_t>(lazyFrames) * static_cast<std::size_t>(channels > 0 ? channels : 1), 0);
        made_ = true;
    }
    return pcm16_;
}

// An index past the end reads as silence.
float AudioClip::sample(std::size_t i) const {
    if (lazy()) {
        const auto& s = pcm16();
        return i < s.size() ? static_cast<float>(s[i]) * kPcm16Scale : 0.0f;
    }
    return i < samples.size() ? samples[i] : 0.0f;
}

std::size_t AudioClip::sampleCount() const {
    if (lazy()) return static_cast<std::size_t>(lazyFrames) * static_cast<std::size_t>(channels > 0 ? channels : 1);
    return samples.size();
}

}  // namespace engine
