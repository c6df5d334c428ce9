// Play start on a scene that lacks what it reads: each missing reference is
// skipped with one warning that names it, and the rest of the start runs.
#include "rescue_scene_builder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace rescuescene;

// Each test gets its own World and in-memory preferences from OwnWorld. The bare controller built
// in SetUp has no level entries or scene references, so a test adds only what it wants found.
struct PlayStartGuard : ::testing::Test, OwnWorld {
    GameManager* game = nullptr;

    void SetUp() override {
        openWorld();
        // Held means disabled, so play start runs only when a test calls GamePlay itself.
        game = &scene().rescueController(ControllerStart::HeldAndPublished);
    }
    void TearDown() override { closeWorld(); }

    static int warnings(const std::string& text) { return Log::count(text); }
};

TEST_F(PlayStartGuard, AnEmptyControllerStartsWhatItCanAndNamesWhatIsMissing) {
    struct Case {
        int levelCount;
        // Unused slots stay null; the driving case fills one of three.
        const char* missing[3];
        int countAfter;
    };
    const Case cases[] = {
        {1, {"Player", "the robot's RobotController", "PlayerCamera"}, 1},  // on foot
        {0, {"Ambulance (no ambulance was placed)", nullptr, nullptr}, 0},  // driving
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("LevelCount " + std::to_string(c.levelCount));
        // Both cases share one controller and log, so without this the second case would also
        // count the first one's warnings.
        Log::clear();
        game->LevelCount = c.levelCount;
        // Starting from 0 makes the step visible: level 1 must end at 1, level 0 must stay at 0.
        game->WorkingCount = 0;
        game->GamePlay();
        EXPECT_EQ(game->WorkingCount, c.countAfter) << "the step counter moves on foot even so";
        for (const char* name : c.missing) {
            if (!name) continue;
            EXPECT_EQ(warnings(std::string("GameManager: play start: ") + name +
                               " is not set; that part is skipped"),
                      1)
                << name;
        }
        EXPECT_TRUE(Log::contains("no level entry for LevelCount " + std::to_string(c.levelCount)));
    }
}

TEST_F(PlayStartGuard, AComponentMissingFromItsObjectIsNamedApart) {
    auto s = scene();
    game->PlayerCamera = &s.object("PlayerCamera");  // no orbit camera on it
    // The builder also sets game->Player, which is why no Player warning is expected below.
    auto robot = s.robot(*game);
    game->LevelCount = 3;
    game->GamePlay();
    EXPECT_EQ(warnings("GameManager: play start: PlayerCamera's OrbitCamera is not set; that part is skipped"), 1);
    EXPECT_EQ(warnings("GameManager: play start: Player is not set"), 0);
    EXPECT_TRUE(robot.object->activeSelf());
}

}  // namespace
