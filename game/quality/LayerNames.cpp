/*
 * Turns the JSON layer table into a fixed array of names and answers lookups in both directions.
 * The three loaders form a chain, shipped to fromFile to fromText, and append to the same fault
 * list, so a caller learns of trouble from that list and still gets a usable object. Slots that
 * could not be filled stay empty and read as layers with no name.
 */
#include "game/quality/LayerNames.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <set>

#include "engine/io/JsonText.h"
#include "engine/io/TextFile.h"
#include "game/Layer.h"

namespace game {

LayerNames LayerNames::fromFile(const std::filesystem::path& file, std::vector<std::string>& faults) {
    const engine::FileRead read = engine::readTextFile(file);
    if (read.status != engine::FileReadStatus::Ok) {
        faults.push_back(fmt::format("{}: the layer table cannot be read: {}", file.string(), read.problem));
        return {};
    }
    // Faults in the content carry the bare file name, while a failed read above gives the whole
    // path.
    return fromText(read.text, file.filename().string(), faults);
}

LayerNames LayerNames::shipped(const std::filesystem::path& contentRoot, std::vector<std::string>& faults) {
    return fromFile(contentRoot / kFile, faults);
}

LayerNames LayerNames::fromText(std::string_view text, std::string_view label, std::vector<std::string>& faults) {
    LayerNames out;
    std::string problem;
    const auto parsed = engine::parseJsonText(text, problem);
    if (!parsed) {
        faults.push_back(fmt::format("{}: not readable JSON: {}", label, problem));
        return out;
    }
    const nlohmann::json& doc = *parsed;
    // The order of these tests matters: looking up a missing key in a const JSON object is not
    // allowed, so contains must come first.
    if (!doc.is_object() || !doc.contains("layers") || !doc["layers"].is_array()) {
        faults.push_back(fmt::format("{}: expected {{\"layers\": [32 names]}}", label));
        return out;
    }
    const auto& list = doc["layers"];
    // A wrong count is reported but does not stop the load: extra names are ignored and a short
    // list leaves the remaining slots empty.
    if (list.size() != static_cast<std::size_t>(kCount))
        faults.push_back(fmt::format("{}: layers: {} names, expected exactly {}", label, list.size(), kCount));
    std::set<std::string> seen;
    for (std::size_t i = 0; i < list.size() && i < static_cast<std::size_t>(kCount); ++i) {
        if (!list[i].is_string()) {
            faults.push_back(fmt::format("{}: layers[{}]: expected a text, got {}", label, i, engine::describeJson(list[i])));
            continue;
        }
        std::string name = list[i].get<std::string>();
        // Empty names may repeat, since many layers can be unnamed. For "Default", "Roads",
        // "Roads" the third is a fault and slot 2 stays empty, so layer("Roads") gives 1.
        if (!name.empty() && !seen.insert(name).second) {
            faults.push_back(fmt::format("{}: layers[{}]: the name \"{}\" is used twice", label, i, name));
            continue;
        }
        out.names_[i] = std::move(name);
    }
    return out;
}

const std::string& LayerNames::name(int layer) const {
    // The result is a reference, so the out-of-range answer needs a string that outlives the call.
    static const std::string none;
    return layer >= 0 && layer < kCount ? names_[static_cast<std::size_t>(layer)] : none;
}

int LayerNames::layer(std::string_view name) const {
    // Without this, an empty name would match the first unnamed slot and look like a real layer.
    if (name.empty()) return -1;
    for (int i = 0; i < kCount; ++i)
        if (names_[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

}  // namespace game
