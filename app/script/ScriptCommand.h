#pragma once
// One line of a scripted session, checked when the script is read.
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Keyboard.h"

namespace app {

struct ScriptCommand {
    int line = 0;
    std::string text;               // the line as written, for messages
    std::string name;               // "click", "expect-pref", ...
    std::vector<std::string> args;  // words after the name (quotes removed)
};

struct ScriptParse {
    std::vector<ScriptCommand> commands;
    std::string error;  // "FILE:LINE: what is wrong" when the script is refused
};

// What an argument of a command may be; numbers are checked against the
// range the game keeps them in, so none can wrap or overflow.
enum class ScriptArg {
    Word,
    Rest,          // the rest of the line, words joined by single spaces
    OnOff,
    Int,           // a stored whole number (32 bits)
    Count,         // 0 to 2147483647
    Float,         // a stored number (a float)
    Seconds,       // a duration in game seconds, 0 to 86400
    ClockSeconds,  // a move of the clock, 0 to 31536000 (a year)
    Tolerance,     // 0 to 1e9
    Pixels,        // -100000 to 100000
    ScreenSide,    // 1 to 16384
    TimeScale,     // 0 to 100
    Key,           // a key the game reads: W A S D Up Down Left Right Space LeftShift LeftCtrl Escape Enter Q E R F
};

// Empty when `value` is a good `kind`, else "expected ..., got ...".
[[nodiscard]] std::string checkScriptArg(ScriptArg kind, const std::string& value);

// The key a script names ("W", "Space", "LeftShift", ...).
[[nodiscard]] std::optional<engine::Key> scriptKeyNamed(const std::string& name);

// Reads a script; a line with an unknown command, a missing or surplus
// argument or a bad or out-of-range number refuses the whole script.
[[nodiscard]] ScriptParse parseScript(const std::string& text, const std::string& fileLabel);

// Splits a line into words; "double quoted" words may hold spaces.
[[nodiscard]] bool splitWords(const std::string& line, std::vector<std::string>& words, std::string& error);

}  // namespace app
