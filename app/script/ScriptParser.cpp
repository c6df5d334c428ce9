/*
 * Turns script text into a list of checked commands, so that mistakes in wording show before
 * anything runs. parseScript goes line by line, splits each into words and passes the command to
 * checkCommand, which compares it with the table in ScriptRunner::commands() and tests each
 * argument by its kind. Some commands are rewritten on the way into one fixed form, so the words
 * stored can differ from those typed. The checks return their complaint as text, with an empty
 * string for success, and parsing ends at the first one.
 */
#include "app/script/ScriptCommand.h"
#include "app/script/ScriptRunner.h"
#include "engine/platform/Keyboard.h"
#include "engine/reflect/TypeInfo.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <sstream>

namespace app {

namespace {

using A = ScriptArg;

// Text that goes on after the digits, such as "1.5", fails the end check, and a value too large
// for long long fails through ec.
bool wholeNumber(const std::string& s, long long& v) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return !s.empty() && ec == std::errc() && p == s.data() + s.size();
}

bool number(const std::string& s, double& v) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return !s.empty() && ec == std::errc() && p == s.data() + s.size() && std::isfinite(v);
}

std::string got(const std::string& value) { return ", got \"" + value + "\""; }

// Both limits are allowed. Parsing as long long lets a value just outside the int range, such as
// 2147483648, be read and then refused by the range test.
std::string wholeIn(const std::string& value, long long lo, long long hi) {
    long long v = 0;
    if (wholeNumber(value, v) && v >= lo && v <= hi) return {};
    return "expected a whole number from " + std::to_string(lo) + " to " + std::to_string(hi) + got(value);
}

std::string numberIn(const std::string& value, double lo, double hi, const char* what) {
    double v = 0;
    if (!number(value, v)) return std::string("expected ") + what + got(value);
    if (v < lo || v > hi) {
        // The stream prints limits with six significant digits, where std::to_string would add six
        // decimals: 86400 stays 86400, and 31536000 shows as 3.1536e+07.
        std::ostringstream range;
        range << "expected " << what << " from " << lo << " to " << hi << got(value);
        return range.str();
    }
    return {};
}

// Names are matched exactly, including case. A key added here also belongs in the list that
// checkScriptArg prints for A::Key.
std::optional<engine::Key> keyNamed(const std::string& name) {
    using engine::Key;
    static const std::map<std::string, Key, std::less<>> keys = {
        {"W", Key::W},         {"A", Key::A},         {"S", Key::S},         {"D", Key::D},
        {"Up", Key::Up},       {"Down", Key::Down},   {"Left", Key::Left},   {"Right", Key::Right},
        {"Space", Key::Space}, {"LeftShift", Key::LeftShift}, {"LeftCtrl", Key::LeftCtrl},
        {"Escape", Key::Escape}, {"Enter", Key::Enter}, {"Q", Key::Q},       {"E", Key::E},
        {"R", Key::R},         {"F", Key::F},
    };
    auto it = keys.find(name);
    if (it == keys.end()) return std::nullopt;
    return it->second;
}

// until KIND SUBJECT... TIMEOUT, normalised to: kind, subject words, timeout.
std::string checkUntil(ScriptCommand& c) {
    if (c.args.empty()) return "missing arguments";
    std::vector<std::string> words(c.args.begin() + 1, c.args.end());
    const std::string kind = c.args[0];
    if (kind != "active" && kind != "inactive" && kind != "scene" && kind != "event" && kind != "pref")
        return "unknown condition \"" + kind + "\" (active, inactive, scene, event or pref)";
    // Counts the words after the kind: a pref needs key, value and timeout, the others a subject
    // and a timeout. Only scene may have more, because its name can hold spaces without quotes.
    const std::size_t need = kind == "pref" ? 3 : 2;
    if (words.size() < need) return "missing arguments";
    if (kind != "scene" && words.size() > need) return "too many arguments";
    double timeout = 0;
    if (!number(words.back(), timeout)) return "expected a timeout in seconds" + got(words.back());
    if (auto e = checkScriptArg(A::Seconds, words.back()); !e.empty()) return e;
    c.args = {kind};
    if (kind == "scene") {
        std::string subject;
        // Joins the words before the timeout: "until scene Main Menu 5" becomes scene, "Main
        // Menu", 5. words is a copy, so resetting c.args above doesn't affect it.
        for (std::size_t k = 0; k + 1 < words.size(); ++k) subject += (k ? " " : "") + words[k];
        c.args.push_back(subject);
    } else {
        c.args.insert(c.args.end(), words.begin(), words.end() - 1);
    }
    c.args.push_back(words.back());
    return {};
}

// A TYPE.FIELD whose type the session can read.
bool readableTypeField(const std::string& word) {
    const auto dot = word.find('.');
    // Both sides of the first dot must have text, so ".speed" and "Panel." are refused.
    if (dot == std::string::npos || dot == 0 || dot + 1 >= word.size()) return false;
    const std::string type = word.substr(0, dot);
    return type == "Transform" || type == "GameObject" || engine::TypeRegistry::instance().find(type);
}

// expect-field TYPE.FIELD VALUE [TOL] (the first live TYPE) is written
// @TYPE TYPE.FIELD VALUE [TOL], the form of PATH TYPE.FIELD VALUE [TOL].
std::string normaliseExpectField(ScriptCommand& c) {
    // The form with a path is tested first and left as it is. Otherwise "Panel.speed 5" becomes
    // "@Panel Panel.speed 5", so the checks that follow see one layout only.
    if (c.args.size() >= 3 && readableTypeField(c.args[1])) return {};
    if (c.args.size() >= 2 && c.args.size() <= 3 && readableTypeField(c.args[0])) {
        std::string path(1, '@');
        path += c.args[0].substr(0, c.args[0].find('.'));
        c.args.insert(c.args.begin(), std::move(path));
        return {};
    }
    if (c.args.size() < 2) return "missing arguments";
    return "expected PATH TYPE.FIELD VALUE [TOL] or TYPE.FIELD VALUE [TOL] of a known type" +
           got(c.args.size() >= 3 ? c.args[1] : c.args[0]);
}

// Rest arguments join the remaining words back with single spaces.
std::string checkCommand(ScriptCommand& c) {
    const auto& table = ScriptRunner::commands();
    auto it = table.find(c.name);
    if (it == table.end()) return "unknown command \"" + c.name + "\"";
    // until has its own check because its timeout comes last, after a subject of varying length.
    // It still needs an entry in the table, since the lookup above comes first.
    if (c.name == "until") return checkUntil(c);
    if (c.name == "expect-field")
        if (auto e = normaliseExpectField(c); !e.empty()) return e;
    const ScriptRunner::Command& shape = it->second;
    const bool rest = !shape.required.empty() && shape.required.back() == A::Rest;
    if (rest) {
        // With a Word and a Rest required, fixed is 1, so "Label hello big world" becomes "Label"
        // and "hello big world". Runs of spaces between unquoted words shrink to one.
        const std::size_t fixed = shape.required.size() - 1;
        if (c.args.size() <= fixed) return "missing arguments";
        std::string joined;
        for (std::size_t i = fixed; i < c.args.size(); ++i) joined += (i > fixed ? " " : "") + c.args[i];
        c.args.resize(fixed);
        c.args.push_back(joined);
    }
    if (c.args.size() < shape.required.size()) return "missing arguments";
    if (c.args.size() > shape.required.size() + shape.optional.size()) return "too many arguments";
    for (std::size_t i = 0; i < c.args.size(); ++i) {
        // Arguments past the required ones use the optional kinds from their start: with two
        // required, argument 2 takes optional[0]. The size tests above keep both indexes in range.
        const A a = i < shape.required.size() ? shape.required[i] : shape.optional[i - shape.required.size()];
        if (auto e = checkScriptArg(a, c.args[i]); !e.empty()) return e;
    }
    // The kinds in the table can't express a fixed word, so it is tested here. Reading args[0] for
    // ads relies on its entry requiring an argument, while ad-close may come with none.
    if (c.name == "ads" && c.args[0] != "fill") return "expected \"ads fill on|off\"";
    if (c.name == "ad-close" && !c.args.empty() && c.args[0] != "earned")
        return "expected \"ad-close\" or \"ad-close earned\"";
    return {};
}

}  // namespace

std::string checkScriptArg(ScriptArg kind, const std::string& value) {
    switch (kind) {
        case A::Word:
        case A::Rest: return {};
        case A::OnOff: return value == "on" || value == "off" ? std::string() : "expected on or off" + got(value);
        case A::Int:
            return wholeIn(value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
        case A::Count: return wholeIn(value, 0, std::numeric_limits<std::int32_t>::max());
        case A::Float: {
            double v = 0;
            const double big = std::numeric_limits<float>::max(), small = std::numeric_limits<float>::min();
            // Zero is let through by itself because it lies below the smallest normal float. Other
            // values under that limit, such as 1e-40, are refused like those too large for a
            // float.
            if (!number(value, v) || std::abs(v) > big || (v != 0.0 && std::abs(v) < small)) {
                std::ostringstream m;
                m << "expected a number a float holds (0, or " << small << " to " << big << " either way)"
                  << got(value);
                return m.str();
            }
            return {};
        }
        case A::Seconds: {
            double v = 0;
            // A negative duration gets its own message ahead of the general range message.
            if (number(value, v) && v < 0) return "a duration cannot be negative" + got(value);
            return numberIn(value, 0, 86400, "a duration in seconds");
        }
        case A::ClockSeconds: return numberIn(value, 0, 31536000, "a number of seconds");
        case A::Tolerance: return numberIn(value, 0, 1e9, "a tolerance");
        case A::Pixels: return numberIn(value, -100000, 100000, "a distance in pixels");
        case A::ScreenSide: return wholeIn(value, 1, 16384);
        case A::TimeScale: return numberIn(value, 0, 100, "a time scale");
        case A::Key:
            return keyNamed(value) ? std::string()
                                   : "expected a key (W A S D Up Down Left Right Space LeftShift LeftCtrl Escape "
                                     "Enter Q E R F)" + got(value);
    }
    return {};
}

std::optional<engine::Key> scriptKeyNamed(const std::string& name) { return keyNamed(name); }

bool splitWords(const std::string& line, std::vector<std::string>& words, std::string& error) {
    words.clear();
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        if (i >= line.size()) break;
        std::string w;
        // Quotes count only at the start of a word, so a"b keeps its quote as a plain character.
        // An empty pair of quotes gives an empty word, which is how a script can pass an empty
        // value.
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                // Inside quotes a backslash takes the next character as it is, so \" gives a quote
                // and \n gives the letter n.
                if (line[i] == '\\' && i + 1 < line.size()) {
                    w += line[i + 1];
                    i += 2;
                    continue;
                }
                if (line[i] == '"') {
                    closed = true;
                    ++i;
                    break;
                }
                w += line[i++];
            }
            if (!closed) {
                error = "unclosed quote";
                return false;
            }
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t') w += line[i++];
        }
        words.push_back(w);
    }
    return true;
}

ScriptParse parseScript(const std::string& text, const std::string& fileLabel) {
    ScriptParse out;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Blank and comment lines are counted too, so the number in an error matches the line in
        // the file.
        ++number;
        // getline leaves the carriage return of Windows line ends, which would otherwise become
        // part of the last word.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line[start] == '#') continue;
        ScriptCommand c;
        c.line = number;
        c.text = line.substr(start);
        std::vector<std::string> words;
        std::string err;
        if (!splitWords(c.text, words, err)) {
            out.error = fileLabel + ":" + std::to_string(number) + ": " + c.text + ": " + err;
            return out;
        }
        // words has at least one entry here, because c.text starts with a character that isn't
        // blank.
        c.name = words[0];
        c.args.assign(words.begin() + 1, words.end());
        if (auto e = checkCommand(c); !e.empty()) {
            out.error = fileLabel + ":" + std::to_string(number) + ": " + c.text + ": " + e;
            return out;
        }
        out.commands.push_back(std::move(c));
    }
    return out;
}

}  // namespace app
