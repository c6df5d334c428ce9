/*
 * Carries out a list of parsed script commands against a world, a few per frame. beforeFrame
 * drives everything: run starts a command, and while that command answers Wait, later calls hand
 * the same command to waitStep instead. run sets the deadlines, the frame count and the held
 * object that waitStep reads; commands can share these fields because no more than one command
 * waits at a time. Most arguments are indexed and parsed without a check, so their number and form
 * must be settled before the commands get here.
 */
#include "app/script/ScriptRunner.h"

#include "app/script/PathResolver.h"
#include "engine/core/Handle.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/reflect/TypeInfo.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <sstream>

namespace app {

using engine::GameObject;
using engine::PlayerPrefs;

namespace {
// Slack for clock comparisons, so that a sum of frame times landing just short of a deadline
// counts as reached: with a deadline of 2.0, a clock at 1.9999995 is done.
constexpr double kEps = 1e-6;

std::string inQuotes(const std::string& s) { return "\"" + s + "\""; }

// A stream prints six significant digits and drops trailing zeros, so a stored float 0.1 reads
// "0.1", where std::to_string would give "0.100000".
std::string numberText(double v) {
    std::ostringstream o;
    o << v;
    return o.str();
}

// A stored preference as text, or empty when the key is absent.
bool prefText(const std::string& key, std::string& out) {
    // The order decides when a key is in more than one map: ints win over floats, and floats over
    // texts. prefMatches relies on the same order.
    const auto& d = PlayerPrefs::store().data();
    if (auto it = d.ints.find(key); it != d.ints.end()) {
        out = std::to_string(it->second);
        return true;
    }
    if (auto it = d.floats.find(key); it != d.floats.end()) {
        out = numberText(it->second);
        return true;
    }
    if (auto it = d.texts.find(key); it != d.texts.end()) {
        out = it->second;
        return true;
    }
    return false;
}

// Leaves the stored text, or "no such key", in `got` whatever the result, so that callers can put
// it in their failure message.
bool prefMatches(const std::string& key, const std::string& want, std::string& got) {
    if (!prefText(key, got)) {
        got = "no such key";
        return false;
    }
    const auto& d = PlayerPrefs::store().data();
    // A float is compared as a number, but only when no int has the same key, since prefText would
    // then have reported the int.
    if (auto it = d.floats.find(key); it != d.floats.end() && !d.ints.count(key)) {
        try {
            // The tolerance grows with the wanted value but has a floor: 250 allows a difference
            // of 0.025, while 0.5 still allows 0.0001.
            return std::abs(std::stod(want) - it->second) <= 1e-4 * std::max(1.0, std::abs(std::stod(want)));
        } catch (const std::exception&) {
            // A wanted text that is not a number cannot match a stored float.
            return false;
        }
    }
    // Ints and texts must match letter for letter: a stored int 5 matches "5" but not "5.0".
    return got == want;
}
}  // namespace

// The world is kept by reference and must outlive the runner.
ScriptRunner::ScriptRunner(std::vector<ScriptCommand> commands, std::string file, engine::World& world,
                           ScriptHooks hooks)
    : commands_(std::move(commands)), file_(std::move(file)), world_(world), hooks_(std::move(hooks)) {}

// Returns Step::Fail so that a command can end with `return fail(...)`. The message holds only the
// expected and actual values; beforeFrame puts the file, line and command text in front.
ScriptRunner::Step ScriptRunner::fail(const std::string& message) {
    pendingError_ = message;
    return Step::Fail;
}

// On null the reason is already in pendingError_, so callers return Step::Fail directly; going
// through fail would overwrite it.
GameObject* ScriptRunner::object(const std::string& path) {
    std::string err;
    GameObject* go = resolvePath(world_, path, hooks_, err);
    if (!go) pendingError_ = "expected an object at " + path + ", got " + err;
    return go;
}

// Runs commands back to back until one waits, one fails or the list ends, so several instant
// commands take effect before the same frame. After Passed or Failed the loop is skipped and
// further calls just repeat the result.
ScriptRunner::State ScriptRunner::beforeFrame() {
    while (state_ == State::Running) {
        // An empty list passes on the first call.
        if (next_ >= commands_.size()) {
            state_ = State::Passed;
            break;
        }
        const ScriptCommand& c = commands_[next_];
        // A waiting command must not go through run again: that would push its deadline back each
        // frame and, for hold and finger, press again.
        const Step s = waiting_ ? waitStep(c) : run(c);
        if (s == Step::Wait) {
            waiting_ = true;
            return state_;
        }
        waiting_ = false;
        // next_ and passed_ stay put on a failure, so passed_ counts just the commands that
        // finished.
        if (s == Step::Fail) {
            failure_ = file_ + ":" + std::to_string(c.line) + ": " + c.text + ": " + pendingError_;
            state_ = State::Failed;
            break;
        }
        ++passed_;
        ++next_;
    }
    return state_;
}

// Tests the condition of an until command once, without waiting. `got` receives what was found,
// for the timeout message.
bool ScriptRunner::conditionHolds(const ScriptCommand& c, std::string& got) {
    const std::string& kind = c.args[0];
    if (kind == "active" || kind == "inactive") {
        std::string err;
        GameObject* go = resolvePath(world_, c.args[1], hooks_, err);
        const bool active = go && go->activeInHierarchy();
        got = !go ? err : active ? "active" : "inactive";
        // An object that cannot be resolved is neither active nor inactive, so both conditions
        // stay false until it exists.
        return go && (kind == "active") == active;
    }
    if (kind == "scene") {
        std::string canonical;
        // A name the hook knows is replaced by its canonical form; any other is compared as
        // written.
        if (!hooks_.sceneKnown || !hooks_.sceneKnown(c.args[1], canonical)) canonical = c.args[1];
        got = hooks_.sceneName ? hooks_.sceneName() : "";
        // A matching name is not enough while a load is pending, or the script would go on before
        // the load is over.
        return got == canonical && !world_.loadPending();
    }
    if (kind == "event") {
        const int n = hooks_.eventCount ? hooks_.eventCount(c.args[1]) : 0;
        got = std::to_string(n) + " events";
        return n > 0;
    }
    // Any other kind is treated as a preference, with the key in args[1] and the wanted value in
    // args[2].
    return prefMatches(c.args[1], c.args[2], got);
}

// Asked once per beforeFrame call for a command that has already started, and also by run itself
// for commands that may be over at once.
ScriptRunner::Step ScriptRunner::waitStep(const ScriptCommand& c) {
    const auto& t = world_.time();
    // run has already answered Wait once with the full count, so "frames 3" goes 3, 2, 1 with a
    // frame after each and is done when the count reaches 0.
    if (c.name == "frames") return --framesLeft_ > 0 ? Step::Wait : Step::Done;
    if (c.name == "wait") return t.unscaledTime + kEps < untilUnscaled_ ? Step::Wait : Step::Done;
    if (c.name == "wait-scaled") return t.time + kEps < untilScaled_ ? Step::Wait : Step::Done;
    if (c.name == "hold") {
        if (t.unscaledTime + kEps < untilUnscaled_) return Step::Wait;
        std::string err;
        engine::Handle<GameObject> h(held_);
        // With an empty handle or no button hook there is nothing to release, and the hold still
        // ends as done.
        if (h && hooks_.button && !hooks_.button(*h, ButtonAction::Release, err)) return fail(err);
        return Step::Done;
    }
    if (c.name == "finger") {
        if (t.unscaledTime + kEps < untilUnscaled_) return Step::Wait;
        if (hooks_.fingerUp) hooks_.fingerUp();
        return Step::Done;
    }
    if (c.name == "until") {
        std::string got;
        // The condition is tested before the deadline, so one that comes true on the last frame
        // passes, and a timeout of 0 still gets one test.
        if (conditionHolds(c, got)) return Step::Done;
        // Only a preference condition has more than three arguments, so its value is added: "pref
        // coins 5 10" reads "expected pref coins 5 within 10 s".
        if (t.unscaledTime + kEps >= untilUnscaled_)
            return fail("expected " + c.args[0] + " " + c.args[1] + (c.args.size() > 3 ? " " + c.args[2] : "") +
                        " within " + c.args.back() + " s, got " + got);
        return Step::Wait;
    }
    return Step::Done;
}

// Starts a command and finishes it at once where it can. Commands that need time store their end
// point first and then either ask waitStep or answer Wait.
ScriptRunner::Step ScriptRunner::run(const ScriptCommand& c) {
    const std::string& n = c.name;
    const auto& a = c.args;
    auto& t = world_.time();

    if (n == "frames") {
        framesLeft_ = std::stoll(a[0]);
        return framesLeft_ > 0 ? Step::Wait : Step::Done;
    }
    if (n == "wait") {
        // The end point is fixed once, from the clock at the start. Asking waitStep straight away
        // lets a wait of 0 finish without costing a frame.
        untilUnscaled_ = t.unscaledTime + std::stod(a[0]);
        return waitStep(c);
    }
    if (n == "wait-scaled") {
        untilScaled_ = t.time + std::stod(a[0]);
        return waitStep(c);
    }
    if (n == "until") {
        // The timeout is the last argument, whose index differs because a preference condition has
        // one argument more than the others.
        untilUnscaled_ = t.unscaledTime + std::stod(a.back());
        return waitStep(c);
    }
    if (n == "prefs-clear") {
        PlayerPrefs::DeleteAll();
        return Step::Done;
    }
    if (n == "pref") {
        PlayerPrefs::SetInt(a[0], static_cast<int>(std::stoll(a[1])));
        return Step::Done;
    }
    if (n == "pref-float") {
        PlayerPrefs::SetFloat(a[0], std::stof(a[1]));
        return Step::Done;
    }
    if (n == "pref-text") {
        PlayerPrefs::SetString(a[0], a[1]);
        return Step::Done;
    }
    if (n == "load") {
        std::string err;
        if (!hooks_.loadScene || !hooks_.loadScene(a[0], err)) return fail("expected a scene, got " + err);
        // Done means the hook accepted the load, not that the scene is there; "until scene" also
        // waits for the pending load.
        return Step::Done;
    }
    if (n == "click" || n == "press" || n == "release" || n == "hold") {
        GameObject* go = object(a[0]);
        if (!go) return Step::Fail;
        if (!go->activeInHierarchy()) return fail("expected an active object, got an inactive one");
        // hold starts as a Press; its Release comes from waitStep when the time is up.
        const ButtonAction action = n == "click"     ? ButtonAction::Click
                                    : n == "release" ? ButtonAction::Release
                                                     : ButtonAction::Press;
        std::string err;
        if (!hooks_.button) return fail("expected buttons, got none in this build");
        if (!hooks_.button(*go, action, err)) return fail(err);
        if (n == "hold") {
            held_ = go;
            untilUnscaled_ = t.unscaledTime + std::stod(a[1]);
            // Answers Wait without asking waitStep, so even a hold of 0 seconds has a frame
            // between press and release.
            return Step::Wait;
        }
        return Step::Done;
    }
    if (n == "finger") {
        GameObject* go = object(a[0]);
        if (!go) return Step::Fail;
        if (!go->activeInHierarchy()) return fail("expected an active object, got an inactive one");
        if (!hooks_.fingerDown) return fail("expected a screen to touch, got none in this build");
        // The two offsets are optional and default to 0.
        const float dx = a.size() > 2 ? std::stof(a[2]) : 0.0f, dy = a.size() > 3 ? std::stof(a[3]) : 0.0f;
        std::string err;
        if (!hooks_.fingerDown(*go, dx, dy, err)) return fail(err);
        untilUnscaled_ = t.unscaledTime + std::stod(a[1]);
        return waitStep(c);
    }
    if (n == "call") {
        GameObject* go = object(a[0]);
        if (!go) return Step::Fail;
        std::string type, op;
        if (!splitTypeMember(a[1], type, op)) return fail("expected TYPE.OPERATION, got " + inQuotes(a[1]));
        engine::Component* comp = go->GetComponent(type);
        if (!comp) return fail("expected a " + type + " on " + go->path() + ", got none");
        // Looked up before the call so that an unknown operation gets its own message and is not
        // reported as a refused argument.
        const engine::OpInfo* info = comp->type()->findOp(op);
        if (!info) return fail("expected an operation " + type + "." + op + ", got none");
        if (info->arg != engine::ArgKind::None && a.size() < 3)
            return fail(std::string("expected ") + engine::argKindName(info->arg) + " argument, got none");
        const bool ok = a.size() >= 3 ? comp->callOperation(op, a[2]) : comp->callOperation(op);
        if (!ok) return fail("expected the call to run, got a refused argument " + inQuotes(a.size() >= 3 ? a[2] : ""));
        return Step::Done;
    }
    if (n == "move") {
        GameObject* go = object(a[0]);
        if (!go) return Step::Fail;
        // Both objects are resolved before anything moves, so a bad target path leaves the first
        // object where it was.
        GameObject* target = object(a[1]);
        if (!target) return Step::Fail;
        go->transform().setPositionAndRotation(target->transform().position(), target->transform().rotation());
        return Step::Done;
    }
    if (n == "network") {
        // Without a hook this does nothing and still succeeds. Any word but "on" switches the
        // network off.
        if (hooks_.setNetwork) hooks_.setNetwork(a[0] == "on");
        return Step::Done;
    }
    if (n == "ads") {
        if (hooks_.setAdsFill) hooks_.setAdsFill(a[1] == "on");
        return Step::Done;
    }
    if (n == "ad-close") {
        std::string err;
        // Only the presence of an argument is passed on, not its text.
        if (!hooks_.adClose || !hooks_.adClose(!a.empty(), err)) return fail("expected a showing ad, got " + err);
        return Step::Done;
    }
    if (n == "expect-active" || n == "expect-inactive") {
        // An object that cannot be resolved fails both checks; absence is tested with
        // expect-missing.
        GameObject* go = object(a[0]);
        if (!go) return Step::Fail;
        const bool want = n == "expect-active";
        if (go->activeInHierarchy() != want)
            return fail(std::string("expected ") + (want ? "active" : "inactive") + ", got " +
                        (want ? "inactive" : "active"));
        return Step::Done;
    }
    if (n == "expect-exists") return object(a[0]) ? Step::Done : Step::Fail;
    if (n == "expect-missing") {
        std::string err;
        if (GameObject* go = resolvePath(world_, a[0], hooks_, err))
            return fail("expected nothing, got " + go->path());
        return Step::Done;
    }
    if (n == "expect-pref") {
        std::string got;
        if (!prefMatches(a[0], a[1], got)) return fail("expected " + a[1] + ", got " + got);
        return Step::Done;
    }
    if (n == "expect-no-pref") {
        std::string got;
        if (prefText(a[0], got)) return fail("expected no key, got " + got);
        return Step::Done;
    }
    if (n == "expect-event" || n == "expect-no-event" || n == "expect-event-count") {
        const int count = hooks_.eventCount ? hooks_.eventCount(a[0]) : 0;
        // -1 switches the count comparison off for the other two commands, while a wanted count of
        // 0 is still checked.
        const int want = n == "expect-event-count" ? std::stoi(a[1]) : -1;
        if (n == "expect-event" && count == 0) return fail("expected the event, got none");
        if (n == "expect-no-event" && count > 0) return fail("expected no event, got " + std::to_string(count));
        if (want >= 0 && count != want) return fail("expected " + a[1] + " events, got " + std::to_string(count));
        return Step::Done;
    }
    if (n == "expect-log") {
        if (!engine::Log::contains(a[0])) return fail("expected a log line with " + inQuotes(a[0]) + ", got none");
        return Step::Done;
    }
    if (n == "expect-text") {
        GameObject* go = object(a[0]);
        if (!go) return Step::Fail;
        std::string text;
        if (!hooks_.readText || !hooks_.readText(*go, text)) return fail("expected a text element, got none");
        if (text != a[1]) return fail("expected " + inQuotes(a[1]) + ", got " + inQuotes(text));
        return Step::Done;
    }
    if (n == "expect-field") {
        std::string type, field, err;
        if (!splitTypeMember(a[0], type, field)) return fail("expected TYPE.FIELD, got " + inQuotes(a[0]));
        bool wantLength = false;
        // A ".length" ending asks for the size of a list: "items.length" becomes "items". The size
        // test requires at least one character before the ending.
        if (field.size() > 7 && field.compare(field.size() - 7, 7, ".length") == 0) {
            wantLength = true;
            field.resize(field.size() - 7);
        }
        engine::Component* comp = firstOfType(world_, type, err);
        if (!comp) return fail("expected a live " + type + ", got " + err);
        const engine::FieldInfo* f = comp->type()->findField(field);
        if (!f) return fail("expected a field " + type + "." + field + ", got none");
        nlohmann::json v = f->read(comp);
        if (wantLength) {
            if (!v.is_array()) return fail("expected a list, got " + v.dump());
            // The size replaces the list, so the number comparison below serves both cases.
            v = v.size();
        }
        const std::string& want = a[1];
        if (v.is_number()) {
            double w = 0;
            try {
                w = std::stod(want);
            } catch (const std::exception&) {
                return fail("expected " + want + ", got " + v.dump());
            }
            // An optional third argument widens the tolerance: with 1.5 wanted and 0.1 allowed,
            // 1.58 passes and 1.65 fails.
            const double tol = a.size() >= 3 ? std::stod(a[2]) : 1e-6;
            if (std::abs(v.get<double>() - w) > tol) return fail("expected " + want + ", got " + v.dump());
            return Step::Done;
        }
        // A string is compared without JSON quotes, anything else as compact JSON, such as true,
        // null or [1,2].
        const std::string got = v.is_string() ? v.get<std::string>() : v.dump();
        if (got != want) return fail("expected " + want + ", got " + got);
        return Step::Done;
    }
    if (n == "expect-scene") {
        std::string canonical;
        // Unlike "until scene", a name the hook does not know fails here at once.
        if (!hooks_.sceneKnown || !hooks_.sceneKnown(a[0], canonical))
            return fail("expected a scene of the build list, got " + inQuotes(a[0]));
        const std::string got = hooks_.sceneName ? hooks_.sceneName() : "";
        if (got != canonical) return fail("expected " + inQuotes(canonical) + ", got " + inQuotes(got));
        return Step::Done;
    }
    if (n == "expect-timescale") {
        if (std::abs(t.timeScale - std::stod(a[0])) > 1e-6)
            return fail("expected " + a[0] + ", got " + numberText(t.timeScale));
        return Step::Done;
    }
    if (n == "screenshot") {
        // Without a screenshot hook the command leaves a note and counts as passed, so the same
        // script can run headless.
        if (!hooks_.screenshot) {
            notes_.push_back(file_ + ":" + std::to_string(c.line) + ": screenshot skipped (headless)");
            return Step::Done;
        }
        std::string err;
        if (!hooks_.screenshot(a[0], err)) return fail("expected a screenshot, got " + err);
        return Step::Done;
    }
    return fail("unknown command");
}

}  // namespace app
