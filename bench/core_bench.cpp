// Frame loop, delayed calls and copying templates.
#include "engine/core/Engine.h"
#include "engine/reflect/Reflect.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace engine;

namespace {

// Each benchmark fills its own World before the timed loop, so that only the frames, lookups,
// delayed calls or copies inside the loop are measured. Ticker is the load they share: Update
// gives a frame something to call, Tick is reached by its registered name through Invoke, and
// buddy gives a template copy references to carry.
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
    // One step outside the timing, so that the first frame of 10,000 new components is not
    // counted.
    world.step(1.0 / 60.0);
    for (auto _ : state) world.step(1.0 / 60.0);
}
BENCHMARK(FrameWith10000Behaviours)->Unit(benchmark::kMicrosecond);

// Components without per-frame code (renderers, colliders, markers): a frame
// should not cost more for having many of them.
class Marker : public Behaviour {
public:
    int id = 0;
};
HR_REGISTER_TYPE(Marker, [](auto& t) { t.field("id", &Marker::id); });

void FrameWith10000QuietComponentsAnd100Behaviours(benchmark::State& state) {
    World world;
    for (int i = 0; i < 10000; ++i) world.createObject("m").AddComponent<Marker>();
    for (int i = 0; i < 100; ++i) world.createObject("t").AddComponent<Ticker>();
    world.step(1.0 / 60.0);
    for (auto _ : state) world.step(1.0 / 60.0);
}
BENCHMARK(FrameWith10000QuietComponentsAnd100Behaviours)->Unit(benchmark::kMicrosecond);

// Reading the world pose of 800 objects up to five levels deep, their roots still
// (a city) or one root moving every round (a vehicle carrying them).
void WorldPosesOf800ObjectsFiveDeep(benchmark::State& state) {
    World world;
    std::vector<Transform*> leaves;
    std::vector<Transform*> roots;
    // Each part becomes the parent of the next, so 200 roots with chains of four give the 800
    // leaves. The last part of a chain sits at x = 4 from its root.
    for (int r = 0; r < 200; ++r) {
        Transform* t = &world.createObject("root").transform();
        roots.push_back(t);
        for (int d = 0; d < 4; ++d) {
            t = &world.createObject("part", t).transform();
            t->setLocalPosition({1, 0, 0});
            leaves.push_back(t);
        }
    }
    const bool moving = state.range(0) != 0;
    float x = 0;
    for (auto _ : state) {
        // Only the first root moves, so 4 of the 800 poses read change in a round.
        if (moving) roots[0]->setLocalPosition({x += 0.01f, 0, 0});
        glm::vec3 sum(0.0f);
        for (Transform* t : leaves) sum += t->position();
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(WorldPosesOf800ObjectsFiveDeep)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The autoplay and game code look objects up by tag every frame.
void FindWithTagAmong5000Objects(benchmark::State& state) {
    World world;
    for (int i = 0; i < 5000; ++i) world.createObject("o");
    // Created last, so a search in creation order would pass the 5000 untagged objects first.
    world.createObject("player").setTag("Player");
    for (auto _ : state) benchmark::DoNotOptimize(world.findWithTag("Player"));
}
BENCHMARK(FindWithTagAmong5000Objects)->Unit(benchmark::kMicrosecond);

void ScheduleAndFire100000DelayedCalls(benchmark::State& state) {
    World world;
    auto* t = world.createObject("t").AddComponent<Ticker>();
    for (auto _ : state) {
        // The delays run from 0 to 0.099 s with a thousand calls on each, so the step of 0.2 s
        // outlasts them all and no calls are left to pile up in the next round.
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
        // Every tenth child becomes the parent of the next ten: 0 to 9 hang from the root, 10 to
        // 19 from child 9, and 90 to 98 end up ten levels down.
        if (i % 10 == 9) parent = &child.transform();
    }
    for (auto _ : state) {
        GameObject& copy = world.instantiate(root);
        // The copy is destroyed outside the timing, so that copies don't gather from round to
        // round; the step of zero length runs a frame without adding game time.
        state.PauseTiming();
        DestroyImmediate(copy);
        world.step(0.0);
        state.ResumeTiming();
    }
}
BENCHMARK(Instantiate100ObjectTemplate)->Unit(benchmark::kMicrosecond);

}  // namespace
