/*
 * Moves control between nested routines and records what a suspended one waits for. Awaiting an
 * inner routine or finishing one returns the handle to run next, while Routine::current follows
 * along. The timed awaiters build a Wait and hand it to beginWait, which stores it for the runner
 * to test later.
 */
#include "engine/core/Coroutine.h"

#include "engine/core/RoutineRunner.h"
#include "engine/core/World.h"

namespace engine {

std::coroutine_handle<> Coroutine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    auto& p = h.promise();
    if (p.parent) {
        // current must move back before the parent runs, or the runner would later resume the
        // finished inner frame.
        if (p.routine) p.routine->current = p.parent;
        return p.parent;
    }
    return std::noop_coroutine();
}

std::coroutine_handle<> Coroutine::await_suspend(std::coroutine_handle<promise_type> outer) noexcept {
    auto& inner = handle_.promise();
    inner.parent = outer;
    // The inner frame shares the outer's Routine, so a wait inside it lands on the same record.
    inner.routine = outer.promise().routine;
    if (inner.routine) inner.routine->current = handle_;
    return handle_;
}

namespace detail {
void beginWait(std::coroutine_handle<Coroutine::promise_type> h, Wait wait) {
    Routine* r = h.promise().routine;
    if (!r) return;  // not run by a runner; it stays suspended
    World& w = World::current();
    // These stamps let the runner tell a wait begun in the present pass from an older one.
    wait.frame = w.time().frameCount;
    wait.tick = w.routines().tick();
    r->wait = std::move(wait);
}
}  // namespace detail

void Seconds::await_suspend(std::coroutine_handle<Coroutine::promise_type> h) const {
    Wait w;
    w.kind = WaitKind::Seconds;
    w.until = World::current().time().time + seconds;
    detail::beginWait(h, std::move(w));
}

void SecondsRealtime::await_suspend(std::coroutine_handle<Coroutine::promise_type> h) const {
    Wait w;
    w.kind = WaitKind::SecondsRealtime;
    w.until = World::current().time().unscaledTime + seconds;
    detail::beginWait(h, std::move(w));
}

void NextFrame::await_suspend(std::coroutine_handle<Coroutine::promise_type> h) const {
    Wait w;
    w.kind = WaitKind::NextFrame;
    detail::beginWait(h, std::move(w));
}

void EndOfFrame::await_suspend(std::coroutine_handle<Coroutine::promise_type> h) const {
    Wait w;
    w.kind = WaitKind::EndOfFrame;
    detail::beginWait(h, std::move(w));
}

void Until::await_suspend(std::coroutine_handle<Coroutine::promise_type> h) const {
    Wait w;
    w.kind = WaitKind::Until;
    w.predicate = predicate;
    detail::beginWait(h, std::move(w));
}

}  // namespace engine
