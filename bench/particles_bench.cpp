// Particle simulation: one frame of 5,000 live particles (target: under
// 0.5 ms), as a burning fire (particles dying and born every frame) and as a
// cloud that only moves.
#include "engine/core/Engine.h"
#include "engine/particles/ParticleSystem.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

constexpr float kDt = 1.0f / 60.0f;

ParticleSystem& makeSystem(World& world) {
    auto* ps = world.createObject("fire").AddComponent<ParticleSystem>();
    ps->maxParticles = 5000;
    ps->gravityModifier = 0.3f;
    ps->startSpeed = 3.0f;
    return *ps;
}

void Update5000ParticlesWhileEmitting(benchmark::State& state) {
    World world;
    ParticleSystem& ps = makeSystem(world);
    ps.emissionRate = 5200.0f;  // slightly more than the cap keeps it full
    ps.startLifetime = 1.0f;
    for (int i = 0; i < 120; ++i) ps.simulate(kDt);
    for (auto _ : state) {
        ps.simulate(kDt);
        benchmark::DoNotOptimize(ps.particles().data());
    }
    state.counters["particles"] = ps.particleCount();
}
BENCHMARK(Update5000ParticlesWhileEmitting)->Unit(benchmark::kMicrosecond);

void Update5000ParticlesMovingOnly(benchmark::State& state) {
    World world;
    ParticleSystem& ps = makeSystem(world);
    ps.Stop();
    ps.startLifetime = 1e9f;
    ps.Emit(5000);
    for (auto _ : state) {
        ps.simulate(kDt);
        benchmark::DoNotOptimize(ps.particles().data());
    }
    state.counters["particles"] = ps.particleCount();
}
BENCHMARK(Update5000ParticlesMovingOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
