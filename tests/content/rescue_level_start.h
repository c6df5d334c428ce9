#pragma once
// Starts a rescue level of the shipped play scene as a player's stored
// progress would: the level with counter `n` (0..9 City, 10..19 Jungle) is
// the one to play, the play scene is loaded and its first two frames run, so
// the level's opening scene has begun.
#include <string>

#include "engine/core/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scenes/SceneManager.h"
#include "game/rescue/GameManager.h"

#include <gtest/gtest.h>

inline ::testing::AssertionResult startRescueLevel(engine::World& world, int n, double dt) {
    using namespace engine;
    PlayerPrefs::SetInt("Mode", n >= 10 ? 2 : 1);
    PlayerPrefs::SetInt(n >= 10 ? "CurrentLevel2" : "CurrentLevel", n % 10);
    PlayerPrefs::SetInt(n >= 10 ? "LevelLock2" : "LevelLock", n % 10);
    const LoadReport r = SceneManager::loadNow(4);
    if (!r.ok) return ::testing::AssertionFailure() << r.text();
    world.step(dt);
    world.step(dt);
    const game::GameManager* gm = game::GameManager::instance.get();
    if (!gm) return ::testing::AssertionFailure() << "no GameManager after the play scene's start";
    if (gm->LevelCount != n)
        return ::testing::AssertionFailure() << "LevelCount is " << gm->LevelCount << ", expected " << n;
    return ::testing::AssertionSuccess();
}
