#pragma once
// Reading JSON that comes from outside the program (the player's data folder,
// content files, test inputs): one parser for every reader of the game.
//
// Nothing here throws or recurses without bound: nesting deeper than the
// limit is refused while parsing, numbers out of range are faults like any
// syntax error, and bad values are described by a short prefix, never by
// writing the whole value out.
#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Deeper than this no file of the game nests; deeper input is refused.
inline constexpr int kMaxJsonDepth = 256;

struct JsonParseOptions {
    bool comments = true;   // allow // and /* */ comments (content files)
    bool quoteInput = true;  // false: messages never repeat what was read (settings may hold secrets)
    int maxDepth = kMaxJsonDepth;
};

// The parsed value, or nullopt with `problem` set to one line such as
// "line 3, column 7: syntax error while parsing value - invalid literal",
// "line 1, column 33: number overflow parsing '1e400'" or
// "nested deeper than 256 levels"; without quoteInput only
// "not valid JSON (line 3, column 7)" or "a number out of range (line 1, column 33)".
std::optional<nlohmann::json> parseJsonText(std::string_view text, std::string& problem,
                                            const JsonParseOptions& options = {});

// A value as it appears in a message: compact JSON, cut after `maxChars`
// characters with "..." (so a huge or deeply nested value costs no more than
// a short one).
std::string describeJson(const nlohmann::json& v, std::size_t maxChars = 60);

// A text quoted as JSON (bytes that are not UTF-8 replaced), cut the same way.
std::string quoteShort(std::string_view text, std::size_t maxChars = 60);

// "an object", "a list", "a text", "a number", "true or false", "null".
std::string jsonKind(const nlohmann::json& v);

}  // namespace engine
