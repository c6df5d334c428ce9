/*
 * Holds the process-wide content root and turns paths into message labels and sorted file lists.
 */
#include "engine/io/ContentPaths.h"

#include <algorithm>

#ifndef HR_CONTENT_DIR
#define HR_CONTENT_DIR "content"
#endif

namespace engine {

namespace {
std::filesystem::path& rootSetting() {
    // A function-local static is set up on first use, so code that runs during static
    // initialisation can already ask for it.
    static std::filesystem::path root = HR_CONTENT_DIR;
    return root;
}
}  // namespace

const std::filesystem::path& ContentPaths::root() { return rootSetting(); }
void ContentPaths::setRoot(std::filesystem::path root) { rootSetting() = std::move(root); }
void ContentPaths::resetRoot() { rootSetting() = HR_CONTENT_DIR; }

std::string ContentPaths::label(const std::filesystem::path& file, const std::filesystem::path& contentRoot) {
    const std::filesystem::path f = file.lexically_normal();
    const std::filesystem::path r = contentRoot.lexically_normal();
    const std::filesystem::path rel = f.lexically_relative(r);
    // An empty result or a leading ".." means the file isn't below the root. With root "content",
    // "content/./scenes/a.json" becomes "scenes/a.json".
    if (!rel.empty() && *rel.begin() != "..") return rel.generic_string();
    return f.generic_string();
}

std::vector<std::filesystem::path> ContentPaths::jsonFilesUnder(const std::filesystem::path& dir) {
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return files;
    for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec) && it->path().extension() == ".json") files.push_back(it->path());
    // Directory iteration has no fixed order; sorting makes the list the same on each run.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace engine
