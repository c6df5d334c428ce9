#pragma once
// Content files are plain JSON. Where a file has words for the person who
// reads it (what it holds, which tool writes it), it carries them in a
// "note": one text or a list of texts, at the top of the file; a scene
// object may carry one too. Loaders skip notes and report anything else they
// do not know.
#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace engine {

inline constexpr std::string_view kNoteKey = "note";

// Empty when `note` is a text or a list of texts; otherwise what is wrong.
std::string noteFault(const nlohmann::json& note);

// Takes the note off the top of a content file's JSON, so that the file's
// entries can be read by name. Returns false, with `fault` saying why, when
// the note is neither a text nor a list of texts.
bool takeNote(nlohmann::json& root, std::string& fault);

}  // namespace engine
