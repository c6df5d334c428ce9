#include "engine/io/ContentPaths.h"

#ifndef HR_CONTENT_DIR
#define HR_CONTENT_DIR "content"
#endif

namespace engine {

namespace {
std::filesystem::path& rootSetting() {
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
    if (!rel.empty() && *rel.begin() != "..") return rel.generic_string();
    return f.generic_string();
}

}  // namespace engine
