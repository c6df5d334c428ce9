#pragma once
// A walk over the game's shipped content for content checks: every scene
// file under <content>/scenes (the build list aside), template and resource,
// each built in a world of its own and thrown away afterwards.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}  // namespace engine
#include "game/Layer.h"

namespace game {

// `label` names the file as the loader's messages do ("scenes/4_gameplay.json");
// `objects` is every object it builds, children included, in file order.
using ContentVisit = std::function<void(const std::string& label, const std::vector<GameObject*>& objects)>;

// Calls `visit` once per file that loads; the faults of a file that does not
// load are appended to `faults`.
void forEachShippedFile(const std::filesystem::path& contentRoot, const ContentVisit& visit,
                        std::vector<std::string>& faults);

// The scene files only (what the clipping check covers).
void forEachShippedScene(const std::filesystem::path& contentRoot, const ContentVisit& visit,
                         std::vector<std::string>& faults);

}  // namespace game
