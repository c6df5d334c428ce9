/*
 * Turns a table of named pose numbers into the pose to show at a given moment. Parsing builds the
 * entries, one shared table is kept for the current content root, and sampling adds an entry's
 * cycle to its base pose. A PoseTrack holds a name, two times and the pose it came from, and asks
 * the shared table at each evaluation, so a table read again shows at once. Its owner calls enter
 * when the pose changes, then advance as time passes, then evaluate.
 */
#include "engine/anim/Pose.h"

#include "engine/anim/ContentJson.h"
#include "engine/anim/OnceLog.h"
#include "engine/io/ContentPaths.h"
#include "engine/platform/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

using nlohmann::json;

// t is clamped first, so a value outside 0..1 gives one of the ends and no overshoot. With leftArm
// 0 in a and 40 in b, t = 0.25 gives 10, while lying still comes from a.
Pose blendPoses(const Pose& a, const Pose& b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    auto mix = [t](float x, float y) { return x + (y - x) * t; };
    Pose p;
    p.bodyTilt = mix(a.bodyTilt, b.bodyTilt);
    p.leftArm = mix(a.leftArm, b.leftArm);
    p.rightArm = mix(a.rightArm, b.rightArm);
    p.legSwing = mix(a.legSwing, b.legSwing);
    p.bob = mix(a.bob, b.bob);
    p.crouch = mix(a.crouch, b.crouch);
    p.open = mix(a.open, b.open);
    p.fade = mix(a.fade, b.fade);
    p.lying = t >= 0.5f ? b.lying : a.lying;
    p.rootMotion = a.rootMotion + (b.rootMotion - a.rootMotion) * t;
    return p;
}

namespace {

bool readNumber(const json& v, float& out) {
    if (!v.is_number()) return false;
    const double d = v.get<double>();
    if (!std::isfinite(d)) return false;
    out = static_cast<float>(d);
    return true;
}

// Reads one entry; returns a fault description, or empty when it is sound.
std::string readEntry(const json& v, PoseEntry& e) {
    if (!v.is_object()) return "expected an object of pose numbers";
    // The library walks an object's keys in sorted order, so "arms" comes before "leftArm" and
    // "rightArm" however the file lists them: {"arms": 90, "rightArm": 20} ends with left 90 and
    // right 20.
    for (auto it = v.begin(); it != v.end(); ++it) {
        const std::string& key = it.key();
        const json& x = it.value();
        float n = 0.0f;
        if (key == "lying") {
            if (!x.is_boolean()) return "\"lying\" must be true or false";
            e.base.lying = x.get<bool>();
            continue;
        }
        if (key == "move") {
            if (!x.is_array() || x.size() != 3) return "\"move\" must be a list of 3 numbers";
            for (int i = 0; i < 3; ++i)
                if (!readNumber(x[static_cast<std::size_t>(i)], e.base.rootMotion[i]))
                    return "\"move\" must be a list of 3 numbers";
            continue;
        }
        // The remaining keys all take a number. "height" sets the lift of the base pose, while
        // "bob" sets the entry's own field, which sample turns into movement when there is a rate.
        if (!readNumber(x, n)) return "\"" + key + "\" must be a number";
        if (key == "tilt")
            e.base.bodyTilt = n;
        else if (key == "leftArm")
            e.base.leftArm = n;
        else if (key == "rightArm")
            e.base.rightArm = n;
        else if (key == "arms")
            e.base.leftArm = e.base.rightArm = n;
        else if (key == "crouch")
            e.base.crouch = std::clamp(n, 0.0f, 1.0f);
        else if (key == "open")
            e.base.open = std::clamp(n, 0.0f, 1.0f);
        else if (key == "fade")
            e.base.fade = std::clamp(n, 0.0f, 1.0f);
        else if (key == "height")
            e.base.bob = n;
        else if (key == "swing")
            e.armSwing = n;
        else if (key == "legs")
            e.legSwing = n;
        else if (key == "rate") {
            if (n < 0) return "\"rate\" must not be negative";
            e.rate = n;
        } else if (key == "bob")
            e.bob = n;
        else if (key == "ease") {
            if (n < 0) return "\"ease\" must not be negative";
            e.ease = n;
        } else
            return "unknown key \"" + key +
                   "\" (known: tilt, leftArm, rightArm, arms, swing, legs, rate, bob, height, crouch, open, fade, "
                   "lying, move, ease)";
    }
    return {};
}

}  // namespace

PoseTable PoseTable::parse(const json& table, const std::string& label, std::vector<std::string>& errors) {
    PoseTable out;
    if (!table.is_object()) {
        errors.push_back(label + ": expected an object of poses by name");
        return out;
    }
    for (auto it = table.begin(); it != table.end(); ++it) {
        // A fresh entry per pose lets keys that are left out keep their defaults, and a
        // half-filled one is dropped together with its fault.
        PoseEntry e;
        std::string fault = readEntry(it.value(), e);
        if (!fault.empty()) {
            errors.push_back(label + ": pose \"" + it.key() + "\": " + fault);
            continue;
        }
        out.entries_.emplace(it.key(), e);
    }
    return out;
}

namespace {
struct SharedPoses {
    std::filesystem::path root;
    bool loaded = false;
    PoseTable table;
};
SharedPoses& sharedPoses() {
    static SharedPoses s;
    return s;
}
}  // namespace

// The loaded flag is set before reading, so a missing file is reported once and not tried again on
// each call. A new read assigns into the same static table: the returned reference stays valid,
// but pointers from find do not outlive it.
const PoseTable& PoseTable::shared() {
    SharedPoses& s = sharedPoses();
    if (s.loaded && s.root == ContentPaths::root()) return s.table;
    s.root = ContentPaths::root();
    s.loaded = true;
    const auto file = animationContentDir() / "poses.json";
    std::string error;
    std::vector<std::string> errors;
    if (auto j = readContentJson(file, error))
        s.table = parse(*j, contentLabel(file), errors);
    else {
        s.table = PoseTable{};
        errors.push_back(error + "; every character stands in the neutral pose");
    }
    for (const auto& e : errors) Log::error(e);
    return s.table;
}

// Only drops the flag; the old table stays in place until the next call of shared reads the file.
void PoseTable::reload() { sharedPoses().loaded = false; }

bool PoseTable::has(std::string_view name) const { return entries_.find(name) != entries_.end(); }

const PoseEntry* PoseTable::find(std::string_view name) const {
    auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : &it->second;
}

Pose PoseTable::sample(std::string_view name, float time) const {
    if (name.empty()) return Pose{};
    const PoseEntry* e = find(name);
    if (!e) {
        logOnce(std::string("pose:") + std::string(name),
                fmt::format("no pose for \"{}\" in animation/poses.json; it shows the neutral pose", name));
        return Pose{};
    }
    Pose p = e->base;
    if (e->rate > 0.0f) {
        // At rate 1 and time 0.25 the phase is a quarter turn: the sine is 1, so the left arm
        // gains the full swing, the right arm loses it, and the bob is at its top. At 0.5 the arms
        // are back and the bob is 0; it peaks again at 0.75.
        const float phase = 2.0f * std::numbers::pi_v<float> * e->rate * time;
        const float s = std::sin(phase);
        p.leftArm += e->armSwing * s;
        p.rightArm -= e->armSwing * s;
        p.legSwing += e->legSwing * s;
        p.bob += e->bob * 0.5f * (1.0f - std::cos(2.0f * phase));
    } else {
        // Without a cycle the bob is a constant lift on top of the base height.
        p.bob += e->bob;
    }
    return p;
}

// An unknown name gets the same 0.2 seconds as an entry without "ease", so the change to the
// neutral pose is eased too.
float PoseTable::easeTime(std::string_view name) const {
    const PoseEntry* e = find(name);
    return e ? e->ease : 0.2f;
}

// Keeps a copy of `current`. Passing what evaluate gives now lets a switch in the middle of an
// ease go on from the blended pose without a jump.
void PoseTrack::enter(std::string name, const Pose& current) {
    name_ = std::move(name);
    time_ = 0.0f;
    since_ = 0.0f;
    from_ = current;
}

// The pose time is replaced and may go back, but the easing time only grows: a negative dt counts
// as 0.
void PoseTrack::advance(float poseTime, float dt) {
    time_ = poseTime;
    since_ += std::max(dt, 0.0f);
}

Pose PoseTrack::evaluate() const {
    const PoseTable& table = PoseTable::shared();
    const Pose target = table.sample(name_, time_);
    const float ease = table.easeTime(name_);
    // Tested before the division, so an ease of 0 shows the target at once. With ease 0.2 and 0.05
    // seconds since enter, the blend is at 0.25. A track that was never entered starts far past
    // its ease.
    if (ease <= 0.0f || since_ >= ease) return target;
    return blendPoses(from_, target, since_ / ease);
}

}  // namespace engine
