#pragma once
#include <atomic>
#include <condition_variable>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

namespace detail {
template <class T>
struct TaskState {
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;
    std::atomic<bool> done{false};
    std::mutex mutex;
    std::condition_variable cv;
    Value value{};
    std::exception_ptr error;
};
}  // namespace detail

/// The result of work handed to the pool. `IsCompleted` flips on the worker; a routine
/// can `co_await` it (polled once per frame in the routine phase), other code can `Wait`.
template <class T>
class Task {
public:
    Task() = default;
    explicit Task(std::shared_ptr<detail::TaskState<T>> s) : s_(std::move(s)) {}

    bool valid() const { return s_ != nullptr; }
    bool IsCompleted() const { return s_ && s_->done.load(); }
    bool IsFaulted() const { return IsCompleted() && s_->error != nullptr; }
    std::exception_ptr Exception() const { return s_ ? s_->error : nullptr; }
    /// Blocks the calling thread until the work ended.
    void Wait() const {
        std::unique_lock lock(s_->mutex);
        s_->cv.wait(lock, [this] { return s_->done.load(); });
    }
    /// The value; rethrows what the work threw. Call only once completed.
    decltype(auto) Result() const {
        if (s_->error) std::rethrow_exception(s_->error);
        if constexpr (!std::is_void_v<T>) return (s_->value);
    }

    bool await_ready() const { return IsCompleted(); }
    void await_suspend(std::coroutine_handle<> h) const {
        auto s = s_;
        detail::SuspendCurrent(h, WaitKind::Predicate, 0, [s] { return s->done.load(); });
    }
    decltype(auto) await_resume() const { return Result(); }

private:
    std::shared_ptr<detail::TaskState<T>> s_;
};

/// A small pool of worker threads for file reads and parsing. Workers never touch the
/// scene; results go back through `Task` or `MainThreadQueue`.
class ThreadPool {
public:
    enum class Mode { Threaded, Manual };

    template <class F>
    static auto Run(F&& fn) -> Task<std::invoke_result_t<F>> {
        using R = std::invoke_result_t<F>;
        auto s = std::make_shared<detail::TaskState<R>>();
        Submit([s, fn = std::forward<F>(fn)]() mutable {
            try {
                if constexpr (std::is_void_v<R>)
                    fn();
                else
                    s->value = fn();
            } catch (...) {
                s->error = std::current_exception();
            }
            {
                std::lock_guard lock(s->mutex);
                s->done = true;
            }
            s->cv.notify_all();
        });
        return Task<R>(s);
    }

    /// Runs `fn` on a worker and blocks the caller until it ends.
    template <class F>
    static auto RunBlocking(F&& fn) {
        auto t = Run(std::forward<F>(fn));
        if (mode() == Mode::Manual) DrainPool();
        t.Wait();
        return t.Result();
    }

    static void Submit(std::function<void()> job);
    /// Manual mode keeps jobs queued until `DrainPool` runs them on the calling thread,
    /// so ordering tests are deterministic.
    static void SetMode(Mode m);
    static Mode mode();
    static std::size_t DrainPool();
    /// Waits until every queued job has run (threaded mode).
    static void WaitIdle();
    /// Waits at most `seconds` until every queued job has run; true when the pool is idle.
    /// Manual mode answers at once: its jobs run only when drained.
    static bool WaitIdleFor(double seconds);
    static void Shutdown();
};

}  // namespace engine

namespace engine {

/// A task completed by hand (the game's task completion source).
template <class T>
class TaskCompletionSource {
public:
    TaskCompletionSource() : s_(std::make_shared<detail::TaskState<T>>()) {}
    Task<T> task() const { return Task<T>(s_); }
    template <class... V>
    bool SetResult(V&&... v) {
        if (s_->done.load()) return false;
        if constexpr (!std::is_void_v<T>) s_->value = T(std::forward<V>(v)...);
        Finish();
        return true;
    }
    bool SetException(std::exception_ptr e) {
        if (s_->done.load()) return false;
        s_->error = std::move(e);
        Finish();
        return true;
    }

private:
    void Finish() {
        {
            std::lock_guard lock(s_->mutex);
            s_->done = true;
        }
        s_->cv.notify_all();
    }
    std::shared_ptr<detail::TaskState<T>> s_;
};

}  // namespace engine
