#pragma once
// Content check: every ManualCameraClipping table of the shipped scenes is
// tidy (see ClippingTidy.h) against the project's layer names.
#include <filesystem>
#include <string>
#include <vector>

#include "game/quality/LayerNames.h"

namespace engine {
class GameObject;
}  // namespace engine
#include "game/Layer.h"

namespace game {

// One line per change tidying would make: "scenes/x.json: Main Camera:
// ManualCameraClipping: layerClipDistances[8]: ...". A table with no Camera
// beside it is reported too.
std::vector<std::string> checkClippingTables(const std::string& label, const std::vector<GameObject*>& objects,
                                             const LayerNames& layers);
// The same over every scene file under `contentRoot`, with the layer table
// read from there (its faults, and those of scene files that do not load,
// are reported as well).
std::vector<std::string> checkShippedClippingTables(const std::filesystem::path& contentRoot);

}  // namespace game
