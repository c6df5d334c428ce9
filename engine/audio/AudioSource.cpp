/*
 * Plays one main voice and a list of one-shot voices, resampling each to the output rate and
 * adding it to the mixer's block. Play and PlayOneShot only set up voices; sound and movement come
 * when the mixer calls mixInto, or advance when nothing listens. Both paths must end and wrap
 * voices alike, so that playback state does not depend on the output. The source registers with
 * the mixer in OnEnable or on the first successful play, and registered_ keeps that paired with
 * the removal in OnDisable or OnDestroy.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/reflect/Reflect.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace engine {

// The strings are the names scene files and callers by name use, so renaming one breaks existing
// content even when the member stays.
HR_REGISTER_TYPE(AudioSource, [](auto& t) {
    t.field("clip", &AudioSource::clip);
    t.field("volume", &AudioSource::volume);
    t.field("pitch", &AudioSource::pitch);
    t.field("loop", &AudioSource::loop);
    t.field("playOnAwake", &AudioSource::playOnAwake);
    t.field("mute", &AudioSource::mute);
    t.field("spatialBlend", &AudioSource::spatialBlend);
    t.op("Play", &AudioSource::Play);
    t.op("Stop", &AudioSource::Stop);
    t.op("Pause", &AudioSource::Pause);
    t.op("UnPause", &AudioSource::UnPause);
});

namespace {
// Logs a line the first time its key is seen in this process. The keys hold the object's path, so
// a source that is asked every frame does not flood the log.
void noteOnce(const std::string& key, const std::string& line) {
    static std::set<std::string> seen;
    if (seen.insert(key).second) Log::info(line);
}
}  // namespace

bool AudioSource::canPlay(std::string_view what) {
    // Enabled on an active object is enough: a behaviour switched on in the
    // same pass may play this source before its own OnEnable has come.
    if (enabled() && !gameObject().isTemplate() && gameObject().activeInHierarchy() && !destroyed()) {
        // Joining here lets a source that plays before its own OnEnable be mixed in the same
        // frame; OnEnable then finds registered_ set.
        if (!registered_) {
            world().system<AudioMixer>().add(*this);
            registered_ = true;
        }
        return true;
    }
    noteOnce("audio:inactive:" + gameObject().path(),
             fmt::format("AudioSource on \"{}\" is switched off and cannot {}", gameObject().path(), what));
    return false;
}

void AudioSource::Play() {
    if (!clip) {
        noteOnce("audio:noclip:" + gameObject().path(),
                 fmt::format("AudioSource on \"{}\" has no clip to play", gameObject().path()));
        return;
    }
    if (!canPlay("play")) return;
    // The voice keeps its own clip reference, so assigning the clip field during playback is not
    // heard until the next Play.
    main_.clip = clip;
    main_.position = 0.0;
    main_.scale = 1.0f;
    playing_ = true;
    paused_ = false;
}

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    main_.position = 0.0;
    oneShots_.clear();
}

void AudioSource::Pause() {
    // An idle source does not become paused, so a one-shot started on it later is heard at once.
    // One added while paused waits for UnPause or Play.
    if (playing_ || !oneShots_.empty()) paused_ = true;
}

void AudioSource::UnPause() { paused_ = false; }

void AudioSource::PlayOneShot(const AudioClipRef& oneShot, float volumeScale) {
    if (!oneShot) {
        noteOnce("audio:oneshot:" + gameObject().path(),
                 fmt::format("AudioSource on \"{}\" was asked to play a one-shot without a clip", gameObject().path()));
        return;
    }
    if (!canPlay("play a one-shot")) return;
    // A negative scale becomes silence instead of inverting the wave; scales above 1 are let
    // through.
    oneShots_.push_back(Voice{oneShot, 0.0, std::max(volumeScale, 0.0f)});
}

void AudioSource::PlayOneShot(std::string_view clipName, float volumeScale) {
    if (AudioClipRef c = AudioClips::get(clipName)) PlayOneShot(c, volumeScale);
}

bool AudioSource::isPlaying() const { return !paused_ && (playing_ || !oneShots_.empty()); }

float AudioSource::time() const {
    // While playing, the time belongs to the voice's clip, which may differ from the clip field by
    // now.
    const AudioClipRef& c = playing_ ? main_.clip : clip;
    if (!c || c->sampleRate <= 0) return 0.0f;
    return static_cast<float>(main_.position / c->sampleRate);
}

void AudioSource::setTime(float seconds) {
    const AudioClipRef& c = playing_ ? main_.clip : clip;
    if (!c || !std::isfinite(seconds)) return;
    // Clamped to the last frame: 2 s into a clip of 44100 frames at 44100 Hz gives 44099. Play
    // goes back to 0, so the time has to be set after it.
    main_.position = std::clamp(static_cast<double>(seconds) * c->sampleRate, 0.0,
                                std::max(0.0, static_cast<double>(c->frames()) - 1.0));
}

void AudioSource::setClip(std::string_view clipName) { clip = AudioClips::get(clipName); }

namespace {
// Reads float samples as they are and 16-bit ones scaled to -1..1.
inline float at(const float* s, int i) { return s[i]; }
inline float at(const std::int16_t* s, int i) { return static_cast<float>(s[i]) * kPcm16Scale; }

// Adds one voice to the block by linear interpolation. The position counts clip frames and may be
// fractional. Returns false once a voice that does not loop has run out. The caller makes sure
// that n is above zero, which fmod needs.
template <typename Sample>
bool mixSamples(double& position, const Sample* s, int n, bool stereo, bool looped, float* out, int frames, float g,
                double step) {
    double pos = position;
    for (int i = 0; i < frames; ++i) {
        if (pos >= n) {
            if (!looped) {
                position = pos;
                return false;
            }
            // fmod keeps the overshoot, so the loop stays in time: with n = 4, position 4.5 goes
            // on at 0.5. It also copes with a step longer than the whole clip.
            pos = std::fmod(pos, static_cast<double>(n));
        }
        const auto i0 = static_cast<int>(pos);
        // The last frame blends into the first when looping, for a seamless join; otherwise it
        // blends with itself, so nothing past the end is read.
        const int i1 = i0 + 1 < n ? i0 + 1 : (looped ? 0 : i0);
        const auto frac = static_cast<float>(pos - i0);
        float l, r;
        if (stereo) {
            l = at(s, 2 * i0) + (at(s, 2 * i1) - at(s, 2 * i0)) * frac;
            r = at(s, 2 * i0 + 1) + (at(s, 2 * i1 + 1) - at(s, 2 * i0 + 1)) * frac;
        } else {
            l = r = at(s, i0) + (at(s, i1) - at(s, i0)) * frac;
        }
        out[2 * i] += l * g;
        out[2 * i + 1] += r * g;
        pos += step;
    }
    // A voice that ends exactly with the block is reported now and not one block later, as
    // advanceVoice does.
    if (!looped && pos >= n) {
        position = pos;
        return false;
    }
    position = looped ? std::fmod(pos, static_cast<double>(n)) : pos;
    return true;
}
}  // namespace

double AudioSource::stepOf(const AudioClip& c, float pitch) {
    // Clip frames per output frame: a 22050 Hz clip at pitch 2 gives 1.0. Pitch 0 holds the
    // position still, so the voice does not end.
    return static_cast<double>(c.sampleRate) / kAudioSampleRate * std::clamp(pitch, 0.0f, 3.0f);
}

bool AudioSource::advanceVoice(Voice& v, bool looped, int frames, float pitch) {
    const int n = v.clip->frames();
    // An empty clip ends at once, or counts as still playing when looped.
    if (n <= 0) return looped;
    // Does the position arithmetic of mixSamples in one go: from 90 in a clip of 100 frames, 20
    // frames at step 1 reach 110, which wraps to 10 or ends the voice.
    const double end = v.position + stepOf(*v.clip, pitch) * frames;
    if (!looped && end >= n) {
        v.position = end;
        return false;
    }
    v.position = end >= n ? std::fmod(end, static_cast<double>(n)) : end;
    return true;
}

void AudioSource::advance(int frames) {
    if (paused_ || frames <= 0) return;
    if (playing_ && main_.clip && !advanceVoice(main_, loop, frames, pitch)) {
        playing_ = false;
        main_.position = 0.0;
    }
    for (std::size_t i = 0; i < oneShots_.size();) {
        // After an erase the next voice has moved into slot i, so i only grows when the voice
        // stays.
        if (!advanceVoice(oneShots_[i], false, frames, pitch))
            oneShots_.erase(oneShots_.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
}

bool AudioSource::mixVoice(Voice& v, bool looped, float* out, int frames, float gain, float pitch) {
    const AudioClip& c = *v.clip;
    const int n = c.frames();
    if (n <= 0) return looped;
    const double step = stepOf(c, pitch);
    const float g = gain * v.scale;
    const bool stereo = c.channels == 2;
    if (c.lazy()) return mixSamples(v.position, c.pcm16().data(), n, stereo, looped, out, frames, g, step);
    return mixSamples(v.position, c.samples.data(), n, stereo, looped, out, frames, g, step);
}

void AudioSource::mixInto(float* out, int frames, float gain) {
    if (paused_ || frames <= 0) return;
    // A muted source is still mixed, at gain 0, so its playback keeps moving and unmuting picks up
    // at the right place.
    const float g = mute ? 0.0f : std::clamp(volume, 0.0f, 1.0f) * gain;
    if (playing_ && main_.clip) {
        if (!mixVoice(main_, loop, out, frames, g, pitch)) {
            playing_ = false;
            main_.position = 0.0;
        }
    }
    for (std::size_t i = 0; i < oneShots_.size();) {
        if (!mixVoice(oneShots_[i], false, out, frames, g, pitch))
            oneShots_.erase(oneShots_.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
}

void AudioSource::OnEnable() {
    if (!registered_) {
        world().system<AudioMixer>().add(*this);
        registered_ = true;
    }
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    // Stopping first means that switching the source back on does not resume old one-shots.
    Stop();
    if (registered_) {
        // findSystem may return null, for which there is nothing to leave.
        if (auto* mixer = world().findSystem<AudioMixer>()) mixer->remove(*this);
        registered_ = false;
    }
}

void AudioSource::OnDestroy() {
    // OnDisable clears registered_, so a source that was disabled first is not removed twice.
    if (registered_) {
        if (auto* mixer = world().findSystem<AudioMixer>()) mixer->remove(*this);
        registered_ = false;
    }
}

}  // namespace engine
