#pragma once
// Rich text in UI texts: <size=N>...</size>, <color=#rrggbb>...</color>,
// <b>...</b> and <i>...</i>, nested. Parsed into runs of one style each, so
// the renderer can draw sizes and colours and tests can read the plain text.
// Anything that isn't a well-formed tag (or closes a tag that isn't open)
// stays in the text as written; a tag left open runs to the end.
#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct TextRun {
    std::string text;
    int size = 0;  // 0: the text's own font size
    bool hasColor = false;
    glm::vec4 color{1.0f};
    bool bold = false;
    bool italic = false;
};

std::vector<TextRun> parseRichText(std::string_view text);
std::string plainText(const std::vector<TextRun>& runs);

}  // namespace engine
