#pragma once
// Where scene files, templates and resources are read from. The default is
// the content folder of the source tree (HR_CONTENT_DIR); the app's
// --content-dir and tests point it elsewhere.
#include <filesystem>
#include <vector>
#include <string>

namespace engine {

class ContentPaths {
public:
    static const std::filesystem::path& root();
    static void setRoot(std::filesystem::path root);
    // Back to the built-in default.
    static void resetRoot();

    static std::filesystem::path scenes() { return root() / "scenes"; }
    static std::filesystem::path templates() { return root() / "templates"; }
    static std::filesystem::path resources() { return root() / "resources"; }
    // The build list of scenes, in the scenes folder.
    static constexpr const char* kBuildListFile = "build.json";

    // How a file is named in messages: relative to `contentRoot` when it lies
    // inside it ("scenes/menu.json"), else as given.
    static std::string label(const std::filesystem::path& file, const std::filesystem::path& contentRoot);
    // Every .json file below `dir`, sorted; empty when `dir` is no folder.
    static std::vector<std::filesystem::path> jsonFilesUnder(const std::filesystem::path& dir);
};

}  // namespace engine
