// The stunt autoplay plays as a player: the robot walks by a thumb on the
// stick and the car drives by the keys the pilot holds, never by an input
// set on the car or the robot; what it drove and walked is counted.
#include "app/autoplay/AutoplaySession.h"
#include "app/autoplay/StuntPilot.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/platform/Keyboard.h"
#include "game/stunt/StuntGameManager.h"
#include "packages/character/ThirdPersonController.h"
#include "packages/vehicle/VehicleController.h"
#include "packages/vehicle/VehicleRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

using namespace app;
using game::GameMode;

namespace {

bool same(const packages::VehicleInput& a, const packages::VehicleInput& b) {
    return a.throttle == b.throttle && a.brake == b.brake && a.steer == b.steer && a.handbrake == b.handbrake;
}

}  // namespace

// Levels 1 to 3: a diving opening and a walk to the start, a walk to a
// picked car, and one that starts in the car.
TEST(StuntPilot, DrivesOnlyByTheKeysItHoldsAndWalksByTheStick) {
    engine::World world;
    engine::Random::seed(1);
    AutoplaySession::Config config;
    config.levels = {{GameMode::MegaRamp, 0}, {GameMode::MegaRamp, 1}, {GameMode::MegaRamp, 2}};
    AutoplaySession session(world, config);
    // The keys of the last frames: in slow motion a physics step comes only
    // every few frames.
    std::deque<packages::VehicleInput> keys;
    const packages::VehicleController* controlledBefore = nullptr;
    int controlledFor = 0;  // frames the player's car has been under control
    int drivenFrames = 0, mismatches = 0;
    std::string firstMismatch;
    for (int frame = 0; frame < 60 * 600 && session.beforeFrame() == AutoplaySession::State::Running; ++frame) {
        keys.push_front(packages::clampedVehicleInput(packages::keyboardVehicleInput()));
        if (keys.size() > 30) keys.pop_back();
        world.step(1.0 / 60.0);
        for (auto* car : world.findObjectsOfType<packages::VehicleController>())
            ASSERT_FALSE(car->hasInputOverride()) << car->gameObject().path() << " had its input set, frame " << frame;
        for (auto* legs : world.findObjectsOfType<packages::ThirdPersonController>())
            ASSERT_FALSE(legs->hasInputOverride()) << legs->gameObject().path() << " had its move set, frame " << frame;
        // The player's car, under control for a few frames (so that a physics
        // step fell in that time), drove with keys the pilot held.
        packages::VehicleController* car = packages::VehicleRegistry::playerVehicle();
        const bool controlled = car && car->canControl && car->simulated();
        controlledFor = controlled && controlledBefore == car ? controlledFor + 1 : 0;
        if (controlledFor >= 3) {
            ++drivenFrames;
            const bool fromKeys = std::any_of(keys.begin(), keys.end(), [&](const packages::VehicleInput& k) {
                return same(car->appliedInput(), k);
            });
            if (!fromKeys && mismatches++ == 0)
                firstMismatch = "frame " + std::to_string(frame) + ", throttle " +
                                std::to_string(car->appliedInput().throttle) + " brake " +
                                std::to_string(car->appliedInput().brake) + " steer " +
                                std::to_string(car->appliedInput().steer);
        }
        controlledBefore = controlled ? car : nullptr;
    }
    EXPECT_EQ(mismatches, 0) << "the car drove with something other than the keys, first at " << firstMismatch;
    EXPECT_GT(drivenFrames, 60 * 5);
    ASSERT_EQ(session.results().size(), 3u) << session.report();
    for (const LevelResult& r : session.results()) {
        EXPECT_TRUE(r.completed) << session.report();
        EXPECT_GT(r.played.driven, 100.0) << r.outcome;
        for (const std::string& n : r.notes) EXPECT_EQ(n.find("with the keys"), std::string::npos) << n;
    }
    // The first two walk (to the start, to the picked car); the third starts in the car.
    EXPECT_GT(session.results()[0].played.walked, 1.0);
    EXPECT_GT(session.results()[1].played.walked, 1.0);
    EXPECT_EQ(session.results()[2].played.walked, 0.0);
    EXPECT_FALSE(engine::Keyboard::isDown(engine::Key::W)) << "the keys are let go at the level's end";
}

// A car that cannot move on and a RESPAWN that is not there: the level
// stops with the pilot's failure, saying what it could not press and where
// the car was, instead of waiting for the time limit.
TEST(StuntPilot, ACourseItCannotDriveFailsWithWhereTheCarWas) {
    engine::World world;
    engine::Random::seed(1);
    AutoplaySession::Config config;
    config.levels = {{GameMode::MegaRamp, 2}};  // starts in the car
    config.throughMenus = false;                 // straight into the level: the pilot is what is tried
    AutoplaySession session(world, config);
    bool broken = false;
    for (int frame = 0; frame < 60 * 120 && session.beforeFrame() == AutoplaySession::State::Running; ++frame) {
        world.step(1.0 / 60.0);
        game::StuntGameManager* stunt = game::StuntGameManager::instance.get();
        packages::VehicleController* car = packages::VehicleRegistry::playerVehicle();
        if (!broken && stunt && car && car->canControl && !stunt->otherBts.empty() && stunt->otherBts[0]) {
            car->setCanControl(false);  // the brakes seize
            stunt->otherBts[0]->SetActive(false);
            broken = true;
        }
    }
    ASSERT_TRUE(broken);
    ASSERT_EQ(session.results().size(), 1u);
    const LevelResult& r = session.results()[0];
    EXPECT_FALSE(r.completed);
    EXPECT_NE(r.outcome.find("cannot press RESPAWN (the car got stuck) for 5 s: it is not shown; the car is at ("), std::string::npos) << r.outcome;
    EXPECT_LT(r.gameSeconds, 30.0) << r.outcome;
}
