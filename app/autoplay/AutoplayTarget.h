#pragma once
// What `--autoplay` plays: "rescue" (the ten City levels, then the ten Jungle
// levels), "stunt" (the ten Mega Ramp levels), "all" (the 30 levels), or one
// level as the player numbers it, "city:3", "jungle:7" or "stunt:5".
#include <string>
#include <vector>

#include "game/progress/Progress.h"

namespace app {

struct LevelPick {
    game::GameMode mode = game::GameMode::City;
    int index = 0;  // 0..9, shown to the player as index + 1

    // "City 3", "Jungle 10", "Mega Ramp 5"
    std::string label() const;
};

// False with `error` naming the value and what is accepted.
[[nodiscard]] bool parseAutoplayTarget(const std::string& text, std::vector<LevelPick>& levels, std::string& error);

}  // namespace app
