#pragma once
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/Object.h"

namespace engine {

class Behaviour;

/// A routine: work that stops and resumes on later frames. Write it as a coroutine
/// returning `Routine` and start it on a host component with `Routines::Start`; it can
/// `co_await` the waits below or another `Routine` (which then runs nested: at once up
/// to its first wait, the caller resuming as soon as it ends).
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        std::exception_ptr exception;
        std::coroutine_handle<> continuation;
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
        // Frames come from per-thread free lists by size class: a battle starts and ends
        // routines every frame.
        static void* operator new(std::size_t size);
        static void operator delete(void* p, std::size_t size) noexcept;
    };

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    bool done() const { return !handle_ || handle_.done(); }
    Handle handle() const { return handle_; }

    // Awaiting a routine runs it nested.
    bool await_ready() const noexcept { return done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) noexcept {
        handle_.promise().continuation = parent;
        return handle_;
    }
    void await_resume() const {
        if (handle_ && handle_.promise().exception) std::rethrow_exception(handle_.promise().exception);
    }

private:
    Handle handle_;
};

/// Identifies a started routine; empty when the start failed.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

/// What a suspended routine waits for.
enum class WaitKind { NextFrame, ScaledSeconds, RealSeconds, Predicate, EndOfFrame };

namespace detail {
/// Records the wait of the routine now running (used by the awaiters).
void SuspendCurrent(std::coroutine_handle<> leaf, WaitKind kind, double seconds, std::function<bool()> pred);
bool InRoutine();
}  // namespace detail

// g++ 12 destroys an aggregate or closure temporary of a `co_await` operand twice. The
// waits below hold nothing that needs destroying, so that does no harm, except
// `WaitUntil`: it holds a function and is therefore awaited by name only.

/// `co_await NextFrame{}` resumes in the next frame's routine phase.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const { detail::SuspendCurrent(h, WaitKind::NextFrame, 0, {}); }
    void await_resume() const noexcept {}
};

/// Scaled seconds; stands still at time scale 0. Never ends in the frame it starts.
struct WaitSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const {
        detail::SuspendCurrent(h, WaitKind::ScaledSeconds, seconds, {});
    }
    void await_resume() const noexcept {}
};

/// Unscaled seconds.
struct WaitRealSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const {
        detail::SuspendCurrent(h, WaitKind::RealSeconds, seconds, {});
    }
    void await_resume() const noexcept {}
};

/// Tested at once, then once per frame in the routine phase. Name it, then await the
/// name: a temporary one is refused at compile time, since it and the predicate built
/// in it would be freed twice.
struct WaitUntil {
    std::function<bool()> predicate;

    struct Awaiter {
        const WaitUntil* wait;
        bool await_ready() const { return wait->predicate(); }
        void await_suspend(std::coroutine_handle<> h) const {
            detail::SuspendCurrent(h, WaitKind::Predicate, 0, wait->predicate);
        }
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() const& noexcept { return {this}; }
    void operator co_await() const&& = delete;
};

/// Resumes at the end of the current frame, after the late updates and UI.
struct WaitEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const { detail::SuspendCurrent(h, WaitKind::EndOfFrame, 0, {}); }
    void await_resume() const noexcept {}
};

/// The routine scheduler.
class Routines {
public:
    /// Starts `routine` on `host`: it runs at once up to its first wait. Fails with a
    /// log line and an empty handle when the host is not active in the tree.
    static RoutineHandle Start(Behaviour* host, Routine routine);
    static void Stop(RoutineHandle h);
    static void StopAll(const Behaviour* host);
    static bool IsRunning(RoutineHandle h);
    static std::size_t Count();
    static std::size_t CountOn(const Behaviour* host);

    /// Frame phases, called by the loop.
    static void RunPhase();
    static void RunEndOfFrame();
    static void Reset();
};

}  // namespace engine
