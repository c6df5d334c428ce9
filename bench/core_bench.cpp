// Frame loop, delayed calls and copying templates.
#include "engine/core/Engine.h"
#include "engine/reflect/Reflect.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

// Three benchmarks share this small behaviour, which counts its calls so that the work stays
// visible. It is registered by name so that Invoke can find Tick, and its buddy field gives
// template copies an object reference to carry.
class Ticker : public Behaviour {
public:
    int ticks = 0;
    float speed = 1.0f;
    Handle<GameObject> buddy;
    void Update() override { ++ticks; }
    void Tick() { ++ticks; }
};
HR_REGISTER_TYPE(Ticker, [](auto& t) {
    t.field("speed", &Ticker::speed);
    t.field("buddy", &Ticker::buddy);
    t.op("Tick", &Ticker::Tick);
});

void FrameWith10000Behaviours(benchmark::State& state) {
    World world;
    for (int i = 0; i < 10000; ++i) world.createObject("t").AddComponent<Ticker>();
    // One frame runs untimed, so first-frame work stays out of the measurement.
    world.step(1.0 / 60.0);
    for (auto _ : state) world.step(1.0 / 60.0);
}
BENCHMARK(FrameWith10000Behaviours)->Unit(benchmark::kMicrosecond);

void ScheduleAndFire100000DelayedCalls(benchmark::State& state) {
    World world;
    auto* t = world.createObject("t").AddComponent<Ticker>();
    for (auto _ : state) {
        // Delays run from 0 to 0.099 s, a thousand calls on each, all shorter than the 0.2 s step
        // below.
        for (int i = 0; i < 100000; ++i) t->Invoke("Tick", 0.001f * static_cast<float>(i % 100));
        world.step(0.2);
        benchmark::DoNotOptimize(t->ticks);
    }
}
BENCHMARK(ScheduleAndFire100000DelayedCalls)->Unit(benchmark::kMillisecond);

void Instantiate100ObjectTemplate(benchmark::State& state) {
    World world;
    GameObject& root = world.createTemplate("Block");
    Transform* parent = &root.transform();
    for (int i = 0; i < 99; ++i) {
        GameObject& child = world.createTemplate("part", parent);
        child.AddComponent<Ticker>()->buddy = &root;
        // Children 9, 19 and so on up to 89 each become the parent of those that follow, which
        // makes the template ten levels deep below its root.
        if (i % 10 == 9) parent = &child.transform();
    }
    for (auto _ : state) {
        GameObject& copy = world.instantiate(root);
        state.PauseTiming();
        DestroyImmediate(copy);
        world.step(0.0);
        state.ResumeTiming();
    }
}
BENCHMARK(Instantiate100ObjectTemplate)->Unit(benchmark::kMicrosecond);

}  // namespace
