// The autoplay plays every rescue level as a player would: in the real play
// scene the ambulance is driven with the keys along the level's route
// markers (or the city's road grid) to the accident and then to the
// hospital, the robot walks to its zones, the buttons are pressed through
// the UI, nothing is ever put in place, and the level completes with its
// pay and unlock. (Frames of a fixed length here; the window runs the same
// with the clock's.) One test per level, so ctest spreads them.
#include "app/autoplay/AutoplaySession.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

using namespace app;

namespace {

class AutoplayStreets : public ::testing::TestWithParam<int> {};

}  // namespace

TEST_P(AutoplayStreets, TheLevelIsDrivenAlongItsRoadsToItsEnd) {
    engine::World world;
    engine::Random::seed(1);
    AutoplaySession::Config config;
    const int n = GetParam();
    config.levels = {{n < 10 ? game::GameMode::City : game::GameMode::Jungle, n % 10}};
    AutoplaySession session(world, config);
    for (int frame = 0; frame < 60 * 900 && session.beforeFrame() == AutoplaySession::State::Running; ++frame)
        world.step(1.0 / 60.0);
    ASSERT_EQ(session.results().size(), 1u) << session.report();
    const LevelResult& r = session.results()[0];
    EXPECT_TRUE(r.passed()) << session.report();
    // Levels 2, 4 and 7 of the city are played on foot from the start;
    // every other one drives to the accident and on to the hospital.
    const bool onFoot = n == 1 || n == 3 || n == 6;
    if (onFoot)
        EXPECT_EQ(r.played.driven, 0.0) << session.report();
    else
        EXPECT_GT(r.played.driven, 40.0) << session.report();
    EXPECT_GT(r.played.walked, 10.0) << session.report();
    // The opening plays out (no SKIP); a scene that ends in a call adds its answer.
    EXPECT_GE(r.played.presses, 3) << "PLAY and the action buttons";
}

std::string levelName(const ::testing::TestParamInfo<int>& level) {
    return (level.param < 10 ? "City" : "Jungle") + std::to_string(level.param % 10 + 1);
}

INSTANTIATE_TEST_SUITE_P(RescueLevels, AutoplayStreets, ::testing::Range(0, 20), levelName);
