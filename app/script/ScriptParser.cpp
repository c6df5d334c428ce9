#include "app/script/ScriptCommand.h"

#include <charconv>
#include <cmath>
#include <map>
#include <sstream>

namespace app {

namespace {

enum class Arg { Word, Int, Number, OnOff, Rest };

struct Shape {
    std::vector<Arg> required;
    std::vector<Arg> optional;
};

const std::map<std::string, Shape>& shapes() {
    using A = Arg;
    static const std::map<std::string, Shape> table = {
        {"prefs-clear", {{}, {}}},
        {"pref", {{A::Word, A::Int}, {}}},
        {"pref-float", {{A::Word, A::Number}, {}}},
        {"pref-text", {{A::Word, A::Rest}, {}}},
        {"load", {{A::Rest}, {}}},
        {"frames", {{A::Int}, {}}},
        {"wait", {{A::Number}, {}}},
        {"wait-scaled", {{A::Number}, {}}},
        {"until", {{A::Word}, {}}},  // its own shape, checked in checkUntil
        {"click", {{A::Word}, {}}},
        {"press", {{A::Word}, {}}},
        {"release", {{A::Word}, {}}},
        {"hold", {{A::Word, A::Number}, {}}},
        {"finger", {{A::Word, A::Number}, {A::Number, A::Number}}},
        {"call", {{A::Word, A::Word}, {A::Word}}},
        {"move", {{A::Word, A::Word}, {}}},
        {"network", {{A::OnOff}, {}}},
        {"ads", {{A::Word, A::OnOff}, {}}},
        {"ad-close", {{}, {A::Word}}},
        {"expect-active", {{A::Word}, {}}},
        {"expect-inactive", {{A::Word}, {}}},
        {"expect-exists", {{A::Word}, {}}},
        {"expect-missing", {{A::Word}, {}}},
        {"expect-pref", {{A::Word, A::Rest}, {}}},
        {"expect-no-pref", {{A::Word}, {}}},
        {"expect-event", {{A::Word}, {}}},
        {"expect-no-event", {{A::Word}, {}}},
        {"expect-event-count", {{A::Word, A::Int}, {}}},
        {"expect-log", {{A::Rest}, {}}},
        {"expect-text", {{A::Word, A::Rest}, {}}},
        {"expect-field", {{A::Word, A::Word}, {A::Number}}},
        {"expect-scene", {{A::Rest}, {}}},
        {"expect-timescale", {{A::Number}, {}}},
        {"screenshot", {{A::Word}, {}}},
    };
    return table;
}

bool isInt(const std::string& s) {
    long long v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() && p == s.data() + s.size() && !s.empty();
}

bool isNumber(const std::string& s) {
    double v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() && p == s.data() + s.size() && !s.empty() && std::isfinite(v);
}

const char* describe(Arg a) {
    switch (a) {
        case Arg::Int: return "a whole number";
        case Arg::Number: return "a number";
        case Arg::OnOff: return "on or off";
        default: return "a word";
    }
}

std::string checkArg(Arg a, const std::string& value) {
    if (a == Arg::Int && !isInt(value)) return std::string("expected ") + describe(a) + ", got \"" + value + "\"";
    if (a == Arg::Number && !isNumber(value)) return std::string("expected ") + describe(a) + ", got \"" + value + "\"";
    if (a == Arg::OnOff && value != "on" && value != "off") return "expected on or off, got \"" + value + "\"";
    return {};
}

// until KIND SUBJECT... TIMEOUT, normalised to: kind, subject words, timeout.
std::string checkUntil(ScriptCommand& c) {
    if (c.args.empty()) return "missing arguments";
    std::vector<std::string> words(c.args.begin() + 1, c.args.end());
    const std::string kind = c.args[0];
    if (kind != "active" && kind != "inactive" && kind != "scene" && kind != "event" && kind != "pref")
        return "unknown condition \"" + kind + "\" (active, inactive, scene, event or pref)";
    const std::size_t need = kind == "pref" ? 3 : 2;
    if (words.size() < need) return "missing arguments";
    if (kind != "scene" && words.size() > need) return "too many arguments";
    if (!isNumber(words.back())) return "expected a timeout in seconds, got \"" + words.back() + "\"";
    c.args = {kind};
    if (kind == "scene") {
        std::string subject;
        for (std::size_t k = 0; k + 1 < words.size(); ++k) subject += (k ? " " : "") + words[k];
        c.args.push_back(subject);
    } else {
        c.args.insert(c.args.end(), words.begin(), words.end() - 1);
    }
    c.args.push_back(words.back());
    return {};
}

// Rest arguments join the remaining words back with single spaces.
std::string checkCommand(ScriptCommand& c) {
    auto it = shapes().find(c.name);
    if (it == shapes().end()) return "unknown command \"" + c.name + "\"";
    if (c.name == "until") return checkUntil(c);
    const Shape& shape = it->second;
    const bool rest = !shape.required.empty() && shape.required.back() == Arg::Rest;
    if (rest) {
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
        const Arg a = i < shape.required.size() ? shape.required[i] : shape.optional[i - shape.required.size()];
        if (auto e = checkArg(a, c.args[i]); !e.empty()) return e;
    }
    if (c.name == "ads" && c.args[0] != "fill") return "expected \"ads fill on|off\"";
    if (c.name == "finger" && c.args.size() == 3) return "expected \"finger PATH SECONDS [DX DY]\"";
    if (c.name == "finger" && std::stod(c.args[1]) < 0) return "a duration cannot be negative";
    if (c.name == "ad-close" && !c.args.empty() && c.args[0] != "earned")
        return "expected \"ad-close\" or \"ad-close earned\"";
    if ((c.name == "frames" || c.name == "wait" || c.name == "wait-scaled" || c.name == "hold") &&
        std::stod(c.args.back()) < 0)
        return "a duration cannot be negative";
    return {};
}

}  // namespace

bool splitWords(const std::string& line, std::vector<std::string>& words, std::string& error) {
    words.clear();
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        if (i >= line.size()) break;
        std::string w;
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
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
        ++number;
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
