// Frames with many waypoint movers looping round a closed path, with a point
// event on each lap.
#include "engine/core/Engine.h"
#include "engine/reflect/Reflect.h"
#include "packages/waypoints/WaypointMover.h"
#include "packages/waypoints/WaypointPath.h"

#include <benchmark/benchmark.h>

using namespace engine;
using namespace packages;

namespace {

class LapCounter : public Behaviour {
public:
    int laps = 0;
    void Lap() { ++laps; }
};
// The point events in the benchmark name this component and its operation as text, so the strings
// "LapCounter" and "Lap" there must match what is registered here.
HR_REGISTER_TYPE(LapCounter, [](auto& t) { t.op("Lap", &LapCounter::Lap); });

void FrameWithLoopingMovers(benchmark::State& state) {
    World world;
    GameObject& counterObj = world.createObject("Counter");
    auto* counter = counterObj.AddComponent<LapCounter>();
    auto* path = world.createObject("Block").AddComponent<WaypointPath>();
    path->points = {{0, 0, 0}, {20, 0, 0}, {30, 0, 10}, {30, 0, 30}, {20, 0, 40}, {0, 0, 40}, {-10, 0, 30}, {-10, 0, 10}};
    path->closed = true;
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        auto* m = world.createObject("Car").AddComponent<WaypointMover>();
        m->path = path;
        // Speeds run from 8 to 14 in steps of 1, so the cars spread out along the path instead of
        // moving as one; car 9 gets 8 + 9 % 7 = 10.
        m->speed = 8.0f + static_cast<float>(i % 7);
        m->loopMode = PathLoopMode::Loop;
        m->turnSpeed = 180.0f;
        m->pointEvents = {WaypointEvent{0, &counterObj, "LapCounter", "Lap", {}}};
        m->StartMove();
    }
    for (auto _ : state) world.step(1.0 / 60.0);
    // Uses the count after the timed loop, so the optimizer must treat it as needed.
    benchmark::DoNotOptimize(counter->laps);
    // One item is one mover in one frame: with 1000 movers, each iteration counts 1000 items.
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(FrameWithLoopingMovers)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
