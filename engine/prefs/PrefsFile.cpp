#include "engine/prefs/PrefsFile.h"

#include "engine/io/JsonText.h"
#include "engine/io/TextFile.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <limits>
#include <string_view>
#include <system_error>

namespace engine {
namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// A key quoted as JSON, safe to show on the log whatever it holds.
std::string quoted(const std::string& key) { return quoteShort(key); }

// A key or text as it goes into the file (the store holds only UTF-8).
void appendQuoted(std::string& out, const std::string& text) {
    out += json(text).dump(-1, ' ', false, json::error_handler_t::replace);
}

// "an array", "a string", ... for messages.
std::string kindOf(const json& v) {
    switch (v.type()) {
        case json::value_t::object: return "an object";
        case json::value_t::array: return "an array";
        case json::value_t::string: return "a string";
        case json::value_t::boolean: return "a boolean";
        case json::value_t::null: return "null";
        // Signed, unsigned and floating-point numbers are separate types in the library and all
        // land here.
        default: return "a number";
    }
}

// The shortest decimal that reads back as the same float keeps the file
// readable ("0.1" rather than "0.10000000149011612"); the exact double is
// the fallback should the short form ever not round-trip.
json floatValue(float f) {
    // strtod, not stod: a subnormal float reads back with ERANGE set, which
    // stod would throw for.
    const std::string text = fmt::format("{}", f);
    const double shortForm = std::strtod(text.c_str(), nullptr);
    if (static_cast<float>(shortForm) == f && std::signbit(shortForm) == std::signbit(f)) return shortForm;
    return static_cast<double>(f);
}

// Doubles from here up round to infinity as floats.
constexpr double kFloatOverflow = 0x1.ffffffp127;

bool decodeInt(const std::string& key, const json& v, std::map<std::string, int>& out, std::string& problem) {
    constexpr auto lo = std::numeric_limits<std::int32_t>::min();
    constexpr auto hi = std::numeric_limits<std::int32_t>::max();
    if (v.is_number_unsigned()) {
        const auto u = v.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(hi)) {
            problem = fmt::format("ints: {} is {}, outside the 32-bit integer range", quoted(key), u);
            return false;
        }
        out.emplace(key, static_cast<int>(u));
        return true;
    }
    if (v.is_number_integer()) {
        const auto i = v.get<std::int64_t>();
        if (i < lo || i > hi) {
            problem = fmt::format("ints: {} is {}, outside the 32-bit integer range", quoted(key), i);
            return false;
        }
        out.emplace(key, static_cast<int>(i));
        return true;
    }
    if (v.is_number_float())
        problem = fmt::format("ints: {} is {}, not a whole number", quoted(key), describeJson(v));
    else
        problem = fmt::format("ints: {} is {}, not an integer", quoted(key), kindOf(v));
    return false;
}

bool decodeFloat(const std::string& key, const json& v, std::map<std::string, float>& out, std::string& problem) {
    if (!v.is_number()) {
        problem = fmt::format("floats: {} is {}, not a number", quoted(key), kindOf(v));
        return false;
    }
    const double d = v.get<double>();
    if (!std::isfinite(d) || std::fabs(d) >= kFloatOverflow) {
        problem = fmt::format("floats: {} is {}, outside the float range", quoted(key), describeJson(v));
        return false;
    }
    out.emplace(key, static_cast<float>(d));
    return true;
}

bool decodeText(const std::string& key, const json& v, std::map<std::string, std::string>& out,
                std::string& problem) {
    if (!v.is_string()) {
        problem = fmt::format("texts: {} is {}, not a text", quoted(key), kindOf(v));
        return false;
    }
    out.emplace(key, v.get<std::string>());
    return true;
}

// Shared walk over one section, with the decoder for its value type passed in. The section must be
// present even when it holds nothing, as {}. On failure the map may already hold some entries, so
// the caller has to discard it.
template <typename Map, typename Decode>
bool decodeSection(const json& root, const char* name, Map& out, Decode decode, std::string& problem) {
    const auto it = root.find(name);
    if (it == root.end()) {
        problem = fmt::format("\"{}\" is missing", name);
        return false;
    }
    if (!it->is_object()) {
        problem = fmt::format("\"{}\" is {}, not an object", name, kindOf(*it));
        return false;
    }
    for (const auto& [key, value] : it->items())
        if (!decode(key, value, out, problem)) return false;
    return true;
}

}  // namespace

namespace {

// Written key by key in the order of the maps, so that saving takes time in
// proportion to the number of keys; the layout is that of a JSON dump
// indented by 2.
template <typename Map, typename Write>
void appendSection(std::string& out, const char* name, const Map& map, Write writeValue, bool last) {
    out += "  \"";
    out += name;
    out += "\": ";
    if (map.empty()) {
        out += "{}";
    } else {
        out += "{\n";
        bool first = true;
        for (const auto& [k, v] : map) {
            if (!first) out += ",\n";
            first = false;
            out += "    ";
            appendQuoted(out, k);
            out += ": ";
            writeValue(out, v);
        }
        out += "\n  }";
    }
    out += last ? "\n" : ",\n";
}

}  // namespace

std::string encodePrefs(const PrefsData& data) {
    std::string out;
    out += "{\n  \"version\": " + std::to_string(kPrefsFileVersion) + ",\n";
    appendSection(out, "ints", data.ints, [](std::string& o, int v) { o += std::to_string(v); }, false);
    appendSection(out, "floats", data.floats, [](std::string& o, float v) { o += floatValue(v).dump(); }, false);
    appendSection(out, "texts", data.texts, [](std::string& o, const std::string& v) { appendQuoted(o, v); }, true);
    out += "}\n";
    return out;
}

std::optional<PrefsData> decodePrefs(std::string_view text, std::string& problem) {
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
        problem = "the file is empty";
        return std::nullopt;
    }
    JsonParseOptions options;
    options.comments = false;
    auto parsed = parseJsonText(text, problem, options);
    if (!parsed) {
        problem = "not valid JSON (" + problem + ")";
        return std::nullopt;
    }
    const json& root = *parsed;
    if (!root.is_object()) {
        problem = fmt::format("the top level is {}, not an object", kindOf(root));
        return std::nullopt;
    }
    for (const auto& [key, value] : root.items()) {
        if (key != "version" && key != "ints" && key != "floats" && key != "texts") {
            problem = fmt::format("unknown entry {} at the top level", quoted(key));
            return std::nullopt;
        }
    }
    const auto version = root.find("version");
    if (version == root.end()) {
        problem = "\"version\" is missing";
        return std::nullopt;
    }
    if (!version->is_number_integer() || version->get<std::int64_t>() != kPrefsFileVersion) {
        problem = fmt::format("\"version\" is {}, only {} is understood", describeJson(*version), kPrefsFileVersion);
        return std::nullopt;
    }
    PrefsData data;
    if (!decodeSection(root, "ints", data.ints, decodeInt, problem)) return std::nullopt;
    if (!decodeSection(root, "floats", data.floats, decodeFloat, problem)) return std::nullopt;
    if (!decodeSection(root, "texts", data.texts, decodeText, problem)) return std::nullopt;
    return data;
}

PrefsFileRead readPrefsFile(const fs::path& file) {
    PrefsFileRead result;
    FileRead read = readTextFile(file);
    switch (read.status) {
        case FileReadStatus::Missing: return result;
        case FileReadStatus::NotRegular:
            // Something else in the file's place is no save at all: it is
            // moved aside like a damaged file.
            result.state = PrefsFileRead::State::Damaged;
            result.problem = read.problem;
            return result;
        case FileReadStatus::Unreadable:
        case FileReadStatus::TooLarge:
            // The save may be fine; it just can't be read now.
            result.state = PrefsFileRead::State::Unreadable;
            result.problem = read.problem;
            return result;
        case FileReadStatus::Ok: break;
    }
    result.bytes = read.text.size();
    if (auto data = decodePrefs(read.text, result.problem)) {
        result.state = PrefsFileRead::State::Good;
        result.data = std::move(*data);
    } else {
        result.state = PrefsFileRead::State::Damaged;
    }
    return result;
}

}  // namespace engine
