// The moments the windowed autoplay takes pictures of, seen on a real run
// of a course and a rescue level: each once, in the level's order, and at a
// frame that shows it (the car in the air, parked at the goal).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/autoplay/AutoplaySession.h"
#include "app/autoplay/LevelMoments.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/rescue/GameManager.h"
#include "game/stunt/EndPointCheck.h"
#include "game/stunt/StuntGameManager.h"
#include "game/ui/Ui_Handler.h"
#include "packages/vehicle/VehicleController.h"
#include "packages/vehicle/VehicleRegistry.h"

using namespace app;
using game::GameMode;

namespace {

struct Seen {
    std::string moment;
    bool carInAir = false;
    bool carAtGoal = false;
    bool playerControls = false;
    bool completePanel = false;
};

std::vector<Seen> play(const LevelPick& level, AutoplaySession::Config config, std::string& report) {
    engine::World world;
    engine::Random::seed(1);
    config.levels = {level};
    std::vector<Seen> seen;
    config.onMoment = [&](const LevelPick& pick, const std::string& moment) {
        EXPECT_EQ(pick.label(), level.label());
        Seen s{moment};
        if (game::StuntGameManager* stunt = game::StuntGameManager::instance.get()) {
            const auto* car = packages::VehicleRegistry::playerVehicle();
            s.carInAir = car && !car->isGrounded();
            const auto* goal = stunt->endPoint ? stunt->endPoint->GetComponent<game::EndPointCheck>() : nullptr;
            s.carAtGoal = goal && goal->reached();
            for (const auto& g : stunt->roboControlles) s.playerControls |= g && g->activeInHierarchy();
            for (const auto& g : stunt->carControlles) s.playerControls |= g && g->activeInHierarchy();
        }
        if (game::GameManager* gm = game::GameManager::instance.get())
            s.playerControls = (gm->VehicleCanvas && gm->VehicleCanvas->activeInHierarchy()) ||
                               (gm->PlayerCanvas && gm->PlayerCanvas->activeInHierarchy());
        if (game::Ui_Handler* ui = game::Ui_Handler::instance.get())
            s.completePanel = ui->Complete_Pannel && ui->Complete_Pannel->activeInHierarchy();
        seen.push_back(s);
    };
    AutoplaySession session(world, std::move(config));
    for (int frame = 0; frame < 60 * 900 && session.beforeFrame() == AutoplaySession::State::Running; ++frame)
        world.step(1.0 / 60.0);
    report = session.report();
    EXPECT_TRUE(session.allPassed()) << report;
    return seen;
}

}  // namespace

// Mega Ramp 1 (the diving opening, then a walk to the stunt start) and 3
// (in the car from the start), each through the menus as the window plays it.
TEST(LevelMoments, StuntCourseStartJumpAndGoalOnceEachInOrder) {
    for (int index : {0, 2}) {
        SCOPED_TRACE("Mega Ramp " + std::to_string(index + 1));
        std::string report;
        const std::vector<Seen> seen = play({GameMode::MegaRamp, index}, {}, report);
        ASSERT_EQ(seen.size(), 3u) << report;
        EXPECT_EQ(seen[0].moment, "start");
        EXPECT_TRUE(seen[0].playerControls);
        EXPECT_EQ(seen[1].moment, "jump");
        EXPECT_TRUE(seen[1].carInAir);
        EXPECT_FALSE(seen[1].carAtGoal);
        EXPECT_EQ(seen[2].moment, "goal");
        EXPECT_TRUE(seen[2].carAtGoal);
        EXPECT_FALSE(seen[2].completePanel) << "the goal's picture comes before the completion panel";
        EXPECT_EQ(report.find("no picture"), std::string::npos) << report;
    }
}

// City level 2 is played on foot, City level 1 drives to the accident.
TEST(LevelMoments, RescueStartAccidentAndCompletion) {
    for (int index : {0, 1}) {
        SCOPED_TRACE("City " + std::to_string(index + 1));
        AutoplaySession::Config config;
        config.throughMenus = false;
        std::string report;
        const std::vector<Seen> seen = play({GameMode::City, index}, config, report);
        ASSERT_EQ(seen.size(), 3u) << report;
        EXPECT_EQ(seen[0].moment, "start");
        EXPECT_TRUE(seen[0].playerControls);
        EXPECT_EQ(seen[1].moment, "accident");
        EXPECT_EQ(seen[2].moment, "complete");
        EXPECT_TRUE(seen[2].completePanel);
    }
}

TEST(LevelMoments, PictureFilesAreNamedAsTheAutoplayNamesTheLevel) {
    EXPECT_EQ(momentShotFile("shots", {GameMode::MegaRamp, 0}, "jump"), "shots/stunt-1-jump.png");
    EXPECT_EQ(momentShotFile("/tmp/x/", {GameMode::Jungle, 9}, "accident"), "/tmp/x/jungle-10-accident.png");
    EXPECT_EQ(momentShotFile("d", {GameMode::City, 2}, "complete"), "d/city-3-complete.png");
}
