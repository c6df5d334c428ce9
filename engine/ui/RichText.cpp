/*
 * Splits a tagged string into styled runs in one pass from left to right. parseRichText keeps a
 * stack of styles with the untagged base at the bottom: an opening tag pushes a changed copy of
 * the top, and the matching closing tag pops it. Text waits as a range starting at literalStart
 * until readTag accepts a tag, and append then writes it in the style on top. A rejected tag
 * leaves literalStart alone, which is how it stays in the text.
 */
#include "engine/ui/RichText.h"

#include <charconv>

#include "engine/reflect/FieldCodec.h"

namespace engine {

namespace {

enum class TagKind { Size, Color, Bold, Italic };

struct Style {
    TagKind opened = TagKind::Bold;  // the tag that made this style (unused for the base)
    int size = 0;
    bool hasColor = false;
    glm::vec4 color{1.0f};
    bool bold = false;
    bool italic = false;
};

struct Tag {
    bool closing = false;
    TagKind kind = TagKind::Bold;
    int size = 0;
    glm::vec4 color{1.0f};
};

// Reads the tag at the start of `s` (which begins with '<'); its length, or 0
// when it isn't one.
std::size_t readTag(std::string_view s, Tag& tag) {
    // The first '>' ends the tag, so "<b<i>" is read as the body "b<i" and refused; the caller
    // moves on one character at a time and still finds "<i>".
    const std::size_t end = s.find('>');
    if (end == std::string_view::npos) return 0;
    std::string_view body = s.substr(1, end - 1);
    tag = {};
    if (!body.empty() && body.front() == '/') {
        tag.closing = true;
        body.remove_prefix(1);
        if (body == "size")
            tag.kind = TagKind::Size;
        else if (body == "color")
            tag.kind = TagKind::Color;
        else if (body == "b")
            tag.kind = TagKind::Bold;
        else if (body == "i")
            tag.kind = TagKind::Italic;
        else
            return 0;
        return end + 1;
    }
    if (body == "b") {
        tag.kind = TagKind::Bold;
    } else if (body == "i") {
        tag.kind = TagKind::Italic;
    } else if (body.starts_with("size=")) {
        const std::string_view n = body.substr(5);
        int v = 0;
        const auto [p, ec] = std::from_chars(n.data(), n.data() + n.size(), v);
        // The whole value must be a number from 1 to 1000: "12px" stops before the end and is
        // refused, and so is an overflowing number, through ec.
        if (ec != std::errc() || p != n.data() + n.size() || v <= 0 || v > 1000) return 0;
        tag.kind = TagKind::Size;
        tag.size = v;
    } else if (body.starts_with("color=")) {
        std::string err;
        if (!parseColor(json(std::string(body.substr(6))), tag.color, err)) return 0;
        tag.kind = TagKind::Color;
    } else {
        return 0;
    }
    return end + 1;
}

void append(std::vector<TextRun>& runs, const Style& st, std::string_view text) {
    if (text.empty()) return;
    if (!runs.empty()) {
        TextRun& last = runs.back();
        // Equal neighbours are merged, so "a<b></b>b" gives one run "ab". A new style field has to
        // be compared here too, or differing runs would be joined.
        if (last.size == st.size && last.hasColor == st.hasColor && last.color == st.color && last.bold == st.bold &&
            last.italic == st.italic) {
            last.text.append(text);
            return;
        }
    }
    runs.push_back({std::string(text), st.size, st.hasColor, st.color, st.bold, st.italic});
}

}  // namespace

std::vector<TextRun> parseRichText(std::string_view text) {
    std::vector<TextRun> runs;
    std::vector<Style> stack{Style{}};
    std::size_t literalStart = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        Tag tag;
        const std::size_t len = readTag(text.substr(i), tag);
        // Only the innermost open tag can be closed: in "<b><i>x</b>" the "</b>" stays as text.
        // The size test protects the base style, whose default `opened` is Bold and would
        // otherwise match a stray "</b>".
        const bool closesOpen = tag.closing && stack.size() > 1 && stack.back().opened == tag.kind;
        // A zero length must be enough to reject, because a refused tag may leave fields set:
        // "</u>" comes back as closing with kind Bold.
        if (len == 0 || (tag.closing && !closesOpen)) {
            ++i;  // not a tag: stays in the text
            continue;
        }
        // The pending text belongs to the style before this tag, so it is written before the stack
        // changes.
        append(runs, stack.back(), text.substr(literalStart, i - literalStart));
        if (tag.closing) {
            stack.pop_back();
        } else {
            // Starting from the top style makes nesting add up: inside "<size=20><b>" text is both
            // size 20 and bold.
            Style st = stack.back();
            st.opened = tag.kind;
            if (tag.kind == TagKind::Size) st.size = tag.size;
            if (tag.kind == TagKind::Color) {
                st.hasColor = true;
                st.color = tag.color;
            }
            if (tag.kind == TagKind::Bold) st.bold = true;
            if (tag.kind == TagKind::Italic) st.italic = true;
            stack.push_back(st);
        }
        i += len;
        literalStart = i;
    }
    // Text after the last accepted tag is written here, in whatever style is still open; an empty
    // string ends up with no runs.
    append(runs, stack.back(), text.substr(literalStart));
    return runs;
}

std::string plainText(const std::vector<TextRun>& runs) {
    std::string out;
    for (const TextRun& r : runs) out += r.text;
    return out;
}

}  // namespace engine
