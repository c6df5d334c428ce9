#include "app/autoplay/AutoplayReport.h"

#include <fmt/format.h>

#include <algorithm>

namespace app {

std::string formatResults(const std::vector<LevelResult>& results, const RunTotals& totals) {
    std::string out = fmt::format("{:<10} {:>5} {:>8} {:>8}  {:<26} {:<12} {}\n", "level", "steps", "game s",
                                  "scene s", "reward", "ambulance", "result");
    int passed = 0;
    for (const LevelResult& r : results) {
        const std::string scene = r.sceneSeconds < 0 ? "skipped" : fmt::format("{:.1f}", r.sceneSeconds);
        out += fmt::format("{:<10} {:>5} {:>8.1f} {:>8}  {:<26} {:<12} {}\n", r.level.label(), r.steps, r.gameSeconds,
                           scene, r.reward.empty() ? "-" : r.reward, r.route.empty() ? "-" : r.route, r.outcome);
        if (r.passed()) ++passed;
    }
    bool heading = false;
    for (const LevelResult& r : results)
        for (const std::string& n : r.notes) {
            if (!heading) out += "notes:\n";
            heading = true;
            out += fmt::format("  {}: {}\n", r.level.label(), n);
        }
    out += fmt::format("{} of {} levels completed; {:.1f} s of game time in {:.1f} s of wall time\n", passed,
                       results.size(), totals.gameSeconds, totals.wallSeconds);
    return out;
}

}  // namespace app
