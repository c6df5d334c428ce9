#pragma once
// What a pilot has to tell of the level it plays: what it is doing or
// waiting for, the things worth knowing beside the result (each said once),
// the failure that ended the level, and what it did (PlayCounter). The
// pilot of a level and the opening it watches write to the one report.
#include <optional>
#include <string>
#include <vector>

#include "app/autoplay/PlayCounter.h"

namespace app {

struct PilotReport {
    std::string activity;
    std::vector<std::string> notes;
    std::optional<std::string> failure;
    PlayCounter counter;

    // Adds `text` to the notes unless it is there already.
    void note(const std::string& text);
};

}  // namespace app
