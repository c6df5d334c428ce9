/*
 * Runs posted actions once they are due, by a clock that follows the world's unscaled time. post()
 * queues an action by due time and sequence number, and afterLateUpdate() feeds the elapsed time
 * to tick(), which runs what is due and then calls afterTick(). Actions posted during delivery
 * wait in `incoming_`, so a callback that posts with delay 0 can't keep one tick running
 * endlessly.
 */
#include "packages/adsdk/SimulatedService.h"

#include "engine/platform/Log.h"

#include <algorithm>
#include <exception>

#include "packages/Layer.h"

namespace packages {
namespace {
// Frame times are sums of doubles; a due time reached within this is reached.
constexpr double kDueEpsilon = 1e-7;
}

double SimulatedService::now() const {
    const double unticked = world_ ? world_->time().unscaledTime - worldTicked_ : 0.0;
    return clock_ + std::max(0.0, unticked);
}

void SimulatedService::post(double delaySeconds, Action action) {
    Key key{now() + std::max(0.0, delaySeconds), nextSeq_++};
    if (delivering_)
        incoming_.emplace_back(key, std::move(action));
    else
        queue_.emplace(key, std::move(action));
}

void SimulatedService::tick(double unscaledSeconds) {
    clock_ += std::max(0.0, unscaledSeconds);
    if (delivering_) return;
    const double until = now();
    delivering_ = true;
    while (!queue_.empty() && queue_.begin()->first.first <= until + kDueEpsilon) {
        Action action = std::move(queue_.begin()->second);
        // Erased before it runs, so an action that throws isn't tried again.
        queue_.erase(queue_.begin());
        // A failing callback of the game is reported and the others still run.
        try {
            action();
        } catch (const std::exception& e) {
            Log::errorf("{}: a callback failed: {}", serviceName(), e.what());
        } catch (...) {
            Log::errorf("{}: a callback failed", serviceName());
        }
    }
    delivering_ = false;
    for (auto& [key, action] : incoming_) queue_.emplace(key, std::move(action));
    incoming_.clear();
    afterTick();
}

void SimulatedService::afterLateUpdate(World& world) {
    const double elapsed = world.time().unscaledTime - worldTicked_;
    // Moved on before tick() so that now() doesn't count the same time twice, once in `clock_` and
    // once as unticked.
    worldTicked_ = world.time().unscaledTime;
    tick(elapsed);
}

}  // namespace
