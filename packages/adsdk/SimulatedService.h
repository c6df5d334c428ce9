#pragma once
// The common ground of the simulated ad network and consent service: a clock
// of unscaled seconds and the work they owe the game, delivered from tick()
// on the game's main loop, never from inside the call that asked for it.
//
// In a world the service ticks itself once per frame (after LateUpdate) up
// to the world's unscaled time, so a latency of L seconds asked for during a
// frame at unscaled time t is delivered in the first frame whose unscaled
// time reaches t + L. Without frames, tick() advances the clock by hand.
#include "engine/core/World.h"

#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "packages/Layer.h"

namespace packages {

class SimulatedService : public WorldSystem {
public:
    explicit SimulatedService(World& world) : world_(&world), worldTicked_(world.time().unscaledTime) {}
    SimulatedService(const SimulatedService&) = delete;
    SimulatedService& operator=(const SimulatedService&) = delete;

    // The service's clock: the seconds ticked so far, plus the unscaled time
    // of the world's frame under way (so work asked for during a frame
    // counts from that frame's time).
    double now() const;
    // Advances the clock by `unscaledSeconds` and delivers everything due.
    // Work posted while delivering waits for the next tick (and a tick asked
    // for from inside a delivery only moves the clock).
    void tick(double unscaledSeconds);
    std::size_t pendingCount() const { return queue_.size() + incoming_.size(); }

    void afterLateUpdate(World& world) override;

protected:
    using Action = std::function<void()>;
    // Runs `action` from the first tick at or after now() + delay.
    void post(double delaySeconds, Action action);
    // Called after each tick's deliveries.
    virtual void afterTick() {}
    // Names the service in log lines.
    virtual const char* serviceName() const = 0;

private:
    World* world_;
    double worldTicked_;  // the world's unscaled time at its last tick
    double clock_ = 0.0;
    std::uint64_t nextSeq_ = 0;
    using Key = std::pair<double, std::uint64_t>;  // (due, posting order)
    std::map<Key, Action> queue_;
    std::vector<std::pair<Key, Action>> incoming_;  // posted while delivering
    bool delivering_ = false;
};

}  // namespace packages
