// One physics step of a stunt course with twelve cars on the semi-arcade
// preset driving flat out over it: twelve lanes, each with four ramps, 48
// checkpoint zones, the cars' wheels, sounds and helpers. Target: under 1 ms
// per step. Every 250 steps (5 s of driving) the cars are put back at the
// start, outside the timing, so that the course stays under them.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "packages/vehicle/VehicleController.h"
#include "packages/vehicle/VehiclePresets.h"

using namespace engine;
using namespace packages;

namespace {

constexpr float kStep = 0.02f;
constexpr int kCars = 12;
constexpr int kRampsPerLane = 4;
constexpr float kLaneWidth = 8.0f;

struct Course {
    World world;
    std::vector<VehicleController*> cars;
    std::vector<glm::vec3> starts;

    GameObject& box(glm::vec3 at, glm::vec3 size, glm::vec3 euler = glm::vec3(0.0f), bool trigger = false) {
        GameObject& go = world.createObject("piece");
        go.transform().setPosition(at);
        go.transform().setEulerAngles(euler);
        auto* c = go.AddComponent<BoxCollider>();
        c->size = size;
        c->isTrigger = trigger;
        return go;
    }

    // A ramp rising along +Z from `foot` at `degrees` to `rise` metres.
    void ramp(glm::vec3 foot, float degrees, float rise) {
        const float a = glm::radians(degrees), thick = 0.5f;
        const float run = rise / std::tan(a), length = rise / std::sin(a);
        const glm::vec3 normal(0, std::cos(a), -std::sin(a));
        box(foot + glm::vec3(0, rise / 2, run / 2) - normal * (thick / 2), {6, thick, length}, {-degrees, 0, 0});
    }

    VehicleController& car(glm::vec3 at) {
        GameObject& go = world.createObject("StuntCar");
        go.transform().setPosition(at);
        go.AddComponent<Rigidbody>()->setMass(1200.0f);
        auto* body = go.AddComponent<BoxCollider>();
        body->size = {1.8f, 0.8f, 4.2f};
        body->center = {0, 0.55f, 0};
        auto* vc = go.AddComponent<VehicleController>();
        const glm::vec3 spots[] = {{-0.8f, 0, 1.35f}, {0.8f, 0, 1.35f}, {-0.8f, 0, -1.35f}, {0.8f, 0, -1.35f}};
        for (int i = 0; i < 4; ++i) {
            GameObject& w = world.createObject("Wheel", &go.transform());
            w.transform().setLocalPosition(spots[i]);
            VehicleWheel wheel;
            wheel.visual = &w;
            wheel.steer = i < 2;
            wheel.drive = i >= 2;
            vc->wheels.push_back(wheel);
        }
        VehicleInput in;
        in.throttle = 1.0f;
        vc->setInput(in);
        return *vc;
    }

    Course() {
        world.time().fixedDeltaTime = kStep;
        VehiclePresets::setGlobal(VehicleBehaviourType::SemiArcade);
        box({0, -0.5f, 200}, {kCars * kLaneWidth + 20, 1, 500});
        for (int lane = 0; lane < kCars; ++lane) {
            const float x = (lane - kCars / 2 + 0.5f) * kLaneWidth;
            for (int r = 0; r < kRampsPerLane; ++r) {
                // Ramps of 8 to 14 degrees, staggered from lane to lane.
                ramp({x, 0, 30.0f + r * 45.0f + (lane % 3) * 6.0f}, 8.0f + 2.0f * ((lane + r) % 4), 1.5f + 0.5f * (r % 3));
                box({x, 1.5f, 55.0f + r * 45.0f}, {6, 3, 2}, glm::vec3(0.0f), true);
            }
            starts.push_back({x, 0.4f, 0});
            cars.push_back(&car(starts.back()));
        }
        world.runSeconds(1.0, kStep);  // settle and get going
    }

    void restart() {
        for (std::size_t i = 0; i < cars.size(); ++i) {
            Transform& t = cars[i]->transform();
            t.setPositionAndRotation(starts[i], glm::quat(1, 0, 0, 0));
            cars[i]->gameObject().GetComponent<Rigidbody>()->setVelocity(glm::vec3(0.0f));
            cars[i]->gameObject().GetComponent<Rigidbody>()->setAngularVelocity(glm::vec3(0.0f));
        }
        world.runSeconds(0.5, kStep);
    }
};

void BM_TwelveStuntCarsOnARampCourse(benchmark::State& state) {
    Course course;
    int steps = 0;
    long airborne = 0;
    for (auto _ : state) {
        course.world.step(kStep);
        for (VehicleController* c : course.cars) airborne += c->wheelsOnGround() == 0 ? 1 : 0;
        if (++steps % 250 == 0) {
            state.PauseTiming();
            course.restart();
            state.ResumeTiming();
        }
    }
    state.counters["airborne car-steps"] = benchmark::Counter(static_cast<double>(airborne) / steps);
}
BENCHMARK(BM_TwelveStuntCarsOnARampCourse)->Unit(benchmark::kMicrosecond);

}  // namespace
