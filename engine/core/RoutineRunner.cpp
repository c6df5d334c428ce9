/*
 * Starts, resumes and ends timed sequences. start() runs a routine to its first wait;
 * resumeTimed() and resumeEndOfFrame() later continue those whose wait is over, and resume()
 * passes finished or stopped ones to finish(). Ending destroys the coroutine frames, but the list
 * entry is left for sweep(), which finish() and the stop calls hold back while depth_ is above
 * zero.
 */
#include "engine/core/RoutineRunner.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"

#include <algorithm>

namespace engine {

namespace {
// Lets a time that falls short by rounding alone still count as due.
constexpr double kTimeEpsilon = 1e-6;
}

RoutineRunner::~RoutineRunner() {
    for (auto& r : routines_) r->root = Coroutine();
}

CoroutineId RoutineRunner::start(Component& owner, Coroutine routine, std::string_view name) {
    if (!routine.valid()) return 0;
    if (!owner.gameObject().activeInHierarchy()) {
        Log::warningf("Coroutine '{}' couldn't be started because the game object '{}' is inactive", name,
                      owner.gameObject().name());
        return 0;
    }
    auto r = std::make_unique<Routine>();
    r->id = nextId_++;
    r->name = std::string(name);
    r->ownerKey = &owner;
    r->owner = &owner;
    r->root = std::move(routine);
    // Must be set before the first resume: the body may reach a wait at once and record it through
    // this pointer.
    r->root.handle().promise().routine = r.get();
    r->current = r->root.handle();
    ++owner.routineCount_;
    Routine& ref = *r;
    routines_.push_back(std::move(r));
    // Copied out first, because a routine that ends straight away may be swept inside resume(),
    // and ref with it.
    CoroutineId id = ref.id;
    resume(ref);
    return id;
}

void RoutineRunner::resume(Routine& r) {
    // Cleared before resuming, since the body records its next wait during the call.
    r.wait = Wait{};
    r.running = true;
    ++depth_;
    r.current.resume();
    --depth_;
    r.running = false;
    auto root = r.root.handle();
    if (root.done()) {
        if (auto err = root.promise().error) {
            try {
                std::rethrow_exception(err);
            } catch (const std::exception& e) {
                Log::errorf("timed sequence '{}' failed: {}", r.name, e.what());
            } catch (...) {
                Log::errorf("timed sequence '{}' failed", r.name);
            }
        }
        r.finished = true;
    }
    if (r.finished || r.stopped) finish(r);
}

void RoutineRunner::finish(Routine& r) {
    if (r.running) {
        // A frame can't be destroyed while it is executing, as when a routine stops itself;
        // resume() calls back here after it suspends.
        r.stopped = true;  // ended once it suspends
        return;
    }
    // The body runs once per routine: afterwards the root is empty, so a repeated call can't lower
    // the owner's count twice.
    if (!r.finished || r.root.valid()) {
        r.finished = true;
        if (Component* c = r.owner.get()) --c->routineCount_;
        r.root = Coroutine();  // destroys the frames
    }
    if (depth_ == 0) sweep();
}

void RoutineRunner::sweep() {
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(),
                                   [](const std::unique_ptr<Routine>& r) { return r->finished && !r->running; }),
                    routines_.end());
}

void RoutineRunner::stop(CoroutineId id) {
    ++depth_;
    for (std::size_t i = 0; i < routines_.size(); ++i)
        if (routines_[i]->id == id && !routines_[i]->finished) {
            finish(*routines_[i]);
            break;
        }
    --depth_;
    if (depth_ == 0) sweep();
}

void RoutineRunner::stop(const Component& owner, std::string_view name) {
    ++depth_;
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        Routine& r = *routines_[i];
        if (r.ownerKey == &owner && r.name == name && !r.finished) finish(r);
    }
    --depth_;
    if (depth_ == 0) sweep();
}

void RoutineRunner::stopAll(const Component& owner) {
    ++depth_;
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        Routine& r = *routines_[i];
        if (r.ownerKey == &owner && !r.finished) finish(r);
    }
    --depth_;
    if (depth_ == 0) sweep();
}

void RoutineRunner::stopAllOn(const GameObject& object) {
    ++depth_;
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        Routine& r = *routines_[i];
        // An empty owner means its component is gone, so such a routine is ended whichever object
        // was asked about.
        if (!r.finished && (!r.owner || &r.owner->gameObject() == &object)) finish(r);
    }
    --depth_;
    if (depth_ == 0) sweep();
}

void RoutineRunner::resumeTimed() {
    const std::uint64_t phaseTick = ++tick_;
    const TimeState& t = world_.time();
    ++depth_;
    // Indexed, because a resumed routine may start others and make the vector reallocate. The loop
    // reaches those too, but the tick test skips them.
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        Routine& r = *routines_[i];
        if (r.finished || r.running || r.wait.tick >= phaseTick) continue;
        bool due = false;
        switch (r.wait.kind) {
            // A wait of 2 begun at time 10 is due from 12, and never in the frame that began it.
            case WaitKind::Seconds: due = t.time + kTimeEpsilon >= r.wait.until && r.wait.frame < t.frameCount; break;
            case WaitKind::SecondsRealtime:
                due = t.unscaledTime + kTimeEpsilon >= r.wait.until && r.wait.frame < t.frameCount;
                break;
            case WaitKind::NextFrame: due = r.wait.frame < t.frameCount; break;
            case WaitKind::Until: due = r.wait.predicate && r.wait.predicate(); break;
            default: break;
        }
        if (due) resume(r);
    }
    --depth_;
    sweep();
}

void RoutineRunner::resumeEndOfFrame() {
    const std::uint64_t phaseTick = ++tick_;
    ++depth_;
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        Routine& r = *routines_[i];
        // A routine that waits for the end of frame again carries the present tick, so it resumes
        // in a later pass.
        if (r.finished || r.running || r.wait.tick >= phaseTick) continue;
        if (r.wait.kind == WaitKind::EndOfFrame) resume(r);
    }
    --depth_;
    sweep();
}

}  // namespace engine
