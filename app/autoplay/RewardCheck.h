#pragma once
// What a completed level should have paid and opened, by the progress rules:
// a completion with the mode's counter at the level (the level screen's pick
// sets it there) and at most 8 adds 1800 coins, opens the level after the
// counter and raises the counter by one; otherwise nothing changes (the last
// level of a mode pays nothing and opens nothing).
#include <string>
#include <vector>

#include "game/progress/Progress.h"

namespace app {

// The progress of one mode as the store holds it.
struct ModeProgress {
    int coins = 0;
    int counter = 0;
    std::vector<bool> open;  // the unlock flags of levels 0..9

    static ModeProgress read(game::GameMode mode);
};

struct RewardVerdict {
    bool right = true;
    std::string text;  // "+1800, City 4 open", "none (last level)", or what is wrong
};

[[nodiscard]] RewardVerdict checkReward(game::GameMode mode, int level, const ModeProgress& before, const ModeProgress& after);

}  // namespace app
