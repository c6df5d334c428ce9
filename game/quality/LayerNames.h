#pragma once
// The names of the 32 rendering layers, from content/layers.json:
//
//   { "layers": ["Default", "TransparentFX", ..., ""] }
//
// exactly 32 texts in layer order; "" is a layer with no name.
#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "game/Layer.h"

namespace game {

class LayerNames {
public:
    static constexpr int kCount = 32;
    static constexpr const char* kFile = "layers.json";

    LayerNames() = default;

    // Reads a table; every fault goes to `faults` ("layers.json: ...") and
    // the entries that were readable are kept.
    static LayerNames fromFile(const std::filesystem::path& file, std::vector<std::string>& faults);
    static LayerNames fromText(std::string_view text, std::string_view label, std::vector<std::string>& faults);
    // The shipped table under `contentRoot`.
    static LayerNames shipped(const std::filesystem::path& contentRoot, std::vector<std::string>& faults);

    // "" for a layer with no name or outside 0..31.
    const std::string& name(int layer) const;
    // The layer of that name, or -1.
    int layer(std::string_view name) const;

private:
    std::array<std::string, kCount> names_{};
};

}  // namespace game
