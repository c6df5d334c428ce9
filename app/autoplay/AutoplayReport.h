#pragma once
// What the autoplay found for each level, and the table it prints.
#include <string>
#include <vector>

#include "app/autoplay/AutoplayTarget.h"
#include "app/autoplay/PlayCounter.h"

namespace app {

struct LevelResult {
    LevelPick level;
    bool completed = false;  // the completion panel showed
    bool rewardRight = true; // coins and unlock as the progress rules say
    int steps = 0;           // WorkingCount at the end
    double gameSeconds = 0;  // scaled game time from the level's load to its end
    double sceneSeconds = -1;  // scaled seconds of the opening scene to its panel; -1: skipped
    bool hasScene = true;      // false: the level opens with no scene to time ("-")
    std::string outcome;     // "completed", or where and why it stopped
    std::string reward;      // "+1800, City 4 open", or what was wrong
    PlayCounter played;      // metres walked, driven and flown, presses
    std::vector<std::string> notes;

    bool passed() const { return completed && rewardRight; }
};

struct RunTotals {
    double gameSeconds = 0;
    double wallSeconds = 0;
};

// One line per level, the notes below the table, and a closing line.
[[nodiscard]] std::string formatResults(const std::vector<LevelResult>& results, const RunTotals& totals);

}  // namespace app
