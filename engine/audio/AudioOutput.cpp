/*
 * Records what it is given and makes no sound; a block without frames changes nothing, so the last
 * real block stays readable.
 */
#include "engine/audio/AudioOutput.h"

#include <algorithm>
#include <cmath>

namespace engine {

void NullAudioOutput::submit(const float* interleavedStereo, int frames) {
    if (frames <= 0) return;
    frames_ += frames;
    ++blocks_;
    last_.assign(interleavedStereo, interleavedStereo + 2 * static_cast<std::size_t>(frames));
}

float NullAudioOutput::lastPeak() const {
    float peak = 0.0f;
    for (float s : last_) peak = std::max(peak, std::abs(s));
    return peak;
}

}  // namespace engine
