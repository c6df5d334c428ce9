#pragma once
// A world with its own settings, in-memory preferences and a reachable
// network, for the ad network, consent and analytics tests.
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/platform/Network.h"
#include "engine/prefs/PlayerPrefs.h"
#include "packages/settings/Settings.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

constexpr double kFrame = 1.0 / 60.0;

struct AdSimFixture : ::testing::Test {
    packages::Settings settings;
    packages::ScopedCurrentSettings useSettings{settings};
    std::unique_ptr<engine::PrefsStore> prefs = engine::PrefsStore::inMemory();
    std::unique_ptr<engine::World> world;

    void SetUp() override {
        engine::PlayerPrefs::use(prefs.get());
        engine::Network::setInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        engine::Log::clear();
        world = std::make_unique<engine::World>();
    }
    void TearDown() override {
        world.reset();
        engine::Network::setInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        engine::PlayerPrefs::use(nullptr);
    }
    void frames(int n) { world->runFrames(n, kFrame); }
    // A new world on the same preferences: the next run of the game.
    void restartGame() {
        world.reset();
        world = std::make_unique<engine::World>();
    }
};
