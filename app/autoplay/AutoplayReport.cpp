/*
 * Formats the autoplay's results as one text: a table row for each level, then any notes, then a
 * closing line. Distances and presses are summed here from the rows, while both times come
 * ready-made in the totals.
 */
#include "app/autoplay/AutoplayReport.h"

#include <fmt/format.h>

#include <algorithm>

namespace app {

std::string formatResults(const std::vector<LevelResult>& results, const RunTotals& totals) {
    // The widths and alignments must match those of the row format below, or the columns drift
    // apart.
    std::string out = fmt::format("{:<10} {:>5} {:>8} {:>8} {:>8} {:>8} {:>7} {:>7}  {:<26} {}\n", "level", "steps",
                                  "game s", "scene s", "driven m", "walked m", "flown m", "presses", "reward", "result");
    int passed = 0;
    PlayCounter all;
    for (const LevelResult& r : results) {
        all.driven += r.played.driven;
        all.walked += r.played.walked;
        all.flown += r.played.flown;
        all.presses += r.played.presses;
        // Three cases: no opening scene gives "-", a negative time gives "skipped", and 12.34
        // gives "12.3".
        const std::string scene = !r.hasScene          ? "-"
                                  : r.sceneSeconds < 0 ? "skipped"
                                                       : fmt::format("{:.1f}", r.sceneSeconds);
        out += fmt::format("{:<10} {:>5} {:>8.1f} {:>8} {:>8.0f} {:>8.0f} {:>7.0f} {:>7}  {:<26} {}\n", r.level.label(),
                           r.steps, r.gameSeconds, scene, r.played.driven, r.played.walked, r.played.flown,
                           r.played.presses, r.reward.empty() ? "-" : r.reward, r.outcome);
        // A completed level with a wrong reward is not counted.
        if (r.passed()) ++passed;
    }
    bool heading = false;
    for (const LevelResult& r : results)
        for (const std::string& n : r.notes) {
            // The heading waits for the first note, so a run without notes prints none.
            if (!heading) out += "notes:\n";
            heading = true;
            out += fmt::format("  {}: {}\n", r.level.label(), n);
        }
    out += fmt::format("{} of {} levels completed; {:.1f} s of game time in {:.1f} s of wall time; {:.0f} m driven, "
                       "{:.0f} m walked, {:.0f} m flown, {} presses\n",
                       passed, results.size(), totals.gameSeconds, totals.wallSeconds, all.driven, all.walked,
                       all.flown, all.presses);
    return out;
}

}  // namespace app
