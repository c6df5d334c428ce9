// Working out the minimap's markers for one drawn frame, on a map that turns
// with the ambulance.
#include "engine/core/Engine.h"
#include "packages/minimap/MapMarker.h"
#include "packages/minimap/Minimap.h"

#include <benchmark/benchmark.h>

using namespace engine;
using namespace packages;

namespace {

// Sets a target turned 30 degrees and n markers once, then times markersInView alone, with no
// frame stepped. Items are counted as markers, so the runs of 100 and 1000 compare by rate.
void MarkersInView(benchmark::State& state) {
    World world;
    GameObject& ambulance = world.createObject("Ambulance");
    ambulance.transform().setEulerAngles({0, 30, 0});
    auto* map = world.createObject("VehicleMinimap").AddComponent<Minimap>();
    map->target = &ambulance.transform();
    map->rotateWithTarget = true;
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        GameObject& go = world.createObject("Marker");
        // Rows of 40, ten units apart, from x = -200 to 190: marker 85 lands at x = -150, z = 20.
        go.transform().setPosition({static_cast<float>(i % 40) * 10.0f - 200.0f, 0, static_cast<float>(i / 40) * 10.0f});
        auto* m = go.AddComponent<MapMarker>();
        // The two flags meet in all four combinations every six markers: 0 has both, 1 neither.
        m->clampToBorder = i % 3 == 0;
        m->rotateWithObject = i % 2 == 0;
    }
    for (auto _ : state) {
        auto views = map->markersInView();
        benchmark::DoNotOptimize(views.data());
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(MarkersInView)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
