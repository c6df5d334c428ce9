#include "engine/io/JsonText.h"

#include <algorithm>

namespace engine {

namespace {

using nlohmann::json;

// Builds the value as nlohmann's own DOM parser does, but counts nesting and
// stops at the limit, and keeps the first fault instead of throwing it.
class BoundedDomParser : public nlohmann::detail::json_sax_dom_parser<json> {
public:
    BoundedDomParser(json& root, int maxDepth) : json_sax_dom_parser(root, false), maxDepth_(maxDepth) {}

    bool start_object(std::size_t n) { return enter() && json_sax_dom_parser::start_object(n); }
    bool start_array(std::size_t n) { return enter() && json_sax_dom_parser::start_array(n); }
    bool end_object() {
        --depth_;
        return json_sax_dom_parser::end_object();
    }
    bool end_array() {
        --depth_;
        return json_sax_dom_parser::end_array();
    }

    template <class Exception>
    bool parse_error(std::size_t position, const std::string& /*lastToken*/, const Exception& ex) {
        position_ = position;
        what_ = ex.what();
        id_ = ex.id;
        return false;
    }

    bool tooDeep() const { return tooDeep_; }
    std::size_t position() const { return position_; }
    const std::string& what() const { return what_; }
    int id() const { return id_; }

private:
    bool enter() {
        if (++depth_ > maxDepth_) {
            tooDeep_ = true;
            return false;
        }
        return true;
    }

    int maxDepth_;
    int depth_ = 0;
    bool tooDeep_ = false;
    std::size_t position_ = 0;
    std::string what_;
    int id_ = 0;
};

// Line and column (from 1) of the byte at `offset`.
std::string place(std::string_view text, std::size_t offset) {
    std::size_t line = 1, column = 1;
    const std::size_t end = std::min(offset, text.size());
    for (std::size_t i = 0; i + 1 < end; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// nlohmann's message without its "[json.exception.parse_error.101] " tag
// and its own "parse error at line 1, column 2: " place.
std::string parserMessage(std::string what) {
    if (const auto close = what.find("] "); what.starts_with("[json.") && close != std::string::npos)
        what.erase(0, close + 2);
    if (what.starts_with("parse error")) {
        if (const auto colon = what.find(": "); colon != std::string::npos) what.erase(0, colon + 2);
    }
    return what;
}

// Compact JSON of `v` into `out`, stopping once `out` is longer than
// `limit`; each level writes at least one character, so the recursion is no
// deeper than the limit.
void writeShort(const json& v, std::string& out, std::size_t limit) {
    if (out.size() > limit) return;
    switch (v.type()) {
        case json::value_t::array: {
            out += '[';
            bool first = true;
            for (const auto& e : v) {
                if (out.size() > limit) return;
                if (!first) out += ',';
                first = false;
                writeShort(e, out, limit);
            }
            out += ']';
            return;
        }
        case json::value_t::object: {
            out += '{';
            bool first = true;
            for (const auto& [k, e] : v.items()) {
                if (out.size() > limit) return;
                if (!first) out += ',';
                first = false;
                out += quoteShort(k, limit - std::min(limit, out.size()) + 2);
                out += ':';
                writeShort(e, out, limit);
            }
            out += '}';
            return;
        }
        case json::value_t::string:
            out += quoteShort(v.get_ref<const std::string&>(), limit - std::min(limit, out.size()) + 2);
            return;
        default:
            out += v.dump();
            return;
    }
}

std::string cut(std::string s, std::size_t maxChars) {
    if (s.size() <= maxChars) return s;
    const std::size_t keep = maxChars > 3 ? maxChars - 3 : 0;
    s.resize(keep);
    // Never end inside a UTF-8 sequence.
    while (!s.empty() && (static_cast<unsigned char>(s.back()) & 0xC0) == 0x80) s.pop_back();
    if (!s.empty() && (static_cast<unsigned char>(s.back()) & 0x80)) s.pop_back();
    return s + "...";
}

}  // namespace

std::optional<json> parseJsonText(std::string_view text, std::string& problem, const JsonParseOptions& options) {
    json root;
    BoundedDomParser sax(root, options.maxDepth);
    bool ok = false;
    try {
        ok = json::sax_parse(text.begin(), text.end(), &sax, json::input_format_t::json, true, options.comments);
    } catch (const std::exception& e) {
        // Only running out of memory gets here; the parser reports the rest.
        problem = std::string("cannot be parsed: ") + e.what();
        return std::nullopt;
    }
    if (ok && !sax.is_errored()) return root;
    if (sax.tooDeep()) {
        problem = "nested deeper than " + std::to_string(options.maxDepth) + " levels";
        return std::nullopt;
    }
    const std::string at = place(text, sax.position());
    if (!options.quoteInput) {
        problem = std::string(sax.id() == 406 ? "a number out of range" : "not valid JSON") + " (" + at + ")";
        return std::nullopt;
    }
    problem = at + ": " + parserMessage(sax.what());
    return std::nullopt;
}

std::string describeJson(const json& v, std::size_t maxChars) {
    std::string out;
    writeShort(v, out, maxChars);
    return cut(std::move(out), maxChars);
}

std::string quoteShort(std::string_view text, std::size_t maxChars) {
    // Quote a little more than can be shown, then cut.
    const std::string_view head = text.substr(0, std::min(text.size(), maxChars + 8));
    std::string q = json(std::string(head)).dump(-1, ' ', false, json::error_handler_t::replace);
    if (head.size() < text.size()) q.pop_back();  // the closing quote of a text that goes on
    return cut(std::move(q), maxChars);
}

std::string jsonKind(const json& v) {
    switch (v.type()) {
        case json::value_t::object: return "an object";
        case json::value_t::array: return "a list";
        case json::value_t::string: return "a text";
        case json::value_t::boolean: return "true or false";
        case json::value_t::null: return "null";
        case json::value_t::discarded: return "nothing";
        default: return "a number";
    }
}

}  // namespace engine
