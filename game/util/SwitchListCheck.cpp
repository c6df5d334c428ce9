/*
 * Scans loaded objects for empty OnOffObjects entries and runs that scan over the shipped files.
 * The content walk supplies the objects, and its load faults end in the same list as the empty
 * entries.
 */
#include "game/util/SwitchListCheck.h"

#include "engine/core/GameObject.h"
#include "game/util/OnOffObjects.h"
#include "game/util/ShippedContent.h"

#include <fmt/format.h>

#include "game/Layer.h"

namespace game {

// Indexes count from zero, so a gap in third place is reported as objects[2].
std::vector<std::string> checkSwitchLists(const std::string& label, const std::vector<GameObject*>& objects) {
    std::vector<std::string> out;
    for (GameObject* go : objects)
        for (OnOffObjects* s : go->GetComponents<OnOffObjects>())
            for (std::size_t i = 0; i < s->objects.size(); ++i)
                if (!s->objects[i])
                    out.push_back(fmt::format("{}: {}: OnOffObjects: objects[{}]: empty entry; every entry must name "
                                              "an object",
                                              label, go->path(), i));
    return out;
}

std::vector<std::string> checkShippedSwitchLists(const std::filesystem::path& contentRoot) {
    std::vector<std::string> faults;
    forEachShippedFile(
        contentRoot,
        [&](const std::string& label, const std::vector<GameObject*>& objects) {
            // The walk appends load faults to this same vector, so lines stay in the order the
            // files are visited.
            for (auto& line : checkSwitchLists(label, objects)) faults.push_back(std::move(line));
        },
        faults);
    return faults;
}

}  // namespace game
