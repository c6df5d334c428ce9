#pragma once
// The procedural pose of our primitive characters and props: a few numbers
// the renderer reads to lean the body, raise the arms, swing the legs, bob,
// crouch, lie down, open a door or fade a picture. Animators and clip players
// turn their state or clip names into a pose through the table in
// content/animation/poses.json.
#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Pose {
    float bodyTilt = 0.0f;  // degrees of forward lean (negative leans back)
    float leftArm = 0.0f;   // degrees the arm is raised forward from hanging: 90 straight ahead, 180 overhead
    float rightArm = 0.0f;
    float legSwing = 0.0f;  // degrees the left leg is forward; the right leg mirrors it
    float bob = 0.0f;       // units the body is lifted
    float crouch = 0.0f;    // 0 standing .. 1 kneeling or sitting
    float open = 0.0f;      // props: 0 closed .. 1 fully open (doors, stretcher)
    float fade = 0.0f;      // pictures and panels: 0 shown .. 1 faded out
    bool lying = false;     // lies on the ground (dead, fallen, collapsed)
    // Units per second along the object's own axes; moves the object while
    // its animator applies root motion.
    glm::vec3 rootMotion{0.0f};

    friend bool operator==(const Pose&, const Pose&) = default;
};

// `t` = 0 gives a, 1 gives b; numbers in between, `lying` from t >= 0.5.
Pose blendPoses(const Pose& a, const Pose& b, float t);

// One named pose: a base pose plus a cycle (arm and leg swing, bob) and the
// time over which it is eased in from the pose before it.
struct PoseEntry {
    Pose base;
    float armSwing = 0.0f;  // degrees, the arms swing in opposite phase
    float legSwing = 0.0f;  // degrees
    float rate = 0.0f;      // stride cycles per second (0: no cycle)
    float bob = 0.0f;       // units; with a cycle the body rises twice a stride
    float ease = 0.2f;      // seconds
};

class PoseTable {
public:
    // The table of the current content root, read on first use (and again
    // when the content root changes). Faults are logged once as errors.
    static const PoseTable& shared();
    static void reload();

    // Reads a table; faulty entries are left out and described in `errors`.
    static PoseTable parse(const nlohmann::json& table, const std::string& label, std::vector<std::string>& errors);

    bool has(std::string_view name) const;
    const PoseEntry* find(std::string_view name) const;
    // The pose `time` seconds into `name`. An empty name is the neutral pose;
    // an unknown one too, with one debug line per name.
    Pose sample(std::string_view name, float time) const;
    float easeTime(std::string_view name) const;
    std::size_t size() const { return entries_.size(); }

private:
    std::map<std::string, PoseEntry, std::less<>> entries_;
};

// What a player (an animator layer, a clip player) shows: a named pose, how
// far into it, and the pose it is eased in from.
class PoseTrack {
public:
    const std::string& name() const { return name_; }
    float time() const { return time_; }
    // Switches to `name`, easing in from `current`.
    void enter(std::string name, const Pose& current);
    // Moves on: `poseTime` is the time into the named pose, `dt` the real
    // progress used for easing.
    void advance(float poseTime, float dt);
    Pose evaluate() const;

private:
    std::string name_;
    float time_ = 0.0f;
    float since_ = 1e6f;
    Pose from_;
};

}  // namespace engine
