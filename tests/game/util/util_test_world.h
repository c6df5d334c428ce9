#pragma once
// A world for the scene-utility and quality tests: frames of a fixed length,
// objects made inactive so fields can be set before creation runs, and a
// count of log lines.
#include "engine/core/Engine.h"
#include "engine/platform/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/Layer.h"

namespace gametest {

using namespace engine;
using namespace packages;
using namespace game;

constexpr double kDt = 1.0 / 60.0;

inline int logLinesWith(const std::string& text) { return Log::count(text); }

struct UtilWorld : ::testing::Test {
    World world;

    void SetUp() override { Log::clear(); }

    // An object that is not active yet, so creation waits until `go.SetActive(true)`.
    GameObject& dormant(const std::string& name, Transform* parent = nullptr) {
        GameObject& go = world.createObject(name, parent);
        go.SetActive(false);
        return go;
    }
    // Runs frames of `dt` for `seconds` of time.
    void run(double seconds, double dt = kDt) { world.runSeconds(seconds, dt); }
};

}  // namespace gametest
