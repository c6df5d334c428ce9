/*
 * Steps one named clip through time, calls the events it passes and keeps the resulting pose. Play
 * and Stop only switch the state and hand the pose on show to the track; time moves in advance,
 * which LateUpdate calls once with the frame's delta. Events run in the middle of that step and
 * may call Play or Stop themselves. Both raise generation_, and the step compares it with the
 * value it started from, so that it never writes its old time over a newly started clip.
 */
#include "engine/anim/Animation.h"

#include "engine/anim/ClipTable.h"
#include "engine/anim/OnceLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/reflect/Reflect.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {

HR_REGISTER_RECORD(ClipEvent, [](auto& t) {
    t.field("clip", &ClipEvent::clip);
    t.field("time", &ClipEvent::time);
    t.field("operation", &ClipEvent::operation);
    t.field("argument", &ClipEvent::argument);
});

HR_REGISTER_TYPE(Animation, [](auto& t) {
    t.field("clip", &Animation::clip);
    t.field("playAutomatically", &Animation::playAutomatically);
    t.field("events", &Animation::events);
    // Play is overloaded, so the cast has to pick the version that takes a clip name.
    t.op("Play", static_cast<void (Animation::*)(const std::string&)>(&Animation::Play));
    t.op("Stop", &Animation::Stop);
});

void Animation::Play() {
    if (clip.empty()) {
        logOnce("clipplayer:nodefault:" + gameObject().name(),
                fmt::format("Animation on \"{}\" has no default clip to play", gameObject().name()));
        return;
    }
    Play(clip);
}

void Animation::Play(const std::string& clipName) {
    const ClipDef* def = ClipTable::shared().find(clipName);
    if (!def) {
        logOnce("clipplayer:clip:" + clipName,
                fmt::format("Animation on \"{}\": no clip \"{}\" in animation/clips.json; ignored", gameObject().name(),
                            clipName));
        return;
    }
    // A clip that has run to its end has playing_ false, so playing it again gets past this test
    // and restarts it.
    if (playing_ && current_ == clipName) return;
    const Pose shown = track_.evaluate();
    current_ = clipName;
    time_ = 0.0f;
    playing_ = true;
    fresh_ = true;
    ++generation_;
    track_.enter(clipName, shown);
}

void Animation::Stop() {
    // A held clip that has ended is no longer playing but its name is still in the track, so Stop
    // must go on and release it.
    if (!playing_ && track_.name().empty()) return;
    playing_ = false;
    time_ = 0.0f;
    ++generation_;
    track_.enter(std::string(), track_.evaluate());
}

void Animation::setSpeed(std::string_view clipName, float s) {
    speeds_[std::string(clipName)] = std::max(s, 0.0f);
}

float Animation::speed(std::string_view clipName) const {
    auto it = speeds_.find(clipName);
    return it == speeds_.end() ? 1.0f : it->second;
}

void Animation::fire(const std::string& operation, const std::string& argument) {
    // An operation may destroy components or add new ones, so handles are collected first and each
    // is looked up again just before its call.
    std::vector<Handle<Component>> targets;
    for (const auto& c : gameObject().components())
        if (c->type() && c->type()->findOp(operation)) targets.emplace_back(c.get());
    if (targets.empty()) {
        logOnce("clipplayer:event:" + gameObject().name() + ":" + operation,
                fmt::format("Animation on \"{}\": clip \"{}\" has an event \"{}\" that no component of the object "
                            "has; ignored",
                            gameObject().name(), current_, operation));
        return;
    }
    for (const auto& h : targets) {
        Component* c = h.get();
        if (!c) continue;
        const OpInfo* op = c->type()->findOp(operation);
        // An operation without a parameter is called without one, and the event's argument is
        // dropped.
        if (op->arg == ArgKind::None)
            c->callOperation(operation);
        else
            c->callOperation(operation, argument);
    }
}

void Animation::fireEventsBetween(const ClipDef& def, float from, float to, unsigned generation) {
    // Events in (from, to], or [from, to] for the first step of a play.
    const bool inclusive = fresh_;
    fresh_ = false;
    struct Due {
        float time;
        const std::string* operation;
        const std::string* argument;
    };
    std::vector<Due> due;
    auto take = [&](float t, const std::string& op, const std::string& arg) {
        // An open start keeps an event that sits exactly on a step boundary from firing twice:
        // with steps 0 to 0.5 and 0.5 to 1, an event at 0.5 belongs to the first only.
        if ((inclusive ? t >= from : t > from) && t <= to) due.push_back({t, &op, &arg});
    };
    for (const auto& e : def.events) take(e.time, e.operation, e.argument);
    for (const auto& e : events)
        if (e.clip == def.name) take(e.time, e.operation, e.argument);
    // The stable sort keeps table events ahead of this player's own when their times are equal.
    std::stable_sort(due.begin(), due.end(), [](const Due& a, const Due& b) { return a.time < b.time; });
    // The event list may change under a call (a behaviour edits `events` or
    // plays another clip), so copy what is due first.
    std::vector<std::pair<std::string, std::string>> calls;
    for (const auto& d : due) calls.emplace_back(*d.operation, *d.argument);
    for (const auto& [op, arg] : calls) {
        // Once an event has switched or stopped the clip, the remaining events of the old one are
        // dropped.
        if (generation != generation_ || destroyed()) return;
        fire(op, arg);
    }
}

void Animation::advance(float dt) {
    if (!playing_) {
        // The clip's clock stands still here, but dt is still passed on so that a blend in
        // progress can finish.
        track_.advance(track_.time(), dt);
        pose_ = track_.evaluate();
        return;
    }
    const ClipDef* def = ClipTable::shared().find(current_);
    if (!def) {  // the table was reloaded without it
        Stop();
        pose_ = track_.evaluate();
        return;
    }
    const unsigned generation = generation_;
    const float step = std::max(dt, 0.0f) * speed(current_);
    float from = time_;
    float to = time_ + step;
    // With length 1, time 0.5 and a step of 3, the step is cut to end at 1.5. The loop fires (0.5,
    // 1], wraps to 0.5, and the call after it fires [0, 0.5].
    if (def->loop) {
        // A very fast clip passes each event at most once a frame.
        if (to - from > def->length) to = from + def->length;
        while (to >= def->length) {
            fireEventsBetween(*def, from, def->length, generation);
            if (generation != generation_) return;
            to -= def->length;
            from = 0.0f;
            // Marks the new lap as fresh, so events at time 0 fire on every lap and not just on
            // the first.
            fresh_ = true;
            if (to < def->length && to <= 0.0f) break;
        }
        fireEventsBetween(*def, from, to, generation);
        if (generation != generation_) return;
        time_ = to;
    } else if (to >= def->length) {
        fireEventsBetween(*def, from, def->length, generation);
        // An event at the end may have started another clip; returning here keeps the lines below
        // from ending that one.
        if (generation != generation_) return;
        time_ = def->length;
        playing_ = false;
        if (!def->hold) {
            // Brings the track to the last moment of the clip first, so the way back to neutral
            // starts from the end pose and not from the previous frame's.
            track_.advance(time_, dt);
            track_.enter(std::string(), track_.evaluate());
        }
    } else {
        fireEventsBetween(*def, from, to, generation);
        if (generation != generation_) return;
        time_ = to;
    }
    track_.advance(time_, dt);
    pose_ = track_.evaluate();
}

void Animation::OnEnable() {
    // Testing for an empty name here avoids the log line that Play() writes when there is no
    // default clip.
    if (playAutomatically && !clip.empty()) Play(clip);
}

void Animation::OnDisable() {
    Stop();
    // The huge step lets the blend started by Stop run out at once, so pose() does not stay half
    // way.
    track_.advance(0.0f, 1e6f);
    pose_ = track_.evaluate();
}

void Animation::LateUpdate() { advance(world().time().deltaTime); }

}  // namespace engine
