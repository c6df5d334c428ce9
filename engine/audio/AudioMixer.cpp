/*
 * Turns frame time into a number of sound frames and pulls that many from the registered sources.
 * afterLateUpdate works out what is owed, then either mixes a block and submits it or, when the
 * output does not listen, only advances the sources. The sources are held by handles that can go
 * empty; such entries are skipped when walked and pruned before each update.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// A long hitch is not made up for with seconds of sound at once.
constexpr int kMaxFramesPerBlock = kAudioSampleRate / 4;
}  // namespace

AudioMixer::AudioMixer(World&) : output_(std::make_shared<NullAudioOutput>()) {}

void AudioMixer::setOutput(std::shared_ptr<AudioOutput> output) {
    output_ = output ? std::move(output) : std::make_shared<NullAudioOutput>();
}

void AudioMixer::add(AudioSource& source) {
    for (const auto& h : sources_)
        if (h.get() == &source) return;
    sources_.emplace_back(&source);
}

void AudioMixer::remove(AudioSource& source) {
    sources_.erase(std::remove_if(sources_.begin(), sources_.end(),
                                  [&](const Handle<AudioSource>& h) { return !h || h.get() == &source; }),
                   sources_.end());
}

int AudioMixer::sourceCount() const {
    return static_cast<int>(std::count_if(sources_.begin(), sources_.end(), [](const auto& h) { return bool(h); }));
}

void AudioMixer::mix(float* out, int frames) {
    std::fill(out, out + 2 * static_cast<std::size_t>(frames), 0.0f);
    const float gain = AudioListener::volume();
    // A source may be removed while others mix (never by mixing itself), so
    // walk a copy.
    const auto live = sources_;
    for (const auto& h : live)
        if (AudioSource* s = h.get()) s->mixInto(out, frames, gain);
    for (std::size_t i = 0; i < 2 * static_cast<std::size_t>(frames); ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
    framesMixed_ += frames;
}

void AudioMixer::afterLateUpdate(World& world) {
    sources_.erase(std::remove_if(sources_.begin(), sources_.end(), [](const auto& h) { return !h; }), sources_.end());
    // Returns before owed_ grows, so paused time is not caught up on afterwards.
    if (AudioListener::pause()) return;
    owed_ += static_cast<double>(world.time().unscaledDeltaTime) * kAudioSampleRate;
    // Only whole frames are taken; the fraction stays in owed_. At 1/144 s about 306.25 frames are
    // owed, so every fourth update takes 307. The epsilon lets 734.9999999 count as 735.
    auto frames = static_cast<int>(std::floor(owed_ + 1e-6));
    // Taken off before the cap below, so what a hitch owes beyond 11025 frames is dropped and not
    // carried over.
    owed_ -= frames;
    if (frames <= 0) return;
    frames = std::min(frames, kMaxFramesPerBlock);
    if (!output_->listens()) {
        // Nobody hears it: the sources only move on, as they would playing.
        const auto live = sources_;
        for (const auto& h : live)
            if (AudioSource* s = h.get()) s->advance(frames);
        framesMixed_ += frames;
        return;
    }
    buffer_.resize(2 * static_cast<std::size_t>(frames));
    mix(buffer_.data(), frames);
    output_->submit(buffer_.data(), frames);
}

}  // namespace engine

