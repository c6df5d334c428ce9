/*
 * Turns controller JSON into read-only definitions and keeps one result per name for the current
 * content root. A lookup goes to a cache first; on a miss it reads the file and passes the JSON to
 * the parser, which fills in parameters, then each layer's states, then its transitions. That
 * order matters, because every stage checks names against what the stages before it stored. The
 * readers write faults to one shared list and mostly carry on, so a single load can report many
 * mistakes. If the list has grown by the end, the whole definition is dropped and null is
 * returned.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/anim/ClipTable.h"
#include "engine/anim/ContentJson.h"
#include "engine/io/ContentPaths.h"
#include "engine/platform/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <map>

namespace engine {

using nlohmann::json;

const char* animatorParamKindName(AnimatorParamKind kind) {
    switch (kind) {
        case AnimatorParamKind::Bool: return "a bool";
        case AnimatorParamKind::Int: return "an integer";
        case AnimatorParamKind::Float: return "a float";
        case AnimatorParamKind::Trigger: return "a trigger";
    }
    // Reached only by a value outside the enumerators; the switch has no default label.
    return "?";
}

// One trigger test among the conditions is enough; a transition without conditions gives false.
bool AnimatorTransition::usesTrigger() const {
    return std::any_of(conditions.begin(), conditions.end(),
                       [](const AnimatorCondition& c) { return c.test == AnimatorCondition::Test::Trigger; });
}

// The match is exact and case-sensitive, and the first one wins. The pointer refers into `states`,
// so adding a state afterwards may leave it dangling. While a layer is being read it is used just
// as a yes or no test.
const AnimatorStateDef* AnimatorLayerDef::findState(std::string_view state) const {
    for (const auto& s : states)
        if (s.name == state) return &s;
    return nullptr;
}

// Also called on a half-read definition: readParameters uses it to find duplicates among the
// entries accepted so far, and readCondition to resolve names. The pointer is good only until
// `parameters` grows.
const AnimatorParamDef* AnimatorControllerDef::findParameter(std::string_view parameter) const {
    for (const auto& p : parameters)
        if (p.name == parameter) return &p;
    return nullptr;
}

// The lowest index wins: a state present in layers 0 and 2 gives 0.
int AnimatorControllerDef::findLayerWithState(std::string_view state) const {
    for (std::size_t i = 0; i < layers.size(); ++i)
        if (layers[i].findState(state)) return static_cast<int>(i);
    return -1;
}

namespace {

// Collects faults with a location prefix.
struct Faults {
    // The caller's list, not a copy. Its size serves as a marker: readers note it before a piece
    // of work and compare afterwards to learn whether that work failed.
    std::vector<std::string>& out;
    std::string label;
    // `where` brings its own trailing ": ", so label "a.json" and where "layer 0: state 2: " give
    // "a.json: layer 0: state 2: a state needs a name".
    void add(const std::string& where, const std::string& what) { out.push_back(label + ": " + where + what); }
};

// The type test must come first, because get<double>() throws on a value that is not a number.
// Whole numbers pass too.
bool isNumber(const json& v) { return v.is_number() && std::isfinite(v.get<double>()); }

// Appends each usable entry to `def.parameters` and skips a broken one after reporting it. A
// skipped parameter can lead to further "unknown parameter" faults from transitions that name it.
void readParameters(const json& list, AnimatorControllerDef& def, Faults& faults) {
    if (!list.is_array()) {
        faults.add("", "\"parameters\" must be a list");
        return;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        const json& p = list[i];
        const std::string where = "parameter " + std::to_string(i) + ": ";
        // The tests run left to right, and contains() has to come before the [] access: on a const
        // json object, [] with a missing key is not allowed.
        if (!p.is_object() || !p.contains("name") || !p["name"].is_string() || p["name"].get<std::string>().empty()) {
            faults.add(where, "needs a \"name\"");
            continue;
        }
        AnimatorParamDef d;
        d.name = p["name"].get<std::string>();
        // A missing type and one that is not a text both become "", so they end in the same fault
        // as a misspelt type.
        const std::string type = p.contains("type") && p["type"].is_string() ? p["type"].get<std::string>() : "";
        if (type == "bool")
            d.kind = AnimatorParamKind::Bool;
        else if (type == "int")
            d.kind = AnimatorParamKind::Int;
        else if (type == "float")
            d.kind = AnimatorParamKind::Float;
        else if (type == "trigger")
            d.kind = AnimatorParamKind::Trigger;
        else {
            faults.add(where, "\"" + d.name + "\": \"type\" must be one of bool, int, float, trigger");
            continue;
        }
        if (p.contains("default")) {
            const json& v = p["default"];
            bool ok = true;
            switch (d.kind) {
                case AnimatorParamKind::Bool:
                case AnimatorParamKind::Trigger:
                    ok = v.is_boolean();
                    if (ok) d.boolValue = v.get<bool>();
                    break;
                case AnimatorParamKind::Int:
                    // Tests how the number is written, not its value: 2 is accepted and 2.0 is
                    // refused. A float parameter takes either.
                    ok = v.is_number_integer();
                    if (ok) d.intValue = v.get<int>();
                    break;
                case AnimatorParamKind::Float:
                    ok = isNumber(v);
                    if (ok) d.floatValue = v.get<float>();
                    break;
            }
            if (!ok) {
                faults.add(where, "\"" + d.name + "\": \"default\" must be " + animatorParamKindName(d.kind));
                continue;
            }
        }
        // Done after the type and default checks, so a repeated entry that is also malformed is
        // reported for its malformation instead. The first listing is the one kept.
        if (def.findParameter(d.name)) {
            faults.add(where, "\"" + d.name + "\" is listed twice");
            continue;
        }
        // An unknown key is a fault but does not skip the entry. The parameter is still stored, so
        // transitions using it do not add misleading "unknown parameter" messages.
        for (auto k = p.begin(); k != p.end(); ++k)
            if (k.key() != "name" && k.key() != "type" && k.key() != "default")
                faults.add(where, "\"" + d.name + "\": unknown key \"" + k.key() + "\"");
        def.parameters.push_back(std::move(d));
    }
}

// Fills `layer.states` in file order, which readLayer relies on when it takes the first state as
// the default. Bad entries are reported and left out, and reading goes on with the next one.
void readStates(const json& list, AnimatorLayerDef& layer, const std::string& where, Faults& faults) {
    if (!list.is_array() || list.empty()) {
        faults.add(where, "\"states\" must be a list of at least one state");
        return;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        const json& s = list[i];
        AnimatorStateDef d;
        const std::string at = where + "state " + std::to_string(i) + ": ";
        if (s.is_string()) {
            d.name = s.get<std::string>();
        } else if (s.is_object() && s.contains("name") && s["name"].is_string()) {
            d.name = s["name"].get<std::string>();
            for (auto k = s.begin(); k != s.end(); ++k) {
                const std::string& key = k.key();
                const json& v = k.value();
                if (key == "name") continue;
                // A known key with a bad value fails its own test and falls through to the branch
                // that words the fault: "length": 0 ends up as "must be seconds above 0" and not
                // as an unknown key.
                if (key == "pose" && v.is_string())
                    d.pose = v.get<std::string>();
                else if (key == "length" && isNumber(v) && v.get<double>() > 0)
                    d.length = v.get<float>();
                else if (key == "loop" && v.is_boolean())
                    d.loop = v.get<bool>();
                else if (key == "pose" || key == "length" || key == "loop")
                    faults.add(at, "\"" + key + "\" of \"" + d.name + "\" must be " +
                                       (key == "pose" ? "a text" : key == "length" ? "seconds above 0" : "true or false"));
                else
                    faults.add(at, "unknown key \"" + key + "\" (known: name, pose, length, loop)");
            }
            // Has to wait until all keys are read, since the lookup depends on "pose": {"name":
            // "Pull", "pose": "Haul"} takes the length of clip "Haul", and without a pose that of
            // "Pull". The length is copied, so reloading the clip table later does not change a
            // definition already built. With no such clip the struct's default stays.
            if (!s.contains("length"))
                if (const ClipDef* clip = ClipTable::shared().find(d.pose.empty() ? d.name : d.pose))
                    d.length = clip->length;
        } else {
            faults.add(at, "expected a state name or {\"name\": ...}");
            continue;
        }
        if (d.name.empty()) {
            faults.add(at, "a state needs a name");
            continue;
        }
        // Covers a missing pose as well as an explicit "", so a stored state has a pose name in
        // every case.
        if (d.pose.empty()) d.pose = d.name;
        // findState returns the first match, so a second state of the same name could never be
        // reached.
        if (layer.findState(d.name)) {
            faults.add(at, "\"" + d.name + "\" is listed twice");
            continue;
        }
        layer.states.push_back(std::move(d));
    }
}

// Reads the one condition named by `key`, which the caller has already found in `t`. The condition
// is appended only at the very end, so each early return leaves `tr` untouched. As a key occurs
// once per object, a transition holds at most one condition of each kind.
void readCondition(const json& t, const std::string& key, AnimatorTransition& tr, const AnimatorControllerDef& def,
                   const std::string& at, Faults& faults) {
    using Test = AnimatorCondition::Test;
    AnimatorCondition c;
    // Besides checking, this stores the name in `c.parameter`. The parameter must be declared and
    // of the kind the key implies: "bool": "hit" with a trigger called hit gives "parameter "hit"
    // is a trigger, not a bool".
    auto needParam = [&](AnimatorParamKind kind) -> bool {
        if (!t[key].is_string()) {
            faults.add(at, "\"" + key + "\" must name a parameter");
            return false;
        }
        c.parameter = t[key].get<std::string>();
        const AnimatorParamDef* p = def.findParameter(c.parameter);
        if (!p) {
            faults.add(at, "unknown parameter \"" + c.parameter + "\"");
            return false;
        }
        if (p->kind != kind) {
            faults.add(at, "parameter \"" + c.parameter + "\" is " + animatorParamKindName(p->kind) + ", not " +
                               animatorParamKindName(kind));
            return false;
        }
        return true;
    };
    if (key == "trigger") {
        c.test = Test::Trigger;
        if (!needParam(AnimatorParamKind::Trigger)) return;
    } else if (key == "bool") {
        c.test = Test::BoolIs;
        if (!needParam(AnimatorParamKind::Bool)) return;
        if (!t.contains("is") || !t["is"].is_boolean()) {
            faults.add(at, "a bool condition needs \"is\": true or false");
            return;
        }
        c.flag = t["is"].get<bool>();
    } else if (key == "int") {
        c.test = Test::IntEquals;
        if (!needParam(AnimatorParamKind::Int)) return;
        if (!t.contains("equals") || !t["equals"].is_number_integer()) {
            faults.add(at, "an int condition needs \"equals\": a whole number");
            return;
        }
        c.number = t["equals"].get<int>();
    } else if (key == "float") {
        if (!needParam(AnimatorParamKind::Float)) return;
        const bool above = t.contains("above");
        const bool below = t.contains("below");
        // Equal flags mean both keys or neither, and each case is refused. With exactly one
        // present, `above` alone tells which key to read: {"float": "pace", "above": 0.5} gives
        // FloatAbove with 0.5.
        if (above == below || !isNumber(t[above ? "above" : "below"])) {
            faults.add(at, "a float condition needs one of \"above\" or \"below\": a number");
            return;
        }
        c.test = above ? Test::FloatAbove : Test::FloatBelow;
        c.value = t[above ? "above" : "below"].get<float>();
    } else if (key == "exit") {
        if (!t[key].is_boolean()) {
            faults.add(at, "\"exit\" must be true or false");
            return;
        }
        // "exit": false is valid but adds nothing. If it is the only condition given,
        // readTransitions then reports that the transition needs one.
        if (!t[key].get<bool>()) return;
        c.test = Test::Exit;
    } else {
        return;
    }
    tr.conditions.push_back(std::move(c));
}

// Expects `layer.states` and `def.parameters` to be complete, since targets, sources and
// conditions are checked against them. Accepted transitions keep their file order.
void readTransitions(const json& list, AnimatorLayerDef& layer, const AnimatorControllerDef& def,
                     const std::string& where, Faults& faults) {
    if (!list.is_array()) {
        faults.add(where, "\"transitions\" must be a list");
        return;
    }
    static const char* const known[] = {"from", "to", "trigger", "bool", "is", "int", "equals", "float", "above", "below", "exit"};
    for (std::size_t i = 0; i < list.size(); ++i) {
        const json& t = list[i];
        const std::string at = where + "transition " + std::to_string(i) + ": ";
        if (!t.is_object()) {
            faults.add(at, "expected an object");
            continue;
        }
        AnimatorTransition tr;
        // Marks the fault count so that the checks below can all run and report, and the
        // transition is then dropped if any of them failed.
        const std::size_t before = faults.out.size();
        for (auto k = t.begin(); k != t.end(); ++k)
            if (std::find_if(std::begin(known), std::end(known), [&](const char* n) { return k.key() == n; }) ==
                std::end(known))
                faults.add(at, "unknown key \"" + k.key() + "\"");
        if (!t.contains("to") || !t["to"].is_string() || !layer.findState(t["to"].get<std::string>())) {
            faults.add(at, "\"to\" must name a state of the layer");
        } else {
            tr.to = t["to"].get<std::string>();
        }
        if (t.contains("from")) {
            const json& f = t["from"];
            std::vector<std::string> names;
            if (f.is_string())
                names.push_back(f.get<std::string>());
            else if (f.is_array() && std::all_of(f.begin(), f.end(), [](const json& x) { return x.is_string(); }))
                for (const auto& x : f) names.push_back(x.get<std::string>());
            else
                faults.add(at, "\"from\" must be a state, a list of states or \"any\"");
            // "any" and ["any"] both leave `fromAny` at its default of true. In a longer list the
            // word has no special meaning: ["any", "Idle"] looks for a state called "any" and
            // faults if the layer has none.
            if (!(names.size() == 1 && names[0] == "any")) {
                tr.fromAny = false;
                for (const auto& n : names) {
                    if (!layer.findState(n)) faults.add(at, "\"from\" names an unknown state \"" + n + "\"");
                    tr.from.push_back(n);
                }
            }
        }
        // The fixed key list sets the order of the stored conditions, whatever order the file
        // uses.
        for (const char* key : {"trigger", "bool", "int", "float", "exit"})
            if (t.contains(key)) readCondition(t, key, tr, def, at, faults);
        // Leaving here also keeps a transition whose only condition was malformed from being
        // reported a second time as having none.
        if (faults.out.size() != before) continue;
        if (tr.conditions.empty()) {
            faults.add(at, "needs a condition (trigger, bool, int, float or exit)");
            continue;
        }
        layer.transitions.push_back(std::move(tr));
    }
}

// Builds one layer and appends it to `def`. Most faults do not stop it, so later keys are still
// checked; the broken result does no harm because parse() discards the whole definition.
void readLayer(const json& l, std::size_t index, AnimatorControllerDef& def, Faults& faults) {
    AnimatorLayerDef layer;
    const std::string where = "layer " + std::to_string(index) + ": ";
    if (!l.is_object()) {
        faults.add(where, "expected an object");
        return;
    }
    layer.name = l.contains("name") && l["name"].is_string() ? l["name"].get<std::string>() : "Layer " + std::to_string(index);
    // Layer 0 starts at full weight with its IK pass on, and higher layers at weight 0 with it
    // off. The keys below override either value.
    layer.weight = index == 0 ? 1.0f : 0.0f;
    layer.ikPass = index == 0;
    if (l.contains("weight")) {
        if (!isNumber(l["weight"]) || l["weight"].get<double>() < 0 || l["weight"].get<double>() > 1)
            faults.add(where, "\"weight\" must be a number from 0 to 1");
        else
            layer.weight = l["weight"].get<float>();
    }
    if (l.contains("ikPass")) {
        if (!l["ikPass"].is_boolean())
            faults.add(where, "\"ikPass\" must be true or false");
        else
            layer.ikPass = l["ikPass"].get<bool>();
    }
    if (!l.contains("states")) {
        faults.add(where, "needs \"states\"");
        return;
    }
    // Must run before the default state and the transitions are read, as both look their names up
    // in `layer.states`.
    readStates(l["states"], layer, where, faults);
    if (l.contains("defaultState")) {
        if (!l["defaultState"].is_string() || !layer.findState(l["defaultState"].get<std::string>()))
            faults.add(where, "\"defaultState\" must name one of the layer's states");
        else
            layer.defaultState = l["defaultState"].get<std::string>();
    } else if (!layer.states.empty()) {
        // Without "defaultState" the first accepted state is used: ["Idle", "Pull"] starts in
        // "Idle".
        layer.defaultState = layer.states.front().name;
    }
    if (l.contains("transitions")) readTransitions(l["transitions"], layer, def, where, faults);
    for (auto k = l.begin(); k != l.end(); ++k) {
        static const char* const known[] = {"name", "weight", "ikPass", "states", "defaultState", "transitions"};
        if (std::find_if(std::begin(known), std::end(known), [&](const char* n) { return k.key() == n; }) ==
            std::end(known))
            faults.add(where, "unknown key \"" + k.key() + "\"");
    }
    def.layers.push_back(std::move(layer));
}

}  // namespace

std::shared_ptr<const AnimatorControllerDef> AnimatorControllers::parse(const json& j, std::string name,
                                                                        const std::string& label,
                                                                        std::vector<std::string>& errors) {
    // The caller's list may already hold entries, so success is judged by growth from this point
    // and not by the list being empty.
    const std::size_t before = errors.size();
    Faults faults{errors, label};
    auto def = std::make_shared<AnimatorControllerDef>();
    def->name = std::move(name);
    if (!j.is_object()) {
        faults.add("", "expected an object with \"parameters\" and \"layers\"");
        return nullptr;
    }
    // Goes ahead of the layers because conditions look up parameter names and kinds in `def`.
    if (j.contains("parameters")) readParameters(j["parameters"], *def, faults);
    const bool hasLayers = j.contains("layers");
    if (hasLayers) {
        if (!j["layers"].is_array() || j["layers"].empty())
            faults.add("", "\"layers\" must be a list of at least one layer");
        else
            for (std::size_t i = 0; i < j["layers"].size(); ++i) readLayer(j["layers"][i], i, *def, faults);
        // Refused instead of ignored, since these settings would otherwise have no effect and the
        // author of the file would not notice.
        for (const char* key : {"states", "transitions", "defaultState"})
            if (j.contains(key)) faults.add("", std::string("\"") + key + "\" belongs inside a layer when \"layers\" is given");
    } else {
        // The short form is wrapped into an ordinary layer object and read as layer 0, so it gets
        // the same checks and defaults. Only these three keys are carried over: "weight" at the
        // top level is caught below as an unknown key.
        json layer = json::object();
        for (const char* key : {"states", "transitions", "defaultState"})
            if (j.contains(key)) layer[key] = j[key];
        readLayer(layer, 0, *def, faults);
    }
    for (auto k = j.begin(); k != j.end(); ++k) {
        static const char* const known[] = {"parameters", "layers", "states", "transitions", "defaultState"};
        if (std::find_if(std::begin(known), std::end(known), [&](const char* n) { return k.key() == n; }) ==
            std::end(known))
            faults.add("", "unknown key \"" + k.key() + "\"");
    }
    // All or nothing: a single fault anywhere, even an unknown key, refuses the controller.
    if (errors.size() != before) return nullptr;
    return def;
}

namespace {
// Entries belong to `root` and are worthless for another one. A null pointer is a valid entry and
// means that loading was tried and failed. The transparent comparison lets find() take a
// string_view without building a string.
struct ControllerCache {
    std::filesystem::path root;
    std::map<std::string, std::shared_ptr<const AnimatorControllerDef>, std::less<>> byName;
};
// Created on first use, so it does not depend on the order in which other static objects are set
// up.
ControllerCache& controllerCache() {
    static ControllerCache c;
    return c;
}
}  // namespace

std::shared_ptr<const AnimatorControllerDef> AnimatorControllers::get(std::string_view name) {
    ControllerCache& cache = controllerCache();
    // The same name can mean a different file under a new root, so everything is dropped.
    // Animators that still hold a definition keep it alive through their shared_ptr.
    if (cache.root != ContentPaths::root()) {
        cache.byName.clear();
        cache.root = ContentPaths::root();
    }
    // A hit may be null; a failed controller is not tried again until the cache is cleared or the
    // root changes.
    if (auto it = cache.byName.find(name); it != cache.byName.end()) return it->second;
    std::shared_ptr<const AnimatorControllerDef> def;
    const auto file = animationContentDir() / "controllers" / (std::string(name) + ".json");
    std::string error;
    // Failure comes in two forms: a file that yields no JSON gives the single text in `error`,
    // while one with faults logs each fault and then a closing line.
    if (auto j = readContentJson(file, error)) {
        std::vector<std::string> errors;
        def = parse(*j, std::string(name), contentLabel(file), errors);
        for (const auto& e : errors) Log::error(e);
        if (!def)
            Log::errorf("animator controller \"{}\" is refused; its animators accept any parameter", name);
    } else {
        Log::errorf("animator controller \"{}\": {}; its animators accept any parameter", name, error);
    }
    // Stored even when null, so that a broken controller is read and logged once and not at every
    // request.
    cache.byName.emplace(std::string(name), def);
    return def;
}

// Definitions already handed out stay valid, and the next get() reads the file again. State
// lengths taken from clips come from the separately kept clip table, so after an edit to clip
// lengths call ClipTable::reload() as well.
void AnimatorControllers::clearCache() { controllerCache().byName.clear(); }

}  // namespace engine
