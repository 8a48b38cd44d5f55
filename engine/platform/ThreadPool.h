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
/// The frame a pool job was handed over in (see `ThreadPool::SetJoinedFrames`).
int HandOverFrame();
/// Whether the calling thread may see work handed over in `frame` as ended, given `done`.
bool SeenDone(bool done, int frame);

template <class T>
struct TaskState {
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;
    std::atomic<bool> done{false};
    /// -1 for work ended by hand, which is seen at once.
    int frame = -1;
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
    bool IsCompleted() const { return s_ && detail::SeenDone(s_->done.load(), s_->frame); }
    /// Whether the work ended by throwing (also for a caller that waited for it).
    bool IsFaulted() const { return s_ && s_->done.load() && s_->error != nullptr; }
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
        detail::SuspendCurrent(h, WaitKind::Predicate, 0, [s] { return detail::SeenDone(s->done.load(), s->frame); });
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
    /// The most workers the pool makes (fewer on a machine with fewer cores, at least 2).
    static constexpr unsigned kMostWorkers = 8;

    template <class F>
    static auto Run(F&& fn) -> Task<std::invoke_result_t<F>> {
        using R = std::invoke_result_t<F>;
        auto s = std::make_shared<detail::TaskState<R>>();
        s->frame = detail::HandOverFrame();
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

    /// Background jobs the unpaced frames need not wait for, as they hand nothing back
    /// (the sync of files already written), until `Await` is called: from then on the
    /// frames wait for the group's jobs, queued or running, as for any other.
    class JobGroup {
    public:
        JobGroup();
        void Await() const;

    private:
        friend class ThreadPool;
        std::shared_ptr<std::atomic<bool>> awaited_;
    };
    static void Submit(std::function<void()> job, const JobGroup& group);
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
    /// As `WaitIdleFor`, for every job but those of groups not awaited: what an unpaced
    /// frame waits for.
    static bool WaitFrameWorkFor(double seconds);
    static void Shutdown();

    /// While on (the unpaced loops, which wait for the pool before each frame), the main
    /// thread sees a job end no earlier than the frame after the one it was handed over
    /// in, however fast the pool is; off, as soon as it ended.
    static void SetJoinedFrames(bool on);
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
