#pragma once
// The game's named materials, read from content/materials.json on first use:
//
//   { "CarBody": { "shader": "Standard", "color": "#d03030",
//                  "texture": "checker:#ffffff:#dddddd:4",
//                  "textureScale": [1, 1], "textureOffset": [0, 0],
//                  "textures": {"_DetailAlbedoMap": "robot_body"},
//                  "floats": {"_Glossiness": 0.4},
//                  "colors": {"_EmissionColor": "#000000"},
//                  "keywords": ["_EMISSION"] },
//     ... }
//
// Every key is optional. Each material is made once and shared, so a change
// made by a behaviour (a new main texture) shows on every object using it
// for the rest of the run.
#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Material.h"

namespace engine {

class Materials {
public:
    // The material of that name; null with one log line (once per name) when
    // the library has none.
    static MaterialPtr get(std::string_view name);
    // The same, silently.
    static MaterialPtr find(std::string_view name);
    // Adds (or replaces) a material under its own name.
    static void add(MaterialPtr material);
    static std::vector<std::string> names();

    // Reads library text into the library (entries replace those of the same
    // name). Returns every fault as "label: Name: key: what is wrong"; faulty
    // entries are left out, the others are taken.
    static std::vector<std::string> loadText(std::string_view text, std::string_view label);
    static std::vector<std::string> loadFile(const std::filesystem::path& file);

    // Forgets every material; the next get() reads the content file again.
    static void reset();
};

// One entry of the library form above, as a material named `name`; faults
// are appended to `errors` as "key: what is wrong". Null when any.
MaterialPtr materialFromJson(std::string name, const nlohmann::json& entry, std::vector<std::string>& errors);

}  // namespace engine
