#pragma once
// The animation clips that clip players play, from
// content/animation/clips.json:
//
//   { "Run":   {"length": 0.8, "loop": true},
//     "Death": {"length": 1.5, "hold": true,
//               "events": [{"time": 1.2, "operation": "Dead"}]} }
//
// A clip has a length in seconds, loops or ends (and, with "hold", keeps its
// last pose when it ends), and may carry events: an operation called by
// name, with an optional text argument, on the object's behaviours when
// playback passes its time.
#include <nlohmann/json_fwd.hpp>

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct ClipEventDef {
    float time = 0.0f;
    std::string operation;
    std::string argument;
};

struct ClipDef {
    std::string name;
    float length = 1.0f;
    bool loop = false;
    bool hold = false;
    std::vector<ClipEventDef> events;
};

class ClipTable {
public:
    // The table of the current content root, read on first use (and again
    // when the content root changes). Faults are logged once as errors.
    static const ClipTable& shared();
    static void reload();

    // Reads a table; faulty clips are left out and described in `errors`.
    static ClipTable parse(const nlohmann::json& table, const std::string& label, std::vector<std::string>& errors);

    const ClipDef* find(std::string_view name) const;
    std::size_t size() const { return clips_.size(); }

private:
    std::map<std::string, ClipDef, std::less<>> clips_;
};

}  // namespace engine
