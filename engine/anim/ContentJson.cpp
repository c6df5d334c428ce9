#include "engine/anim/ContentJson.h"

#include "engine/io/ContentPaths.h"
#include "engine/io/ContentNote.h"

#include <fstream>
#include <sstream>

namespace engine {

std::filesystem::path animationContentDir() { return ContentPaths::root() / "animation"; }

std::string contentLabel(const std::filesystem::path& file) { return ContentPaths::label(file, ContentPaths::root()); }

std::optional<nlohmann::json> readContentJson(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = contentLabel(file) + ": is missing";
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    try {
        nlohmann::json j = nlohmann::json::parse(text.str(), nullptr, true, true);
        if (std::string bad; !takeNote(j, bad)) {
            error = contentLabel(file) + ": " + bad;
            return std::nullopt;
        }
        return j;
    } catch (const nlohmann::json::parse_error& e) {
        error = contentLabel(file) + ": not valid JSON: " + e.what();
        return std::nullopt;
    }
}

}  // namespace engine
