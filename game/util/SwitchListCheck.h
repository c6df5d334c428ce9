#pragma once
// Content check: every entry of an OnOffObjects list in shipped content must
// name an object (an empty entry is a scene-file fault, not something to
// find out while playing).
#include <filesystem>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}  // namespace engine
#include "game/Layer.h"

namespace game {

// One line per empty entry: "scenes/x.json: Path/To/Object: OnOffObjects:
// objects[2]: empty entry; every entry must name an object".
std::vector<std::string> checkSwitchLists(const std::string& label, const std::vector<GameObject*>& objects);
// The same over every shipped scene, template and resource (and the faults
// of any file that does not load).
std::vector<std::string> checkShippedSwitchLists(const std::filesystem::path& contentRoot);

}  // namespace game
