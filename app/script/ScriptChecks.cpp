// What a scripted session checks: objects, preferences, analytics events,
// the log, texts, fields, static values, the scene, the time scale and the
// screen.
#include "app/script/ScriptRunner.h"

#include "app/script/PathResolver.h"
#include "app/script/ScriptFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/platform/Screen.h"

#include <cmath>
#include <sstream>

namespace app {

using engine::GameObject;

namespace {
std::string inQuotes(const std::string& s) { return "\"" + s + "\""; }

// Stream formatting keeps six significant digits and drops trailing zeros, so 1.5 reads "1.5"
// where std::to_string would give "1.500000".
std::string numberText(double v) {
    std::ostringstream o;
    o << v;
    return o.str();
}
}  // namespace

ScriptRunner::Step ScriptRunner::expectActive(const ScriptCommand& c) {
    GameObject* go = object(c.args[0]);
    if (!go) return Step::Fail;
    if (!go->activeInHierarchy()) return fail("expected active, got inactive");
    return Step::Done;
}

ScriptRunner::Step ScriptRunner::expectInactive(const ScriptCommand& c) {
    GameObject* go = object(c.args[0]);
    // A path with no object fails as well: inactive means present but switched off, while
    // expectMissing covers absence.
    if (!go) return Step::Fail;
    if (go->activeInHierarchy()) return fail("expected inactive, got active");
    return Step::Done;
}

ScriptRunner::Step ScriptRunner::expectExists(const ScriptCommand& c) {
    return object(c.args[0]) ? Step::Done : Step::Fail;
}

ScriptRunner::Step ScriptRunner::expectMissing(const ScriptCommand& c) {
    std::string err;
    // Finding nothing is the result wanted, so err goes unused. An inactive object at a plain path
    // or under name: is still found and fails this check; tag: finds active objects only.
    if (GameObject* go = resolvePath(world_, c.args[0], hooks_, err)) return fail("expected nothing, got " + go->path());
    return Step::Done;
}

ScriptRunner::Step ScriptRunner::expectCount(const ScriptCommand& c) {
    std::string err;
    const long long want = std::stoll(c.args[1]);
    const int got = countMatching(world_, c.args[0], err);
    // countMatching gives -1 with err for a form it cannot count; testing this first reports the
    // reason rather than a wrong number.
    if (got < 0) return fail("expected objects matching " + c.args[0] + ", got " + err);
    if (got != want) return fail("expected " + c.args[1] + " objects, got " + std::to_string(got));
    return Step::Done;
}

ScriptRunner::Step ScriptRunner::expectPref(const ScriptCommand& c) {
    std::string got;
    if (!prefMatches(c.args[0], c.args[1], got)) return fail("expected " + c.args[1] + ", got " + got);
    return Step::Done;
}

ScriptRunner::Step ScriptRunner::expectNoPref(const ScriptCommand& c) {
    std::string got;
    if (prefAsText(c.args[0], got)) return fail("expected no key, got " + got);
    return Step::Done;
}

ScriptRunner::Step ScriptRunner::expectEvent(const ScriptCommand& c) {
    // Without an eventCount hook the count is 0, so this check fails while expectNoEvent passes.
    // With the live hooks, events sent before makeLiveHooks ran do not count.
    if ((hooks_.eventCount ? hooks_.eventCount(c.args[0]) : 0) == 0) return fail("expected the event, got none");
    return Step::Done;
}

ScriptRunner::Step ScriptRunner::expectNoEvent(const ScriptCommand& c) {
    const int count = hooks_.eventCount ? hooks_.eventCount(c.args[0]) : 0;
    if (count > 0) return fail("expected no event, got " + std::to_string(count));
    return Step::Done;
}

ScriptRunner::Step ScriptRunner::expectEventCount(const ScriptCommand& c) {
    const int count = hooks_.eventCount ? hooks_.eventCount(c.args[0]) : 0;
    // The number must match exactly: with 3 wanted, both 2 and 4 fail. expectEvent is the form for
    // at least one.
    if (count != std::stoll(c.args[1])) return fail("expected " + c.args[1] + " events, got " + std::to_string(count));
    return Step::Done;
}

ScriptRunner::Step ScriptRunner::expectLog(const ScriptCommand& c) {
    if (!engine::Log::contains(c.args[0])) return fail("expected a log line with " + inQuotes(c.args[0]) + ", got none");
    return Step::Done;
}

ScriptRunner::Step ScriptRunner::expectNoLog(const ScriptCommand& c) {
    if (const int n = engine::Log::count(c.args[0]); n > 0)
        return fail("expected no log line with " + inQuotes(c.args[0]) + ", got " + std::to_string(n));
    return Step::Done;
}

ScriptRunner::Step ScriptRunner::expectText(const ScriptCommand& c) {
    GameObject* go = object(c.args[0]);
    if (!go) return Step::Fail;
    std::string text;
    // The hook is tested before the call, so one left unset fails the check just like an object
    // with no text element.
    if (!hooks_.readText || !hooks_.readText(*go, text)) return fail("expected a text element, got none");
    // The whole text must be equal, case and spaces included.
    if (text != c.args[1]) return fail("expected " + inQuotes(c.args[1]) + ", got " + inQuotes(text));
    return Step::Done;
}

ScriptRunner::Step ScriptRunner::expectField(const ScriptCommand& c) {
    GameObject* go = object(c.args[0]);
    if (!go) return Step::Fail;
    nlohmann::json v;
    std::string err, got;
    if (!readField(*go, c.args[1], v, err)) return fail(err);
    // The fourth argument is optional: 0.01 there replaces the default margin of 1e-6.
    const double tolerance = c.args.size() > 3 ? std::stod(c.args[3]) : 1e-6;
    if (!valueMatches(v, c.args[2], tolerance, got)) return fail("expected " + c.args[2] + ", got " + got);
    return Step::Done;
}

ScriptRunner::Step ScriptRunner::expectStatic(const ScriptCommand& c) {
    nlohmann::json v;
    std::string err, got;
    if (!readStatic(c.args[0], v, err)) return fail(err);
    // The margin is fixed here; unlike in expectField, no argument widens it.
    if (!valueMatches(v, c.args[1], 1e-6, got)) return fail("expected " + c.args[1] + ", got " + got);
    return Step::Done;
}

ScriptRunner::Step ScriptRunner::expectScene(const ScriptCommand& c) {
    std::string canonical;
    // The live hook turns an index or a name into the build list's name. If entry 2 is "Menu",
    // both "2" and "Menu" leave canonical as "Menu", which the comparison below needs because
    // sceneName gives a name.
    if (!hooks_.sceneKnown || !hooks_.sceneKnown(c.args[0], canonical))
        return fail("expected a scene of the build list, got " + inQuotes(c.args[0]));
    const std::string got = hooks_.sceneName ? hooks_.sceneName() : "";
    if (got != canonical) return fail("expected " + inQuotes(canonical) + ", got " + inQuotes(got));
    return Step::Done;
}

ScriptRunner::Step ScriptRunner::expectTimescale(const ScriptCommand& c) {
    const double scale = world_.time().timeScale;
    // Compared with a margin, since a parsed decimal need not equal the stored number exactly: for
    // 0.5, 0.5000005 passes and 0.50001 fails.
    if (std::abs(scale - std::stod(c.args[0])) > 1e-6) return fail("expected " + c.args[0] + ", got " + numberText(scale));
    return Step::Done;
}

ScriptRunner::Step ScriptRunner::expectScreen(const ScriptCommand& c) {
    const int w = engine::Screen::width(), h = engine::Screen::height();
    // Compared as text, so the script must write plain digits: "800" matches a width of 800,
    // "0800" does not.
    if (std::to_string(w) != c.args[0] || std::to_string(h) != c.args[1])
        return fail("expected " + c.args[0] + " x " + c.args[1] + ", got " + std::to_string(w) + " x " +
                    std::to_string(h));
    return Step::Done;
}

}  // namespace app
