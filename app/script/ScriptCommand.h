#pragma once
// One line of a scripted session, checked when the script is read.
#include <string>
#include <vector>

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

// Reads a script; a line with an unknown command, a missing or surplus
// argument or a bad number refuses the whole script.
ScriptParse parseScript(const std::string& text, const std::string& fileLabel);

// Splits a line into words; "double quoted" words may hold spaces.
bool splitWords(const std::string& line, std::vector<std::string>& words, std::string& error);

}  // namespace app
