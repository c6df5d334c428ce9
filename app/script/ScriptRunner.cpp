#include "app/script/ScriptRunner.h"

#include "app/autoplay/ButtonPresser.h"
#include "app/script/PathResolver.h"
#include "app/script/ScriptFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Keyboard.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/reflect/TypeInfo.h"

#include <cmath>
#include <sstream>

namespace app {

using engine::GameObject;
using engine::PlayerPrefs;
using A = ScriptArg;

namespace {
constexpr double kEps = 1e-6;

std::string inQuotes(const std::string& s) { return "\"" + s + "\""; }
}  // namespace

const std::map<std::string, ScriptRunner::Command, std::less<>>& ScriptRunner::commands() {
    using R = ScriptRunner;
    static const std::map<std::string, Command, std::less<>> table = {
        {"prefs-clear", {{}, {}, &R::prefsClear}},
        {"pref", {{A::Word, A::Int}, {}, &R::pref}},
        {"pref-float", {{A::Word, A::Float}, {}, &R::prefFloat}},
        {"pref-text", {{A::Word, A::Rest}, {}, &R::prefText}},
        {"load", {{A::Rest}, {}, &R::load}},
        {"frames", {{A::Count}, {}, &R::frames}},
        {"wait", {{A::Seconds}, {}, &R::wait}},
        {"wait-scaled", {{A::Seconds}, {}, &R::waitScaled}},
        {"until", {{A::Word}, {}, &R::until}},  // its own shape, checked by the parser
        {"advance-clock", {{A::ClockSeconds}, {}, &R::advanceClock}},
        {"click", {{A::Word}, {}, &R::click}},
        {"press", {{A::Word}, {}, &R::press}},
        {"release", {{A::Word}, {}, &R::release}},
        {"hold", {{A::Word, A::Seconds}, {}, &R::hold}},
        {"drag", {{A::Word, A::Pixels, A::Pixels, A::Seconds}, {}, &R::drag}},
        {"key", {{A::Key, A::Seconds}, {}, &R::key}},
        {"call", {{A::Word, A::Word}, {A::Word}, &R::call}},
        {"move", {{A::Word, A::Word}, {}, &R::move}},
        {"activate", {{A::Word}, {}, &R::activate}},
        {"deactivate", {{A::Word}, {}, &R::deactivate}},
        {"set-field", {{A::Word, A::Word, A::Rest}, {}, &R::setField}},
        {"network", {{A::OnOff}, {}, &R::network}},
        {"ads", {{A::Word, A::OnOff}, {}, &R::ads}},
        {"ad-close", {{}, {A::Word}, &R::adClose}},
        {"expect-active", {{A::Word}, {}, &R::expectActive}},
        {"expect-inactive", {{A::Word}, {}, &R::expectInactive}},
        {"expect-exists", {{A::Word}, {}, &R::expectExists}},
        {"expect-missing", {{A::Word}, {}, &R::expectMissing}},
        {"expect-count", {{A::Word, A::Count}, {}, &R::expectCount}},
        {"expect-pref", {{A::Word, A::Rest}, {}, &R::expectPref}},
        {"expect-no-pref", {{A::Word}, {}, &R::expectNoPref}},
        {"expect-event", {{A::Word}, {}, &R::expectEvent}},
        {"expect-no-event", {{A::Word}, {}, &R::expectNoEvent}},
        {"expect-event-count", {{A::Word, A::Count}, {}, &R::expectEventCount}},
        {"expect-log", {{A::Rest}, {}, &R::expectLog}},
        {"expect-no-log", {{A::Rest}, {}, &R::expectNoLog}},
        {"expect-text", {{A::Word, A::Rest}, {}, &R::expectText}},
        // PATH TYPE.FIELD VALUE [TOL], or TYPE.FIELD VALUE [TOL] on the first
        // live TYPE (the parser writes that as @TYPE TYPE.FIELD ...).
        {"expect-field", {{A::Word, A::Word, A::Word}, {A::Tolerance}, &R::expectField}},
        {"expect-static", {{A::Word, A::Rest}, {}, &R::expectStatic}},
        {"expect-scene", {{A::Rest}, {}, &R::expectScene}},
        {"expect-timescale", {{A::TimeScale}, {}, &R::expectTimescale}},
        {"expect-screen", {{A::ScreenSide, A::ScreenSide}, {}, &R::expectScreen}},
        {"screenshot", {{A::Word}, {}, &R::screenshot}},
    };
    return table;
}

ScriptRunner::ScriptRunner(std::vector<ScriptCommand> commands, std::string file, engine::World& world,
                           ScriptHooks hooks)
    : commands_(std::move(commands)), file_(std::move(file)), world_(world), hooks_(std::move(hooks)) {}

ScriptRunner::~ScriptRunner() { releaseAll(); }

ScriptRunner::Step ScriptRunner::fail(const std::string& message) {
    pendingError_ = message;
    return Step::Fail;
}

ScriptRunner::Step ScriptRunner::waitUntil(std::function<Step()> check) {
    const Step now = check();
    if (now == Step::Wait) waitCheck_ = std::move(check);
    return now;
}

GameObject* ScriptRunner::object(const std::string& path) {
    std::string err;
    GameObject* go = resolvePath(world_, path, hooks_, err);
    if (!go) pendingError_ = "expected an object at " + path + ", got " + err;
    return go;
}

ScriptRunner::State ScriptRunner::beforeFrame() {
    while (state_ == State::Running) {
        if (next_ >= commands_.size()) {
            state_ = State::Passed;
            break;
        }
        const ScriptCommand& c = commands_[next_];
        Step s = Step::Done;
        if (waitCheck_) {
            s = waitCheck_();
        } else {
            auto it = commands().find(c.name);
            s = it == commands().end() ? fail("unknown command") : (this->*(it->second.run))(c);
        }
        if (s == Step::Wait) return state_;
        waitCheck_ = nullptr;
        if (s == Step::Fail) {
            failure_ = file_ + ":" + std::to_string(c.line) + ": " + c.text + ": " + pendingError_;
            state_ = State::Failed;
            break;
        }
        ++passed_;
        ++next_;
    }
    if (state_ != State::Running) releaseAll();
    return state_;
}

// ------------------------------------------------------------ waiting, time

ScriptRunner::Step ScriptRunner::frames(const ScriptCommand& c) {
    auto left = std::make_shared<long long>(std::stoll(c.args[0]));
    return waitUntil([left] { return (*left)-- > 0 ? Step::Wait : Step::Done; });
}

ScriptRunner::Step ScriptRunner::wait(const ScriptCommand& c) {
    const double until = world_.time().unscaledTime + std::stod(c.args[0]);
    return waitUntil([this, until] { return world_.time().unscaledTime + kEps < until ? Step::Wait : Step::Done; });
}

ScriptRunner::Step ScriptRunner::waitScaled(const ScriptCommand& c) {
    const double until = world_.time().time + std::stod(c.args[0]);
    return waitUntil([this, until] { return world_.time().time + kEps < until ? Step::Wait : Step::Done; });
}

bool ScriptRunner::conditionHolds(const ScriptCommand& c, std::string& got) {
    const std::string& kind = c.args[0];
    if (kind == "active" || kind == "inactive") {
        std::string err;
        GameObject* go = resolvePath(world_, c.args[1], hooks_, err);
        const bool active = go && go->activeInHierarchy();
        got = !go ? err : active ? "active" : "inactive";
        return go && (kind == "active") == active;
    }
    if (kind == "scene") {
        std::string canonical;
        if (!hooks_.sceneKnown || !hooks_.sceneKnown(c.args[1], canonical)) canonical = c.args[1];
        got = hooks_.sceneName ? hooks_.sceneName() : "";
        return got == canonical && !world_.loadPending();
    }
    if (kind == "event") {
        const int n = hooks_.eventCount ? hooks_.eventCount(c.args[1]) : 0;
        got = std::to_string(n) + " events";
        return n > 0;
    }
    return prefMatches(c.args[1], c.args[2], got);
}

ScriptRunner::Step ScriptRunner::until(const ScriptCommand& c) {
    const double deadline = world_.time().unscaledTime + std::stod(c.args.back());
    return waitUntil([this, &c, deadline] {
        std::string got;
        if (conditionHolds(c, got)) return Step::Done;
        if (world_.time().unscaledTime + kEps >= deadline)
            return fail("expected " + c.args[0] + " " + c.args[1] + (c.args.size() > 3 ? " " + c.args[2] : "") +
                        " within " + c.args.back() + " s, got " + got);
        return Step::Wait;
    });
}

ScriptRunner::Step ScriptRunner::advanceClock(const ScriptCommand& c) {
    if (!hooks_.advanceClock) return fail("expected a game clock to move, got none in this build");
    hooks_.advanceClock(std::stod(c.args[0]));
    return Step::Done;
}

// ------------------------------------------------- preferences, scenes, services

ScriptRunner::Step ScriptRunner::prefsClear(const ScriptCommand&) {
    PlayerPrefs::DeleteAll();
    return Step::Done;
}

ScriptRunner::Step ScriptRunner::pref(const ScriptCommand& c) {
    PlayerPrefs::SetInt(c.args[0], static_cast<int>(std::stoll(c.args[1])));  // within int: checked when read
    return Step::Done;
}

ScriptRunner::Step ScriptRunner::prefFloat(const ScriptCommand& c) {
    PlayerPrefs::SetFloat(c.args[0], static_cast<float>(std::stod(c.args[1])));  // within float: checked when read
    return Step::Done;
}

ScriptRunner::Step ScriptRunner::prefText(const ScriptCommand& c) {
    PlayerPrefs::SetString(c.args[0], c.args[1]);
    return Step::Done;
}

ScriptRunner::Step ScriptRunner::load(const ScriptCommand& c) {
    std::string err;
    if (!hooks_.loadScene || !hooks_.loadScene(c.args[0], err)) return fail("expected a scene, got " + err);
    return Step::Done;
}

ScriptRunner::Step ScriptRunner::network(const ScriptCommand& c) {
    if (hooks_.setNetwork) hooks_.setNetwork(c.args[0] == "on");
    return Step::Done;
}

ScriptRunner::Step ScriptRunner::ads(const ScriptCommand& c) {
    if (hooks_.setAdsFill) hooks_.setAdsFill(c.args[1] == "on");
    return Step::Done;
}

ScriptRunner::Step ScriptRunner::adClose(const ScriptCommand& c) {
    std::string err;
    if (!hooks_.adClose || !hooks_.adClose(!c.args.empty(), err)) return fail("expected a showing ad, got " + err);
    return Step::Done;
}

ScriptRunner::Step ScriptRunner::screenshot(const ScriptCommand& c) {
    if (!hooks_.screenshot) {
        notes_.push_back(file_ + ":" + std::to_string(c.line) + ": screenshot skipped (headless)");
        return Step::Done;
    }
    std::string err;
    if (!hooks_.screenshot(c.args[0], err)) return fail("expected a screenshot, got " + err);
    // The picture is read once the next frame is drawn: nothing else runs
    // before it, and a last line's picture is written before the session ends.
    auto drawn = std::make_shared<bool>(false);
    return waitUntil([drawn] {
        if (*drawn) return Step::Done;
        *drawn = true;
        return Step::Wait;
    });
}

// ----------------------------------------------- set-ups the content lacks

ScriptRunner::Step ScriptRunner::call(const ScriptCommand& c) {
    const auto& a = c.args;
    GameObject* go = object(a[0]);
    if (!go) return Step::Fail;
    std::string type, op;
    if (!splitTypeMember(a[1], type, op)) return fail("expected TYPE.OPERATION, got " + inQuotes(a[1]));
    engine::Component* comp = go->GetComponent(type);
    if (!comp) return fail("expected a " + type + " on " + go->path() + ", got none");
    const engine::OpInfo* info = comp->type()->findOp(op);
    if (!info) return fail("expected an operation " + type + "." + op + ", got none");
    if (info->arg != engine::ArgKind::None && a.size() < 3)
        return fail(std::string("expected ") + engine::argKindName(info->arg) + " argument, got none");
    const bool ok = a.size() >= 3 ? comp->callOperation(op, a[2]) : comp->callOperation(op);
    if (!ok) return fail("expected the call to run, got a refused argument " + inQuotes(a.size() >= 3 ? a[2] : ""));
    return Step::Done;
}

ScriptRunner::Step ScriptRunner::move(const ScriptCommand& c) {
    GameObject* go = object(c.args[0]);
    if (!go) return Step::Fail;
    GameObject* target = object(c.args[1]);
    if (!target) return Step::Fail;
    go->transform().setPositionAndRotation(target->transform().position(), target->transform().rotation());
    return Step::Done;
}

ScriptRunner::Step ScriptRunner::activate(const ScriptCommand& c) {
    GameObject* go = object(c.args[0]);
    if (!go) return Step::Fail;
    go->SetActive(true);
    return Step::Done;
}

ScriptRunner::Step ScriptRunner::deactivate(const ScriptCommand& c) {
    GameObject* go = object(c.args[0]);
    if (!go) return Step::Fail;
    go->SetActive(false);
    return Step::Done;
}

ScriptRunner::Step ScriptRunner::setField(const ScriptCommand& c) {
    GameObject* go = object(c.args[0]);
    if (!go) return Step::Fail;
    std::string err;
    if (!writeField(world_, hooks_, *go, c.args[1], c.args[2], err)) return fail(err);
    return Step::Done;
}

}  // namespace app
