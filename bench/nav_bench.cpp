// Frames with many navigation agents crossing one another (each keeps its
// distance from every other, so the cost grows with the square of the crowd).
#include "engine/core/Engine.h"
#include "packages/nav/NavAgent.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace engine;
using namespace packages;

namespace {

void FrameWithCrossingAgents(benchmark::State& state) {
    World world;
    const int n = static_cast<int>(state.range(0));
    std::vector<NavAgent*> agents;
    for (int i = 0; i < n; ++i) {
        GameObject& go = world.createObject("Animal");
        const float x = static_cast<float>(i % 20) * 2.0f;
        const float z = static_cast<float>(i / 20) * 2.0f;
        go.transform().setPosition({x, 0, z});
        auto* a = go.AddComponent<NavAgent>();
        a->speed = 4.0f;
        a->SetDestination({40.0f - x, 0, 30.0f - z});  // everyone through the middle
        agents.push_back(a);
    }
    world.step(1.0 / 60.0);
    for (auto _ : state) {
        world.step(1.0 / 60.0);
        for (NavAgent* a : agents)
            if (a->reachedDestination()) {
                const glm::vec3 p = a->transform().position();
                a->SetDestination({40.0f - p.x, 0, 30.0f - p.z});
            }
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(FrameWithCrossingAgents)->Arg(20)->Arg(100)->Arg(400)->Unit(benchmark::kMicrosecond);

}  // namespace
