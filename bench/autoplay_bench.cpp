// The whole rescue autoplay headless: the twenty City and Jungle levels
// driven, walked and pressed as a player does, at the fixed frame time of
// 1/60 s; and the ten Mega Ramp courses driven with the keys. Reports the
// game seconds played beside the wall time; the goal is each run well
// inside the CI budget (under 60 s of wall time).
#include <benchmark/benchmark.h>

#include "app/autoplay/AutoplaySession.h"
#include "app/autoplay/AutoplayTarget.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"

#include <string>

namespace {

void playAll(benchmark::State& state, const char* target) {
    double gameSeconds = 0, completed = 0, driven = 0, walked = 0;
    for (auto _ : state) {
        engine::World world;
        engine::Random::seed(1);
        app::AutoplaySession::Config config;
        std::string error;
        if (!app::parseAutoplayTarget(target, config.levels, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        app::AutoplaySession session(world, config);
        while (session.beforeFrame() == app::AutoplaySession::State::Running) world.step(1.0 / 60.0);
        gameSeconds = completed = driven = walked = 0;
        for (const app::LevelResult& r : session.results()) {
            gameSeconds += r.gameSeconds;
            completed += r.passed() ? 1 : 0;
            driven += r.played.driven;
            walked += r.played.walked;
        }
    }
    state.counters["game_s"] = gameSeconds;
    state.counters["levels_completed"] = completed;
    state.counters["driven_m"] = driven;
    state.counters["walked_m"] = walked;
}

void BM_RescueAutoplayDriven(benchmark::State& state) { playAll(state, "rescue"); }
void BM_StuntAutoplayDriven(benchmark::State& state) { playAll(state, "stunt"); }
BENCHMARK(BM_RescueAutoplayDriven)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(BM_StuntAutoplayDriven)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
