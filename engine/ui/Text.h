#pragma once
// A UI text: a string in a font size and colour, aligned in its rectangle.
// With richText the string's tags (see RichText.h) are parsed into styled
// runs; plainText() is what the player reads. bestFit lets the renderer
// shrink or grow the size within minSize..maxSize to fit the rectangle.
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
const std::vector<std::pair<std::string, int>>& hrEnumTable(TextAnchor*);

class Text : public Graphic {
public:
    std::string text;
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;
    bool bestFit = false;
    int minSize = 10;
    int maxSize = 40;
    std::string font;  // empty: the game's default font

    GraphicKind kind() const override { return GraphicKind::Text; }

    // The styled runs of `text` (one run when richText is off).
    const std::vector<TextRun>& runs() const;
    std::string plainText() const;
    // Column 0..2 (left, center, right) and row 0..2 (upper, middle, lower).
    int alignColumn() const { return static_cast<int>(alignment) % 3; }
    int alignRow() const { return static_cast<int>(alignment) / 3; }

private:
    mutable std::string parsedFrom_;
    mutable bool parsedRich_ = false;
    mutable bool parsed_ = false;
    mutable std::vector<TextRun> runs_;
};

}  // namespace engine
