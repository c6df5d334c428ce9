#pragma once
// The clip player of a character: plays one named clip at a time ("Run",
// "Death", ...); playing a clip replaces the one that plays. Each clip can be
// given its own playback speed. Clips come from content/animation/clips.json
// (length, loop, hold, events); a clip that does not loop ends after its
// length. Events (the clip table's and this player's own "events" field)
// call an operation by name on every component of the object that has it
// when playback passes their time.
#include "engine/anim/Pose.h"
#include "engine/core/Component.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct ClipDef;

// An event authored on this player: `operation` (with `argument` when the
// operation takes one) runs when `clip` passes `time` seconds.
struct ClipEvent {
    std::string clip;
    float time = 0.0f;
    std::string operation;
    std::string argument;
};

class Animation : public Component {
public:
    // --- fields (scene files) --------------------------------------------
    std::string clip;  // the default clip
    bool playAutomatically = true;
    std::vector<ClipEvent> events;

    // Plays the default clip.
    void Play();
    // Plays `clipName` from its start, replacing the clip that plays; the
    // clip that already plays goes on. An unknown clip is ignored (one debug
    // line).
    void Play(const std::string& clipName);
    // Stops playback; the pose eases back to neutral.
    void Stop();
    bool isPlaying() const { return playing_; }
    bool IsPlaying(std::string_view clipName) const { return playing_ && current_ == clipName; }
    // The speed of one clip (1 by default; 0 holds it still).
    void setSpeed(std::string_view clipName, float speed);
    float speed(std::string_view clipName) const;
    // The clip that plays or played last, and how far into it.
    const std::string& currentClip() const { return current_; }
    float time() const { return time_; }

    const Pose& pose() const { return pose_; }

    // One playback step of `dt` scaled seconds; the frame calls it from
    // LateUpdate.
    void advance(float dt);

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void fireEventsBetween(const ClipDef& def, float from, float to, unsigned generation);
    void fire(const std::string& operation, const std::string& argument);

    std::string current_;
    float time_ = 0.0f;
    bool playing_ = false;
    bool fresh_ = false;  // nothing of the clip has played yet: events at 0 are due
    unsigned generation_ = 0;
    std::map<std::string, float, std::less<>> speeds_;
    PoseTrack track_;
    Pose pose_;
};

}  // namespace engine
