#pragma once
// The animal, predator and disaster scenes on small scenes made in code: a
// live controller (ScenesWorld), the level's cut scene object to put the
// scene in, and a clock that reads the scaled seconds until something holds.
#include "scenes_fixture.h"

#include "engine/anim/Animation.h"
#include "engine/core/Engine.h"
#include "packages/nav/NavAgent.h"
#include "packages/waypoints/WaypointMover.h"
#include "packages/waypoints/WaypointPath.h"

#include <functional>
#include <optional>

namespace scenestest {

struct OpeningWorld : ScenesWorld {
    GameObject* root = nullptr;  // the level's cut scene object
    int made = 0;

    void SetUp() override {
        ScenesWorld::SetUp();
        voices.clear();  // a case of a table starts a new world
        buildController(1);
        root = &hidden("CutScene");
    }

    // Starts the scene: the controller activates the cut scene at the
    // level's time scale (2 on the Jungle levels).
    void begin(float timeScale = 2.0f) {
        Time::setTimeScale(timeScale);
        root->SetActive(true);
        t0 = Time::time();
        frames(1);
    }
    double t0 = 0.0;
    double sinceStart() const { return Time::time() - t0; }

    GameObject& part(const std::string& name, bool active = true) {
        return active ? shown(name, &root->transform()) : hidden(name, &root->transform());
    }
    AudioSource* sound(const std::string& name, bool loop = true) {
        auto* s = part(name).AddComponent<AudioSource>();
        s->playOnAwake = false;
        s->loop = loop;
        s->clip = clip(name, 30.0f);
        return s;
    }
    Animation* clips(GameObject& go) {
        auto* a = go.AddComponent<Animation>();
        a->playAutomatically = false;
        return a;
    }
    // A walker on a straight path of 100 units at `speed`.
    WaypointMover* walker(GameObject& go, float speed = 2.0f) {
        auto* path = shown(go.name() + "Path").AddComponent<WaypointPath>();
        path->points = {{0, 0, 0}, {0, 0, 100}};
        auto* m = go.AddComponent<WaypointMover>();
        m->path = path;
        m->speed = speed;
        m->startOnAwake = true;
        return m;
    }

    // Scaled seconds from now until `done` holds, checked every frame.
    std::optional<double> secondsUntil(const std::function<bool()>& done, double limit = 90.0) {
        const double start = Time::time();
        while (Time::time() - start < limit) {
            if (done()) return Time::time() - start;
            frames(1);
        }
        return std::nullopt;
    }
    // Scaled seconds from the scene's start until the instruction panel opens.
    std::optional<double> untilPanel(double limit = 90.0) {
        if (!secondsUntil([&] { return panel->activeSelf(); }, limit)) return std::nullopt;
        return sinceStart();
    }
};

// Two frames of 1/60 s at time scale 2.
constexpr double kTick = 0.07;

}  // namespace scenestest
