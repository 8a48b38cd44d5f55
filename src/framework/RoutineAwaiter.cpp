/*
 * Wraps the given routine in another that awaits it and then completes the task with an empty
 * std::any, which signals the end and carries no data.
 */
#include "framework/RoutineAwaiter.h"

#include "framework/GameDriver.h"

namespace {
engine::Routine Wrap(engine::Routine inner, engine::TaskCompletionSource<std::any> tcs) {
    co_await inner;
    tcs.SetResult(std::any{});
}
}  // namespace

RoutineAwaiter::RoutineAwaiter(engine::Routine routine) {
    GameDriver::Instance()->StartRoutine(Wrap(std::move(routine), tcs_));
}
