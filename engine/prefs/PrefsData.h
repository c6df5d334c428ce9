#pragma once
// The contents of the preferences store: three separate maps, so one key may
// hold an int, a float and a text at the same time.
#include <map>
#include <string>

namespace engine {

struct PrefsData {
    std::map<std::string, int> ints;
    std::map<std::string, float> floats;
    std::map<std::string, std::string> texts;

    bool empty() const { return ints.empty() && floats.empty() && texts.empty(); }
};

}  // namespace engine
