#pragma once
#include <utility>

#include "engine/platform/ThreadPool.h"
#include "framework/FrameHandlers.h"
#include "framework/SingletonBehaviour.h"

/// The per-frame driver: most per-frame work of the game hangs on its handlers, and
/// routines are started on it because it survives scene changes.
class GameDriver : public NuvoFramework::Singleton::SingletonBehaviour<GameDriver>, public FrameHandlers {
public:
    /// Runs `fn` (which returns a task) on the thread pool and blocks the caller until it ended.
    template <class F>
    static void RunTask(F&& fn) {
        engine::ThreadPool::RunBlocking([fn = std::forward<F>(fn)]() mutable {
            auto task = fn();
            if constexpr (requires { task.Wait(); }) task.Wait();
        });
    }

    /// The routine host (this component).
    engine::RoutineHandle StartRoutine(engine::Routine r) { return engine::Routines::Start(this, std::move(r)); }
    void StopRoutine(engine::RoutineHandle h) { engine::Routines::Stop(h); }

protected:
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;
};
