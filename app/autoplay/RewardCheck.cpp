/*
 * Judges a finished level by comparing two snapshots of a mode's progress. ModeProgress::read
 * fills one from the store, so the caller must take the first before the reward is paid.
 * checkReward then works on the snapshots alone, deriving the expected outcome from the earlier
 * counter and gathering the mismatches it finds.
 */
#include "app/autoplay/RewardCheck.h"

#include <fmt/format.h>

namespace app {

using game::GameMode;
using game::Progress;

namespace {
std::string modeLabel(GameMode mode) {
    return mode == GameMode::MegaRamp ? "Mega Ramp" : mode == GameMode::Jungle ? "Jungle" : "City";
}
}  // namespace

ModeProgress ModeProgress::read(GameMode mode) {
    ModeProgress p;
    p.coins = Progress::coins();
    p.counter = Progress::unlockCounter(mode);
    for (int i = 0; i < Progress::kLevelsPerMode; ++i) p.open.push_back(Progress::isLevelOpen(mode, i));
    return p;
}

RewardVerdict checkReward(GameMode mode, int level, const ModeProgress& before, const ModeProgress& after) {
    const int paid = after.coins - before.coins;
    std::vector<std::string> wrong;
    RewardVerdict v;
    // With level 2 and counter 2, index 3 should open, reported as level 4 because the texts count
    // from one.
    const bool unlocks = before.counter >= level && before.counter <= Progress::kLastLevel - 1;
    if (unlocks) {
        const int opened = before.counter + 1;
        if (paid != Progress::kCompletionCoins)
            wrong.push_back(fmt::format("paid {:+} (expected +{})", paid, Progress::kCompletionCoins));
        // The index is not range checked: after.open must reach opened, which the test above keeps
        // at or below kLastLevel.
        if (!after.open[static_cast<std::size_t>(opened)])
            wrong.push_back(fmt::format("{} {} not open", modeLabel(mode), opened + 1));
        if (after.counter != opened) wrong.push_back(fmt::format("counter {} (expected {})", after.counter, opened));
        v.text = fmt::format("+{}, {} {} open", paid, modeLabel(mode), opened + 1);
    } else {
        if (paid != 0) wrong.push_back(fmt::format("paid {:+} (expected nothing)", paid));
        if (after.counter != before.counter)
            wrong.push_back(fmt::format("counter {} (expected {})", after.counter, before.counter));
        // Snapshots of unequal length are compared only where they overlap.
        for (std::size_t i = 0; i < before.open.size() && i < after.open.size(); ++i)
            if (before.open[i] != after.open[i]) wrong.push_back(fmt::format("{} {} lock changed", modeLabel(mode), i + 1));
        v.text = level == Progress::kLastLevel ? "none (last level)" : "none";
    }
    // A mismatch replaces the summary set above.
    if (!wrong.empty()) {
        v.right = false;
        v.text.clear();
        for (std::size_t i = 0; i < wrong.size(); ++i) v.text += (i ? "; " : "") + wrong[i];
    }
    return v;
}

}  // namespace app
