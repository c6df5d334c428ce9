#pragma once
// Runs the timed sequences of a world: resumes each when its wait is over,
// and ends it when its object is deactivated or destroyed or when stopped.
#include "engine/core/Coroutine.h"
#include "engine/core/Handle.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;
class GameObject;
class World;

struct Routine {
    CoroutineId id = 0;
    std::string name;
    Component* ownerKey = nullptr;
    Handle<Component> owner;
    Coroutine root;
    std::coroutine_handle<> current;  // innermost running routine
    Wait wait;
    bool running = false;
    bool stopped = false;
    bool finished = false;
};

class RoutineRunner {
public:
    explicit RoutineRunner(World& world) : world_(world) {}
    ~RoutineRunner();

    CoroutineId start(Component& owner, Coroutine routine, std::string_view name);
    void stop(CoroutineId id);
    void stop(const Component& owner, std::string_view name);
    void stopAll(const Component& owner);
    void stopAllOn(const GameObject& object);
    std::size_t count() const { return routines_.size(); }

    // Frame phases.
    void resumeTimed();       // seconds, realtime, next frame, until
    void resumeEndOfFrame();  // end of frame

    World& world() const { return world_; }
    std::uint64_t tick() const { return tick_; }

private:
    void resume(Routine& r);
    void finish(Routine& r);
    void sweep();
    World& world_;
    std::vector<std::unique_ptr<Routine>> routines_;
    CoroutineId nextId_ = 1;
    std::uint64_t tick_ = 1;
    int depth_ = 0;
};

}  // namespace engine
