#pragma once
// A sound source: plays its clip (looped or once) and any number of
// overlapping one-shots, at a volume and pitch. Playback moves on with the
// real (unscaled) frame time as the mixer pulls frames; a paused listener
// moves nothing. A source plays only while it is enabled and its object
// active: switching it off stops it, and switching it on plays its clip when
// playOnAwake is set.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioSource : public Component {
public:
    // --- fields (scene files) --------------------------------------------
    AudioClipRef clip;  // by name in scene files ("clip": "siren")
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool playOnAwake = true;
    bool mute = false;
    float spatialBlend = 0.0f;  // kept for the scene files; mixing is not spatial

    // Plays the clip from its start (again, when it plays).
    void Play();
    // Stops the clip and every one-shot.
    void Stop();
    void Pause();
    void UnPause();
    // Plays `oneShot` once over whatever plays, at volume × `volumeScale`.
    void PlayOneShot(const AudioClipRef& oneShot, float volumeScale = 1.0f);
    void PlayOneShot(std::string_view clipName, float volumeScale = 1.0f);
    // The clip or a one-shot sounds (false while paused).
    bool isPlaying() const;
    bool isPaused() const { return paused_; }
    // Seconds into the clip; setting it moves the playback there.
    float time() const;
    void setTime(float seconds);
    // Sets the clip by name (null and one debug line when unknown).
    void setClip(std::string_view clipName);

    // Adds `frames` frames of this source, scaled by `gain`, into the
    // interleaved stereo `out` at the output rate, and moves playback on.
    void mixInto(float* out, int frames, float gain);
    // Moves playback on by `frames` output frames without mixing (no sound device).
    void advance(int frames);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Voice {
        AudioClipRef clip;
        double position = 0.0;  // frames into the clip
        float scale = 1.0f;
    };
    // Returns false when a voice that does not loop has run out.
    static bool mixVoice(Voice& v, bool looped, float* out, int frames, float gain, float pitch);
    static bool advanceVoice(Voice& v, bool looped, int frames, float pitch);
    static double stepOf(const AudioClip& c, float pitch);
    bool canPlay(std::string_view what);

    Voice main_;
    bool playing_ = false;
    bool paused_ = false;
    bool registered_ = false;
    std::vector<Voice> oneShots_;
};

}  // namespace engine
