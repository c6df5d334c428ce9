// The autoplay's table: one row per level with its opening scene's seconds
// ("skipped" when the pilot skipped it, "-" when the level has none), and a
// closing line that counts only levels completed with the right reward.
#include <string>
#include <vector>

#include "app/autoplay/AutoplayReport.h"

#include <gtest/gtest.h>

using namespace app;

namespace {

LevelResult row(game::GameMode mode, int index, bool completed, double scene, bool hasScene) {
    LevelResult r;
    r.level = LevelPick{mode, index};
    r.completed = completed;
    r.sceneSeconds = scene;
    r.hasScene = hasScene;
    r.outcome = completed ? "completed" : "stopped at the crash";
    r.played.driven = 100;
    return r;
}

std::string lineOf(const std::string& table, const std::string& label) {
    const auto at = table.find("\n" + label + " ");
    if (at == std::string::npos) return {};
    return table.substr(at + 1, table.find('\n', at + 1) - at - 1);
}

}  // namespace

TEST(AutoplayReport, SceneColumnAndClosingLine) {
    std::vector<LevelResult> results = {
        row(game::GameMode::City, 0, true, 66.14, true),
        row(game::GameMode::City, 3, true, -1, true),
        row(game::GameMode::MegaRamp, 0, true, -1, false),
        row(game::GameMode::Jungle, 1, false, 13.4, true),
    };
    results[1].rewardRight = false;  // completed, but the coins were wrong
    const std::string table = formatResults(results, RunTotals{400, 2});

    const struct {
        const char* label;
        const char* scene;
    } cases[] = {{"City 1", " 66.1 "}, {"City 4", " skipped "}, {"Mega Ramp 1", " - "}, {"Jungle 2", " 13.4 "}};
    for (const auto& c : cases) {
        const std::string line = lineOf(table, c.label);
        ASSERT_FALSE(line.empty()) << c.label << " missing from\n" << table;
        EXPECT_NE(line.find(c.scene), std::string::npos) << line;
    }
    EXPECT_NE(table.find("2 of 4 levels completed"), std::string::npos) << table;
    EXPECT_NE(table.find("400 m driven"), std::string::npos) << table;
}
