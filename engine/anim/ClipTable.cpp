/*
 * Loads the clip table from clips.json and answers lookups by name. The shared table is read on
 * first use, and again after a reload request or a change of content root. Each clip is checked by
 * itself and stops at its first fault; a bad clip is logged and left out while the others stay
 * usable.
 */
#include "engine/anim/ClipTable.h"

#include "engine/anim/ContentJson.h"
#include "engine/io/ContentPaths.h"
#include "engine/platform/Log.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>

namespace engine {

using nlohmann::json;

namespace {

// Returns the first fault, or an empty string when the clip is good. After a fault `c` may be half
// filled, so the caller must throw it away.
std::string readClip(const json& v, ClipDef& c) {
    if (!v.is_object()) return "expected an object with \"length\"";
    for (auto it = v.begin(); it != v.end(); ++it) {
        const std::string& key = it.key();
        const json& x = it.value();
        if (key == "length") {
            if (!x.is_number() || !std::isfinite(x.get<double>()) || x.get<double>() <= 0.0)
                return "\"length\" must be a number of seconds above 0";
            c.length = x.get<float>();
        } else if (key == "loop" || key == "hold") {
            if (!x.is_boolean()) return "\"" + key + "\" must be true or false";
            (key == "loop" ? c.loop : c.hold) = x.get<bool>();
        } else if (key == "events") {
            if (!x.is_array()) return "\"events\" must be a list";
            for (std::size_t i = 0; i < x.size(); ++i) {
                const json& e = x[i];
                const std::string where = "event " + std::to_string(i) + ": ";
                if (!e.is_object() || !e.contains("operation") || !e["operation"].is_string() ||
                    e["operation"].get<std::string>().empty())
                    return where + "needs an \"operation\" name";
                ClipEventDef ev;
                ev.operation = e["operation"].get<std::string>();
                if (e.contains("time")) {
                    if (!e["time"].is_number() || e["time"].get<double>() < 0.0)
                        return where + "\"time\" must be a number of seconds, 0 or more";
                    ev.time = e["time"].get<float>();
                }
                if (e.contains("argument")) {
                    if (!e["argument"].is_string()) return where + "\"argument\" must be a text";
                    ev.argument = e["argument"].get<std::string>();
                }
                for (auto k = e.begin(); k != e.end(); ++k)
                    if (k.key() != "time" && k.key() != "operation" && k.key() != "argument")
                        return where + "unknown key \"" + k.key() + "\"";
                c.events.push_back(std::move(ev));
            }
        } else {
            return "unknown key \"" + key + "\" (known: length, loop, hold, events)";
        }
    }
    // Waits until all keys are read, because json objects iterate in key order and "events" comes
    // before "length". An event exactly at the end is allowed: with length 1.2, a time of 1.2
    // passes and 1.3 is refused.
    for (const auto& ev : c.events)
        if (ev.time > c.length)
            return "event \"" + ev.operation + "\" at " + fmt::format("{}", ev.time) + " s lies past the clip's length";
    return {};
}

// `loaded` is kept apart from `root` so that a reload can be forced while the root stays the same.
struct SharedClips {
    std::filesystem::path root;
    bool loaded = false;
    ClipTable table;
};
SharedClips& sharedClips() {
    static SharedClips s;
    return s;
}

}  // namespace

// Faults cost only the clip they occur in, unlike a controller, which is refused as a whole. If
// the top level is not an object, the result is an empty table and one error.
ClipTable ClipTable::parse(const json& table, const std::string& label, std::vector<std::string>& errors) {
    ClipTable out;
    if (!table.is_object()) {
        errors.push_back(label + ": expected an object of clips by name");
        return out;
    }
    for (auto it = table.begin(); it != table.end(); ++it) {
        ClipDef c;
        c.name = it.key();
        std::string fault = readClip(it.value(), c);
        if (!fault.empty()) {
            errors.push_back(label + ": clip \"" + it.key() + "\": " + fault);
            continue;
        }
        out.clips_.emplace(it.key(), std::move(c));
    }
    return out;
}

// The reference is to one table that is overwritten in place, so pointers obtained from find()
// must not be kept across a reload or a change of root.
const ClipTable& ClipTable::shared() {
    SharedClips& s = sharedClips();
    if (s.loaded && s.root == ContentPaths::root()) return s.table;
    s.root = ContentPaths::root();
    // Set before reading, so that a missing or broken file is logged once and not retried at every
    // call.
    s.loaded = true;
    const auto file = animationContentDir() / "clips.json";
    std::string error;
    std::vector<std::string> errors;
    if (auto j = readContentJson(file, error))
        s.table = parse(*j, contentLabel(file), errors);
    else {
        // Clears out clips left from an earlier root or load; otherwise they would still be found.
        s.table = ClipTable{};
        errors.push_back(error + "; clip players have no clips");
    }
    for (const auto& e : errors) Log::error(e);
    return s.table;
}

// Only marks the table as stale. The old clips stay in place until the next shared() call reads
// the file.
void ClipTable::reload() { sharedClips().loaded = false; }

// Null when the name is unknown, which includes clips dropped for a fault.
const ClipDef* ClipTable::find(std::string_view name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : &it->second;
}

}  // namespace engine
