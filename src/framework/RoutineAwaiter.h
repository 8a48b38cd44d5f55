#pragma once
#include <any>

#include "engine/core/Routine.h"
#include "engine/platform/ThreadPool.h"

/// Lets other code wait for a routine: the routine starts at once on the driver, and
/// `Task()` completes when it has ended.
class RoutineAwaiter {
public:
    explicit RoutineAwaiter(engine::Routine routine);
    engine::Task<std::any> Task() const { return tcs_.task(); }

private:
    engine::TaskCompletionSource<std::any> tcs_;
};
