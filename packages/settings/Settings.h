#pragma once
// The game's settings: <data dir>/settings.json, one flat JSON object of
// texts, numbers and true/false values (ad unit identifiers, web addresses,
// how the simulated ad network and consent service behave). Every getter
// takes the default to use when a key is absent, so a missing file simply
// means defaults. The command line can override any key.
//
// Values whose key looks secret ("key", "secret", "token", "password" in its
// name) are never written to the log; "<hidden>" stands in for them.
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "packages/Layer.h"

namespace packages {

class Settings {
public:
    using Value = std::variant<bool, double, std::string>;

    Settings() = default;  // empty: every getter returns its default

    // Reads <dataDir>/settings.json. A missing file means defaults; a damaged
    // one (not JSON, not an object) is reported on the log and ignored as a
    // whole. A value that is not a text, number or true/false is reported and
    // skipped.
    static Settings loadFromDataDir(const std::filesystem::path& dataDir);
    static Settings loadFile(const std::filesystem::path& file);
    // A settings file is a few lines; anything larger is refused unread.
    static constexpr std::size_t kMaxFileBytes = std::size_t{16} << 20;
    // The same from text; `source` names it in messages.
    static Settings parse(std::string_view text, std::string_view source);

    // A value from the command line: "true"/"false" become true/false, a
    // number becomes a number, anything else stays text. Overrides win over
    // the file and are logged (secret ones hidden).
    void override(std::string_view key, std::string_view text);
    // "key=value" as given on the command line. False with `error` naming
    // what is wrong when there is no '=' or no key.
    bool overrideArgument(std::string_view keyEqualsValue, std::string& error);
    // A typed value (code and tests); same layer as the command line.
    void set(std::string_view key, Value value);
    void set(std::string_view key, bool value) { set(key, Value(value)); }
    void set(std::string_view key, double value) { set(key, Value(value)); }
    void set(std::string_view key, int value) { set(key, Value(static_cast<double>(value))); }
    void set(std::string_view key, const char* value) { set(key, Value(std::string(value))); }
    void set(std::string_view key, std::string value) { set(key, Value(std::move(value))); }
    void erase(std::string_view key);

    // Typed reads. A value of another kind is converted where that is clear
    // ("0.5" as a number, 3 as the text "3", "true" as true); otherwise the
    // default is used and one warning per key names the key and what was
    // wanted.
    std::string getString(std::string_view key, std::string_view def = "") const;
    double getNumber(std::string_view key, double def) const;
    int getInt(std::string_view key, int def) const;
    bool getBool(std::string_view key, bool def) const;

    bool has(std::string_view key) const;
    std::optional<Value> value(std::string_view key) const;
    // Every key, overrides included, sorted.
    std::vector<std::string> keys() const;

    // Whether the key's value must stay out of the log.
    static bool isSecretKey(std::string_view key);
    // The value as the log may show it: "<hidden>" for secret keys, texts in
    // quotes, "(unset)" for absent keys.
    std::string shown(std::string_view key) const;
    static std::string describe(const Value& value);

    // Where the file values came from (empty when none were read) and
    // whether the file was damaged.
    const std::string& source() const { return source_; }
    bool damaged() const { return damaged_; }

    // The settings the game reads. Until the app sets its own (and in tests
    // that set none) a process-wide empty instance is used.
    static Settings& current();
    // Not owned; nullptr goes back to the process-wide instance.
    static void setCurrent(Settings* settings);

private:
    const Value* find(std::string_view key) const;
    void warnOnce(std::string_view key, std::string_view wanted) const;

    std::map<std::string, Value, std::less<>> file_;
    std::map<std::string, Value, std::less<>> overrides_;
    std::string source_;
    bool damaged_ = false;
    mutable std::set<std::string, std::less<>> warned_;
};

// Makes `settings` current for a scope (tests) and restores the previous one.
class ScopedCurrentSettings {
public:
    explicit ScopedCurrentSettings(Settings& settings);
    ~ScopedCurrentSettings();
    ScopedCurrentSettings(const ScopedCurrentSettings&) = delete;
    ScopedCurrentSettings& operator=(const ScopedCurrentSettings&) = delete;

private:
    Settings* previous_;
};

}  // namespace packages
