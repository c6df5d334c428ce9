/*
 * A Coroutine object owns one coroutine frame, and its promise links that frame to the Routine
 * driving it and to the outer routine awaiting it. The small awaiter types suspend the frame and
 * describe the wait, which beginWait records on that Routine. Nested routines share one Routine,
 * so a single record covers the whole chain.
 */
#pragma once
// Timed sequences as C++20 coroutines. A behaviour's routine returns
// `Coroutine` and waits with `co_await Seconds(2)`, `co_await NextFrame()`,
// `co_await EndOfFrame()`, `co_await SecondsRealtime(1)`, `co_await Until(pred)`
// or `co_await otherRoutine()` (runs the inner routine to its end first).
// Started with Component::StartCoroutine, it runs synchronously up to its
// first wait.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

using CoroutineId = std::uint64_t;
struct Routine;

enum class WaitKind { None, Seconds, SecondsRealtime, NextFrame, EndOfFrame, Until };

struct Wait {
    WaitKind kind = WaitKind::None;
    double until = 0.0;            // Seconds / SecondsRealtime: due time
    std::uint64_t frame = 0;       // frame in which the wait began
    std::uint64_t tick = 0;        // scheduler tick in which the wait began
    // Set for Until alone; the other kinds leave it empty.
    std::function<bool()> predicate;
};

class Coroutine {
public:
    struct promise_type {
        // Null until a runner or an awaiting outer routine sets it.
        Routine* routine = nullptr;
        std::coroutine_handle<> parent;
        std::exception_ptr error;

        Coroutine get_return_object() { return Coroutine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        // The body does not start on creation, which gives the runner time to set routine first; a
        // wait reached without it would be recorded nowhere.
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        // Suspending at the end keeps the frame alive, so done() and error can still be read. The
        // owning Coroutine destroys it.
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        // Kept rather than thrown through resume(): an awaiting routine rethrows it, and the
        // runner logs it for a root.
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Coroutine() = default;
    explicit Coroutine(Handle h) : handle_(h) {}
    // The source is left empty, so the two objects don't destroy the same frame.
    Coroutine(Coroutine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Coroutine& operator=(Coroutine&& o) noexcept {
        if (this != &o) {
            reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Coroutine(const Coroutine&) = delete;
    Coroutine& operator=(const Coroutine&) = delete;
    ~Coroutine() { reset(); }

    bool valid() const { return static_cast<bool>(handle_); }
    Handle handle() const { return handle_; }
    // Gives up ownership without destroying the frame; the caller must then do so.
    Handle release() { return std::exchange(handle_, {}); }

    // Awaiting another routine runs it inside this one until it ends.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> outer) noexcept;
    void await_resume() const {
        if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
    }

private:
    void reset() {
        // Destroying a suspended frame also destroys its locals, including an inner Coroutine it
        // is awaiting.
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

namespace detail {
void beginWait(std::coroutine_handle<Coroutine::promise_type> h, Wait wait);
}

struct Seconds {
    float seconds;
    explicit Seconds(float s) : seconds(s) {}
    // Suspends even for zero or negative seconds.
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Coroutine::promise_type> h) const;
    void await_resume() const noexcept {}
};

struct SecondsRealtime {
    float seconds;
    explicit SecondsRealtime(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Coroutine::promise_type> h) const;
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Coroutine::promise_type> h) const;
    void await_resume() const noexcept {}
};

struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Coroutine::promise_type> h) const;
    void await_resume() const noexcept {}
};

struct Until {
    std::function<bool()> predicate;
    explicit Until(std::function<bool()> p) : predicate(std::move(p)) {}
    // A condition that already holds lets the routine go on without suspending. An empty function
    // throws std::bad_function_call.
    bool await_ready() const { return predicate(); }
    void await_suspend(std::coroutine_handle<Coroutine::promise_type> h) const;
    void await_resume() const noexcept {}
};

}  // namespace engine
