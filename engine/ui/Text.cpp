/*
 * Registers the text's fields for reflection and parses its string into runs on demand. runs()
 * keeps the last result and plainText() joins those same runs, so repeated reads of an unchanged
 * text don't parse again.
 */
#include "engine/ui/Text.h"

#include "engine/reflect/Reflect.h"

namespace engine {

const EnumTable& hrEnumTable(TextAnchor*) {
    // The values run row by row in threes, which alignColumn and alignRow depend on: LowerCenter
    // is 7, so column 7 % 3 = 1 and row 7 / 3 = 2.
    static const EnumTable t{{"UpperLeft", 0},  {"UpperCenter", 1},  {"UpperRight", 2},
                             {"MiddleLeft", 3}, {"MiddleCenter", 4}, {"MiddleRight", 5},
                             {"LowerLeft", 6},  {"LowerCenter", 7},  {"LowerRight", 8}};
    return t;
}

HR_REGISTER_TYPE(Text, [](auto& t) {
    t.template base<Graphic>();
    t.field("text", &Text::text);
    t.field("fontSize", &Text::fontSize);
    t.field("alignment", &Text::alignment);
    t.field("richText", &Text::richText);
    t.field("bestFit", &Text::bestFit);
    t.field("minSize", &Text::minSize);
    t.field("maxSize", &Text::maxSize);
    t.field("font", &Text::font);
});

const std::vector<TextRun>& Text::runs() const {
    // `text` and `richText` are public fields with no setter to mark the cache stale, so both are
    // compared with the copies from the last parse. The returned reference shows new contents once
    // a later call parses again.
    if (!parsed_ || parsedRich_ != richText || parsedFrom_ != text) {
        parsedFrom_ = text;
        parsedRich_ = richText;
        parsed_ = true;
        if (richText)
            runs_ = parseRichText(text);
        else
            runs_ = text.empty() ? std::vector<TextRun>{} : std::vector<TextRun>{TextRun{text}};
    }
    return runs_;
}

std::string Text::plainText() const { return engine::plainText(runs()); }

}  // namespace engine
