/*
 * Turns the autoplay argument into a list of levels and names a level for people. A group word
 * expands to whole modes in play order, anything else must be a mode and a number joined by a
 * colon, and the one-based number typed becomes the zero-based index that label() raises by one
 * again.
 */
#include "app/autoplay/AutoplayTarget.h"

#include <charconv>

namespace app {

using game::GameMode;
using game::Progress;

std::string LevelPick::label() const {
    const char* name = mode == GameMode::MegaRamp ? "Mega Ramp " : mode == GameMode::Jungle ? "Jungle " : "City ";
    return std::string(name) + std::to_string(index + 1);
}

bool parseAutoplayTarget(const std::string& text, std::vector<LevelPick>& levels, std::string& error) {
    // Cleared before any check, so a rejected text leaves the list empty; error is written only on
    // failure.
    levels.clear();
    const std::string accepted =
        "expected rescue, stunt, all, city:N, jungle:N or stunt:N with N from 1 to 10, got \"" + text + "\"";
    if (text == "rescue" || text == "stunt" || text == "all") {
        std::vector<GameMode> modes{GameMode::City, GameMode::Jungle, GameMode::MegaRamp};
        // Drops Mega Ramp, so it has to stay last in the list above.
        if (text == "rescue") modes.pop_back();
        if (text == "stunt") modes = {GameMode::MegaRamp};
        for (GameMode mode : modes)
            for (int i = 0; i < Progress::kLevelsPerMode; ++i) levels.push_back({mode, i});
        return true;
    }
    const auto colon = text.find(':');
    if (colon == std::string::npos) {
        error = accepted;
        return false;
    }
    const std::string mode = text.substr(0, colon);
    const std::string number = text.substr(colon + 1);
    LevelPick pick;
    if (mode == "city")
        pick.mode = GameMode::City;
    else if (mode == "jungle")
        pick.mode = GameMode::Jungle;
    else if (mode == "stunt")
        pick.mode = GameMode::MegaRamp;
    else {
        error = accepted;
        return false;
    }
    int shown = 0;
    auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), shown);
    // The end check refuses trailing text: "3x" parses as 3 but stops before the x.
    if (number.empty() || ec != std::errc() || end != number.data() + number.size() || shown < 1 ||
        shown > Progress::kLevelsPerMode) {
        error = accepted;
        return false;
    }
    pick.index = shown - 1;
    levels.push_back(pick);
    return true;
}

}  // namespace app
