#pragma once
// Reading the animation tables (poses, clips, controllers) from the content
// folder: JSON with comments allowed (the note at the top skipped), faults as one
// clear line.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// The animation folder of the current content root (content/animation).
std::filesystem::path animationContentDir();

// Parses the file; on failure returns nothing and sets `error` to
// "animation/poses.json: line 3: ..." (or "... is missing").
std::optional<nlohmann::json> readContentJson(const std::filesystem::path& file, std::string& error);

// How a content file is named in messages.
std::string contentLabel(const std::filesystem::path& file);

}  // namespace engine
