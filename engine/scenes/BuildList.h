#pragma once
// The build list: every scene of the game by build index and name, read from
// content/scenes/build.json. Loading by index or by name reaches the same
// entry, so the same file.
//
//   { "scenes": [ {"index": 0, "name": "Splash", "file": "0_splash.json"}, ... ] }
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct SceneEntry {
    int index = -1;
    std::string name;
    std::string file;  // below content/scenes
};

class BuildList {
public:
    // Reads the list under `contentRoot`. With any fault the list is empty
    // and `faults` says why ("scenes/build.json: scenes[2]: name: ...").
    static BuildList read(const std::filesystem::path& contentRoot, std::vector<std::string>& faults);
    // The same from the file's text (scene files are still looked for under `contentRoot`).
    static BuildList fromText(std::string_view text, const std::filesystem::path& contentRoot,
                              std::vector<std::string>& faults);

    const std::vector<SceneEntry>& scenes() const { return scenes_; }
    int count() const { return static_cast<int>(scenes_.size()); }
    const SceneEntry* byIndex(int index) const;
    const SceneEntry* byName(std::string_view name) const;

private:
    std::vector<SceneEntry> scenes_;
};

}  // namespace engine
