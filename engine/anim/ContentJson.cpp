/*
 * Turns a content file into parsed JSON in steps, from text to JSON to the note check, stopping at
 * the first that fails. A failure gives an empty optional and one message that starts with the
 * file's label; on success the caller's error string is left as it was.
 */
#include "engine/anim/ContentJson.h"

#include "engine/io/ContentNote.h"
#include "engine/io/ContentPaths.h"
#include "engine/io/JsonText.h"
#include "engine/io/TextFile.h"

namespace engine {

std::filesystem::path animationContentDir() { return ContentPaths::root() / "animation"; }

std::string contentLabel(const std::filesystem::path& file) { return ContentPaths::label(file, ContentPaths::root()); }

std::optional<nlohmann::json> readContentJson(const std::filesystem::path& file, std::string& error) {
    const FileRead read = readTextFile(file);
    if (read.status == FileReadStatus::Missing) {
        error = contentLabel(file) + ": is missing";
        return std::nullopt;
    }
    if (read.status != FileReadStatus::Ok) {
        error = contentLabel(file) + ": can't be read: " + read.problem;
        return std::nullopt;
    }
    std::string problem;
    auto parsed = parseJsonText(read.text, problem);
    if (!parsed) {
        error = contentLabel(file) + ": not valid JSON: " + problem;
        return std::nullopt;
    }
    // Runs before the return, so callers need not deal with the note themselves.
    if (std::string bad; !takeNote(*parsed, bad)) {
        error = contentLabel(file) + ": " + bad;
        return std::nullopt;
    }
    return parsed;
}

}  // namespace engine
