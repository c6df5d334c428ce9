/*
 * Turns preferences into JSON text and back, and loads them from disk. Decoding checks the top
 * level, the entry names and the version before the three sections, and stops at the first fault;
 * the helper that finds it writes the problem text, which travels up unchanged. readPrefsFile adds
 * the file checks and sorts the outcome into Missing, Good or Damaged. The encoder and decoder
 * must agree on names and number forms, or a saved file would be refused at the next start.
 */
#include "engine/prefs/PrefsFile.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <iterator>
#include <string_view>
#include <system_error>

namespace engine {
namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// A key quoted as JSON, safe to show on the log whatever it holds.
std::string quoted(const std::string& key) {
    // The replace handler matters: the default one throws on invalid UTF-8, and the message about
    // a bad key would itself fail.
    return json(key).dump(-1, ' ', false, json::error_handler_t::replace);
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
    const double shortForm = std::stod(fmt::format("{}", f));
    // 0 and -0 compare equal, so the sign is checked separately to keep -0 from losing it.
    if (static_cast<float>(shortForm) == f && std::signbit(shortForm) == std::signbit(f)) return shortForm;
    return static_cast<double>(f);
}

// Doubles from here up round to infinity as floats.
constexpr double kFloatOverflow = 0x1.ffffffp127;

bool decodeInt(const std::string& key, const json& v, std::map<std::string, int>& out, std::string& problem) {
    constexpr auto lo = std::numeric_limits<std::int32_t>::min();
    constexpr auto hi = std::numeric_limits<std::int32_t>::max();
    // Must come before the is_number_integer branch, which is also true for unsigned values. Read
    // as a signed 64-bit number, 18446744073709551615 would turn into -1 and pass the range check.
    if (v.is_number_unsigned()) {
        const auto u = v.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(hi)) {
            problem = fmt::format("ints: {} is {}, outside the 32-bit integer range", quoted(key), u);
            return false;
        }
        // A JSON object holds each key once, so emplace does not meet an existing entry here.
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
    // The test goes by how the number is written, so 3.0 is refused as well as 3.5.
    if (v.is_number_float())
        problem = fmt::format("ints: {} is {}, not a whole number", quoted(key), v.dump());
    else
        problem = fmt::format("ints: {} is {}, not an integer", quoted(key), kindOf(v));
    return false;
}

bool decodeFloat(const std::string& key, const json& v, std::map<std::string, float>& out, std::string& problem) {
    // Whole numbers pass too: 2 is read as 2.0.
    if (!v.is_number()) {
        problem = fmt::format("floats: {} is {}, not a number", quoted(key), kindOf(v));
        return false;
    }
    const double d = v.get<double>();
    // The bound lies halfway between the largest float and the next step up. Values just above the
    // largest float but below the bound round down to it and are accepted; 1e39 is refused.
    if (!std::isfinite(d) || std::fabs(d) >= kFloatOverflow) {
        problem = fmt::format("floats: {} is {}, outside the float range", quoted(key), v.dump());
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

std::string encodePrefs(const PrefsData& data) {
    // Keeps members in the order they are added, so the version comes first; plain json would sort
    // the names and put it last.
    nlohmann::ordered_json root;
    root["version"] = kPrefsFileVersion;
    // Starting from an explicit empty object makes an empty map come out as {}. Without it the
    // section would be null, which decodeSection refuses.
    auto& ints = root["ints"] = nlohmann::ordered_json::object();
    for (const auto& [k, v] : data.ints) ints[k] = v;
    // Each section is filled before the next is added. ordered_json keeps its members in a vector,
    // so adding one may move the others and leave the earlier reference dangling.
    auto& floats = root["floats"] = nlohmann::ordered_json::object();
    for (const auto& [k, v] : data.floats) floats[k] = floatValue(v);
    auto& texts = root["texts"] = nlohmann::ordered_json::object();
    for (const auto& [k, v] : data.texts) texts[k] = v;
    // This dump throws on invalid UTF-8, which is why PrefsStore checks keys and texts before it
    // keeps them.
    return root.dump(2) + "\n";
}

std::optional<PrefsData> decodePrefs(std::string_view text, std::string& problem) {
    // A file of nothing but white space gets a plainer message than the parser's own.
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
        problem = "the file is empty";
        return std::nullopt;
    }
    json root;
    try {
        root = json::parse(text);
    } catch (const json::parse_error& e) {
        std::string what = e.what();
        // Drop nlohmann's "[json.exception.parse_error.101] " tag.
        if (const auto close = what.find("] "); what.starts_with("[json.") && close != std::string::npos)
            what.erase(0, close + 2);
        problem = "not valid JSON (" + what + ")";
        return std::nullopt;
    }
    if (!root.is_object()) {
        problem = fmt::format("the top level is {}, not an object", kindOf(root));
        return std::nullopt;
    }
    // An unknown entry is refused rather than skipped: encodePrefs writes just these four names,
    // so the next save would lose it.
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
    // The type test comes first because get would throw on a text or an object. A version written
    // as 1.0 is refused too.
    if (!version->is_number_integer() || version->get<std::int64_t>() != kPrefsFileVersion) {
        problem = fmt::format("\"version\" is {}, only {} is understood", version->dump(), kPrefsFileVersion);
        return std::nullopt;
    }
    // Filled locally and returned only when all three sections decode, so a caller does not see
    // half a file.
    PrefsData data;
    if (!decodeSection(root, "ints", data.ints, decodeInt, problem)) return std::nullopt;
    if (!decodeSection(root, "floats", data.floats, decodeFloat, problem)) return std::nullopt;
    if (!decodeSection(root, "texts", data.texts, decodeText, problem)) return std::nullopt;
    return data;
}

PrefsFileRead readPrefsFile(const fs::path& file) {
    PrefsFileRead result;
    std::error_code ec;
    const auto status = fs::status(file, ec);
    if (!fs::exists(status)) return result;  // Missing
    // Set ahead of the checks so that each early return below carries it; only a full decode at
    // the end changes it to Good.
    result.state = PrefsFileRead::State::Damaged;
    if (!fs::is_regular_file(status)) {
        result.problem = "it is not a regular file";
        return result;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        result.problem = fmt::format("it cannot be opened ({})", std::error_code(errno, std::generic_category()).message());
        return result;
    }
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) {
        result.problem = "it cannot be read";
        return result;
    }
    if (auto data = decodePrefs(text, result.problem)) {
        result.state = PrefsFileRead::State::Good;
        result.data = std::move(*data);
    }
    return result;
}

}  // namespace engine
