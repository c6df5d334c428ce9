// One physics step of a Mega Ramp level as shipped: the play scene in mode
// 3 with the level's course copied in and the stunt car driving flat out
// along it (levels 2 and 9 start in the car; 9 is the longest course). Each
// iteration is one frame at the physics step's length, so it holds exactly
// one physics step with the behaviours' calls around it. Target: at most
// 0.5 ms. Every 150 steps the car is respawned at its start, outside the
// timing, so that it stays on the course.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/scenes/SceneManager.h"
#include "game/stunt/StuntGameManager.h"
#include "packages/vehicle/VehicleController.h"

using namespace engine;

namespace {

void StuntLevelPhysicsStep(benchmark::State& state) {
    auto prefs = PrefsStore::inMemory();
    PlayerPrefs::use(prefs.get());
    PlayerPrefs::SetInt("Mode", 3);
    PlayerPrefs::SetInt("CurrentLevel3", static_cast<int>(state.range(0)));
    auto world = std::make_unique<World>();
    if (!SceneManager::loadNow(4).ok) {
        state.SkipWithError("the play scene does not load");
        return;
    }
    const float dt = Time::fixedDeltaTime();
    world->runFrames(5, dt);
    game::StuntGameManager* stunt = game::StuntGameManager::instance.get();
    auto* car = stunt && stunt->mainCar ? stunt->mainCar->GetComponent<packages::VehicleController>() : nullptr;
    if (!car) {
        state.SkipWithError("the level does not start in the car");
        return;
    }
    int steps = 0;
    for (auto _ : state) {
        car->setInput({.throttle = 1.0f});
        world->step(dt);
        if (++steps % 150 == 0) {
            state.PauseTiming();
            stunt->RespawnVehicle();
            state.ResumeTiming();
        }
    }
    world.reset();
    PlayerPrefs::use(nullptr);
}

}  // namespace

BENCHMARK(StuntLevelPhysicsStep)->Arg(2)->Arg(9)->Unit(benchmark::kMicrosecond);
