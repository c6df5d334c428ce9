// One physics step of a busy level: 200 dynamic bodies (crates, balls and
// capsules) dropping onto the ground among 50 trigger zones whose behaviours
// hear every stay. Target: under 2 ms per step. Also rays among many still
// colliders, where the re-sync before a query has little or nothing to do.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"

using namespace engine;

namespace {

constexpr float kStep = 0.02f;

class StayCounter : public Behaviour {
public:
    long stays = 0;
    void OnTriggerEnter(Collider&) override {}
    void OnTriggerStay(Collider&) override { ++stays; }
};

struct Level {
    World world;
    PhysicsWorld& physics = world.system<PhysicsWorld>();
    std::vector<Rigidbody*> bodies;
    std::vector<glm::vec3> starts;
    std::vector<StayCounter*> zones;

    Level() {
        world.time().fixedDeltaTime = kStep;
        GameObject& ground = world.createObject("ground");
        ground.transform().setPosition({0, -0.5f, 0});
        ground.AddComponent<BoxCollider>()->size = {200, 1, 200};
        for (int i = 0; i < 200; ++i) {
            GameObject& go = world.createObject("body");
            const glm::vec3 at{(i % 20) * 3.0f - 30.0f, 2.0f + (i % 7) * 0.7f, (i / 20) * 3.0f - 15.0f};
            go.transform().setPosition(at);
            if (i % 3 == 0) {
                go.AddComponent<BoxCollider>();
            } else if (i % 3 == 1) {
                go.AddComponent<SphereCollider>();
            } else {
                auto* c = go.AddComponent<CapsuleCollider>();
                c->radius = 0.3f;
                c->height = 1.5f;
            }
            bodies.push_back(go.AddComponent<Rigidbody>());
            starts.push_back(at);
        }
        for (int i = 0; i < 50; ++i) {
            GameObject& go = world.createObject("zone");
            go.transform().setPosition({(i % 10) * 6.0f - 28.5f, 1.6f, (i / 10) * 6.0f - 13.5f});
            auto* box = go.AddComponent<BoxCollider>();
            box->size = {4, 3, 4};
            box->isTrigger = true;
            zones.push_back(go.AddComponent<StayCounter>());
        }
        world.step(kStep);  // every Start done; the first step taken
    }
    void redrop() {
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            bodies[i]->transform().setPositionAndRotation(starts[i], glm::quat(1, 0, 0, 0));
            bodies[i]->setVelocity(glm::vec3(0.0f));
            bodies[i]->setAngularVelocity(glm::vec3(0.0f));
            bodies[i]->WakeUp();
        }
    }
    long stays() const {
        long n = 0;
        for (const StayCounter* z : zones) n += z->stays;
        return n;
    }
};

// Falling, landing, piling up and settling: dropped again every 3 seconds.
void BM_PhysicsStepFalling(benchmark::State& state) {
    Level level;
    int sinceDrop = 0;
    for (auto _ : state) {
        if (++sinceDrop == 150) {
            state.PauseTiming();
            level.redrop();
            sinceDrop = 0;
            state.ResumeTiming();
        }
        level.physics.physicsStep(level.world, kStep);
    }
    state.counters["stays/step"] = benchmark::Counter(static_cast<double>(level.stays()) / state.iterations());
}
BENCHMARK(BM_PhysicsStepFalling)->Unit(benchmark::kMicrosecond);

// The same level once everything has come to rest (most bodies asleep,
// still reporting their stays).
void BM_PhysicsStepSettled(benchmark::State& state) {
    Level level;
    for (int i = 0; i < 500; ++i) level.physics.physicsStep(level.world, kStep);
    for (auto _ : state) level.physics.physicsStep(level.world, kStep);
    state.counters["stays/step"] = benchmark::Counter(static_cast<double>(level.stays()) / (state.iterations() + 500));
}
BENCHMARK(BM_PhysicsStepSettled)->Unit(benchmark::kMicrosecond);

// A whole frame of the world loop carrying one physics step, while falling.
void BM_FrameWithOnePhysicsStep(benchmark::State& state) {
    Level level;
    int sinceDrop = 0;
    for (auto _ : state) {
        if (++sinceDrop == 150) {
            state.PauseTiming();
            level.redrop();
            sinceDrop = 0;
            state.ResumeTiming();
        }
        level.world.step(kStep);
    }
}
BENCHMARK(BM_FrameWithOnePhysicsStep)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// A ray across the level, as a wheel or a camera would cast one.
void BM_Raycast(benchmark::State& state) {
    Level level;
    for (int i = 0; i < 200; ++i) level.physics.physicsStep(level.world, kStep);
    RaycastHit hit;
    int n = 0;
    for (auto _ : state) {
        const float x = static_cast<float>(n++ % 40) - 20.0f;
        benchmark::DoNotOptimize(level.physics.raycast({x, 10, 0}, {0, -1, 0}, 20, kAllLayers, hit));
    }
}
BENCHMARK(BM_Raycast)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// The same ray with the sync left to the caller (many rays, nothing moved).
void BM_RaycastWithoutAutoSync(benchmark::State& state) {
    Level level;
    for (int i = 0; i < 200; ++i) level.physics.physicsStep(level.world, kStep);
    level.physics.setAutoSyncTransforms(false);
    RaycastHit hit;
    int n = 0;
    for (auto _ : state) {
        const float x = static_cast<float>(n++ % 40) - 20.0f;
        benchmark::DoNotOptimize(level.physics.raycast({x, 10, 0}, {0, -1, 0}, 20, kAllLayers, hit));
    }
}
BENCHMARK(BM_RaycastWithoutAutoSync)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// A town's worth of still scenery: 2000 static boxes and 20 parked bodies,
// nothing moving. A query has nothing to pick up before its ray.
struct Town {
    World world;
    PhysicsWorld& physics = world.system<PhysicsWorld>();
    Transform* sign = nullptr;

    Town() {
        world.time().fixedDeltaTime = kStep;
        GameObject& ground = world.createObject("ground");
        ground.transform().setPosition({0, -0.5f, 0});
        ground.AddComponent<BoxCollider>()->size = {400, 1, 400};
        for (int i = 0; i < 2000; ++i) {
            GameObject& go = world.createObject("wall");
            go.transform().setPosition({(i % 50) * 6.0f - 150.0f, 1.0f, (i / 50) * 6.0f - 120.0f});
            go.AddComponent<BoxCollider>()->size = {2, 2, 2};
        }
        for (int i = 0; i < 20; ++i) {
            GameObject& go = world.createObject("car");
            go.transform().setPosition({i * 6.0f - 57.0f, 0.6f, 3.0f});
            go.AddComponent<BoxCollider>()->size = {1.8f, 1.2f, 4};
            go.AddComponent<Rigidbody>();
        }
        GameObject& post = world.createObject("sign");
        post.transform().setPosition({0, 1, 200});
        post.AddComponent<BoxCollider>();
        sign = &post.transform();
        for (int i = 0; i < 200; ++i) world.step(kStep);  // the cars come to rest
    }
};

// Rays in a row with nothing moved or changed in between.
void BM_RaycastStillTown(benchmark::State& state) {
    Town town;
    RaycastHit hit;
    int n = 0;
    for (auto _ : state) {
        const float x = static_cast<float>(n++ % 40) - 20.0f;
        benchmark::DoNotOptimize(town.physics.raycast({x, 10, 1}, {0, -1, 0}, 20, kAllLayers, hit));
    }
}
BENCHMARK(BM_RaycastStillTown)->Unit(benchmark::kMicrosecond);

// The same, with one static collider moved before each ray.
void BM_RaycastTownOneMoved(benchmark::State& state) {
    Town town;
    RaycastHit hit;
    int n = 0;
    for (auto _ : state) {
        const float x = static_cast<float>(n++ % 40) - 20.0f;
        town.sign->setPosition({x, 1, 200});
        benchmark::DoNotOptimize(town.physics.raycast({x, 10, 1}, {0, -1, 0}, 20, kAllLayers, hit));
    }
}
BENCHMARK(BM_RaycastTownOneMoved)->Unit(benchmark::kMicrosecond);

// The same, with one collider's size written before each ray.
void BM_RaycastTownOneResized(benchmark::State& state) {
    Town town;
    auto* box = town.sign->gameObject().GetComponent<BoxCollider>();
    RaycastHit hit;
    int n = 0;
    for (auto _ : state) {
        const float x = static_cast<float>(n++ % 40) - 20.0f;
        box->size = {1, 1 + (n % 2) * 0.5f, 1};
        benchmark::DoNotOptimize(town.physics.raycast({x, 10, 1}, {0, -1, 0}, 20, kAllLayers, hit));
    }
}
BENCHMARK(BM_RaycastTownOneResized)->Unit(benchmark::kMicrosecond);

}  // namespace
