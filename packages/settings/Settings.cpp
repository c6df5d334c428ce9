/*
 * Holds settings in two layers, values read from a JSON file and overrides set at run time, and
 * answers lookups through find(), which tries the overrides first. loadFile() hands its text to
 * parse(), which gives up on a document it can't use but only skips a single entry of the wrong
 * kind. The typed getters convert between text, number and boolean where the value allows it;
 * otherwise they warn and return the caller's default. current() gives the settings in force,
 * which a ScopedCurrentSettings can swap for a while.
 */
#include "packages/settings/Settings.h"

#include "engine/io/JsonText.h"
#include "engine/io/TextFile.h"
#include "engine/platform/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>

#include "packages/Layer.h"

namespace packages {
namespace {

// Not owned, so the object must outlive its time here. Null means the process-wide settings.
Settings* currentSettings = nullptr;

Settings& processSettings() {
    static Settings s;
    return s;
}

std::string lower(std::string_view text) {
    std::string out(text);
    // tolower is undefined for negative values, which a plain char may hold, hence the cast to
    // unsigned char.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The result points into the caller's text and is valid no longer than that text.
std::string_view trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// A whole text read as a finite number ("0.5", "-3", "1e3"); nothing else.
std::optional<double> numberFromText(std::string_view text) {
    text = trim(text);
    if (text.empty()) return std::nullopt;
    double v = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, v);
    // from_chars stops at the first character it can't use, so "12px" is caught by ptr != end. It
    // does accept "inf" and "nan", which the finite test refuses.
    if (ec != std::errc() || ptr != end || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<bool> boolFromText(std::string_view text) {
    const std::string t = lower(trim(text));
    if (t == "true" || t == "yes" || t == "on" || t == "1") return true;
    if (t == "false" || t == "no" || t == "off" || t == "0") return false;
    return std::nullopt;
}

std::string numberText(double v) {
    // Whole numbers go through an integer, so 3.0 is written as 3; the limit keeps the cast within
    // the range of long long.
    if (std::floor(v) == v && std::fabs(v) < 1e15) return fmt::format("{}", static_cast<long long>(v));
    return fmt::format("{}", v);
}

const char* valueKind(const nlohmann::json& v) {
    if (v.is_object()) return "an object";
    if (v.is_array()) return "a list";
    if (v.is_null()) return "null";
    return "a value";
}

}  // namespace

Settings Settings::loadFromDataDir(const std::filesystem::path& dataDir) { return loadFile(dataDir / "settings.json"); }

Settings Settings::loadFile(const std::filesystem::path& file) {
    const engine::FileRead read = engine::readTextFile(file, kMaxFileBytes);
    // A missing file is an ordinary case and leaves damaged_ alone, while a file that exists but
    // can't be read sets it.
    if (read.status == engine::FileReadStatus::Missing) {
        Log::infof("Settings: no {}; using defaults", file.string());
        return Settings();
    }
    if (read.status != engine::FileReadStatus::Ok) {
        Settings s;
        s.damaged_ = true;
        Log::warningf("Settings: cannot read {}: {}; using defaults for every setting", file.string(), read.problem);
        return s;
    }
    return parse(read.text, file.string());
}

Settings Settings::parse(std::string_view text, std::string_view source) {
    Settings s;
    // The parser's own message quotes the text it read, which may be a
    // secret: only the place is reported.
    engine::JsonParseOptions options;
    options.comments = false;
    options.quoteInput = false;
    std::string problem;
    auto parsed = engine::parseJsonText(text, problem, options);
    if (!parsed) {
        s.damaged_ = true;
        Log::warningf("Settings: {}: {}; using defaults for every setting", source, problem);
        return s;
    }
    const nlohmann::json& doc = *parsed;
    if (!doc.is_object()) {
        s.damaged_ = true;
        Log::warningf("Settings: {}: expected one JSON object of settings, got {}; using defaults for every setting",
                      source, doc.is_array() ? "a list" : "a single value");
        return s;
    }
    // Set only once the document is accepted, so damaged settings carry no source.
    s.source_ = std::string(source);
    // Numbers are all stored as double, whole or not; getInt() tests for wholeness when asked.
    for (const auto& [key, v] : doc.items()) {
        if (v.is_boolean())
            s.file_[key] = v.get<bool>();
        else if (v.is_number())
            s.file_[key] = v.get<double>();
        else if (v.is_string())
            s.file_[key] = v.get<std::string>();
        else
            Log::warningf("Settings: {}: \"{}\": expected a text, a number or true/false, got {}; ignored", source, key,
                          valueKind(v));
    }
    std::string listed;
    // Goes through shown(), so values under secret-looking keys are listed as hidden.
    for (const auto& [key, v] : s.file_) listed += (listed.empty() ? "" : ", ") + key + "=" + s.shown(key);
    Log::infof("Settings: read {} value{} from {}{}{}", s.file_.size(), s.file_.size() == 1 ? "" : "s", source,
               listed.empty() ? "" : ": ", listed);
    return s;
}

void Settings::override(std::string_view key, std::string_view text) {
    // Only the words true/false become booleans here: "1" and "0" stay
    // numbers, which getBool() reads as well.
    const std::string word = lower(trim(text));
    // " 42 " becomes the number 42, while "yes" stays text, which getBool() still understands.
    // Text is kept with its spaces.
    Value v;
    if (word == "true" || word == "false")
        v = word == "true";
    else if (auto n = numberFromText(text))
        v = *n;
    else
        v = std::string(text);
    set(key, std::move(v));
    Log::infof("Settings: {} = {} (command line)", key, shown(key));
}

// Splits at the first '=', so "a=b=c" sets a to "b=c". `error` is written only when the result is
// false.
bool Settings::overrideArgument(std::string_view keyEqualsValue, std::string& error) {
    const auto eq = keyEqualsValue.find('=');
    if (eq == std::string_view::npos) {
        error = fmt::format("setting \"{}\" has no '=' (expected key=value)", keyEqualsValue);
        return false;
    }
    const std::string_view key = trim(keyEqualsValue.substr(0, eq));
    if (key.empty()) {
        error = fmt::format("setting \"{}\" has no key before '=' (expected key=value)", keyEqualsValue);
        return false;
    }
    override(key, keyEqualsValue.substr(eq + 1));
    return true;
}

void Settings::set(std::string_view key, Value value) {
    overrides_[std::string(key)] = std::move(value);
    // Forgetting the earlier warning lets a new unsuitable value be reported again.
    if (auto it = warned_.find(key); it != warned_.end()) warned_.erase(it);
}

// Clears both layers; removing only the override would bring the file's value back.
void Settings::erase(std::string_view key) {
    if (auto it = overrides_.find(key); it != overrides_.end()) overrides_.erase(it);
    if (auto it = file_.find(key); it != file_.end()) file_.erase(it);
}

// The pointer leads into the stored values, so use it before the entry is changed or erased.
const Settings::Value* Settings::find(std::string_view key) const {
    if (auto it = overrides_.find(key); it != overrides_.end()) return &it->second;
    if (auto it = file_.find(key); it != file_.end()) return &it->second;
    return nullptr;
}

// The mark is per key, not per wanted kind: once getNumber() has warned, getInt() on that key
// stays quiet until set() clears it.
void Settings::warnOnce(std::string_view key, std::string_view wanted) const {
    if (warned_.find(key) != warned_.end()) return;
    warned_.emplace(key);
    Log::warningf("Settings: \"{}\" is {}, expected {}; using the default", key, shown(key), wanted);
}

// Never warns, because each kind of value has a text form.
std::string Settings::getString(std::string_view key, std::string_view def) const {
    const Value* v = find(key);
    if (!v) return std::string(def);
    if (auto* s = std::get_if<std::string>(v)) return *s;
    if (auto* d = std::get_if<double>(v)) return numberText(*d);
    return std::get<bool>(*v) ? "true" : "false";
}

// Text such as "0.5" is converted, but a boolean is not taken as 0 or 1 and gives the default.
double Settings::getNumber(std::string_view key, double def) const {
    const Value* v = find(key);
    if (!v) return def;
    if (auto* d = std::get_if<double>(v)) return *d;
    if (auto* s = std::get_if<std::string>(v))
        if (auto n = numberFromText(*s)) return *n;
    warnOnce(key, "a number");
    return def;
}

int Settings::getInt(std::string_view key, int def) const {
    const Value* v = find(key);
    if (!v) return def;
    std::optional<double> n;
    if (auto* d = std::get_if<double>(v)) n = *d;
    if (auto* s = std::get_if<std::string>(v)) n = numberFromText(*s);
    // The range is tested before the cast, since casting a double that doesn't fit an int is
    // undefined. 2.0 gives 2; 2.5 gives the default.
    if (n && std::floor(*n) == *n && *n >= INT_MIN && *n <= INT_MAX) return static_cast<int>(*n);
    warnOnce(key, "a whole number");
    return def;
}

bool Settings::getBool(std::string_view key, bool def) const {
    const Value* v = find(key);
    if (!v) return def;
    if (auto* b = std::get_if<bool>(v)) return *b;
    // Only exactly 0 and 1 count as booleans; 2 warns and gives the default.
    if (auto* d = std::get_if<double>(v); d && (*d == 0 || *d == 1)) return *d == 1;
    if (auto* s = std::get_if<std::string>(v))
        if (auto b = boolFromText(*s)) return *b;
    warnOnce(key, "true or false");
    return def;
}

bool Settings::has(std::string_view key) const { return find(key) != nullptr; }

std::optional<Settings::Value> Settings::value(std::string_view key) const {
    if (const Value* v = find(key)) return *v;
    return std::nullopt;
}

std::vector<std::string> Settings::keys() const {
    std::vector<std::string> out;
    for (const auto& [k, v] : file_) out.push_back(k);
    // A key present in both layers was already listed from the file, so it is skipped here.
    for (const auto& [k, v] : overrides_)
        if (!file_.count(k)) out.push_back(k);
    std::sort(out.begin(), out.end());
    return out;
}

// Matches anywhere in the name and in either case, so "ApiToken" counts, and so does "keyboard".
bool Settings::isSecretKey(std::string_view key) {
    const std::string k = lower(key);
    for (const char* word : {"key", "secret", "token", "password"})
        if (k.find(word) != std::string::npos) return true;
    return false;
}

std::string Settings::describe(const Value& value) {
    if (auto* s = std::get_if<std::string>(&value)) return "\"" + *s + "\"";
    if (auto* d = std::get_if<double>(&value)) return numberText(*d);
    return std::get<bool>(value) ? "true" : "false";
}

std::string Settings::shown(std::string_view key) const {
    const Value* v = find(key);
    // Tested before the secret check, so an absent secret still shows as unset.
    if (!v) return "(unset)";
    if (isSecretKey(key)) return "<hidden>";
    return describe(*v);
}

Settings& Settings::current() { return currentSettings ? *currentSettings : processSettings(); }

void Settings::setCurrent(Settings* settings) { currentSettings = settings; }

// Remembers the settings it replaces so that scopes can nest; they must end in reverse order, and
// `settings` must outlive the scope.
ScopedCurrentSettings::ScopedCurrentSettings(Settings& settings) : previous_(currentSettings) {
    currentSettings = &settings;
}

ScopedCurrentSettings::~ScopedCurrentSettings() { currentSettings = previous_; }

}  // namespace packages
