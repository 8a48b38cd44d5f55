/*
 * Works out the new progress of one counter task for one statistic event. It stores nothing: the
 * caller keeps the returned value and passes it in next time.
 */
#include "config/CounterTask.h"

#include <algorithm>
#include <cstdint>

namespace {

bool Accepts(int filter, int value) {
    return filter == -1 || filter == value;
}

}  // namespace

std::optional<int> CounterTask::Advance(const CounterTaskRule& task, int progress, const StatiscEvent& e) {
    // Claimed is -1, below any goal, so the `>= AllPro` test alone would let a claimed task count
    // again.
    if (task.TaskTP != static_cast<int>(e.type) || progress == Claimed || progress >= task.AllPro) return std::nullopt;
    if (!Accepts(task.Arg1, e.arg1) || !Accepts(task.Arg2, e.arg2)) return std::nullopt;
    // Summed in 64 bits: a designer's large amount must not wrap the progress.
    std::int64_t next = 0;
    switch (task.ComparisonType) {
        case 1:
            if (task.Arg3 != -1 && task.Arg3 > e.arg3) return std::nullopt;
            next = std::int64_t{progress} + e.amount;
            break;
        case 2:
            // With Arg3 set, the event's value replaces the sum: progress 20 and arg3 35 give 35,
            // whatever the amount.
            next = task.Arg3 == -1 ? std::int64_t{progress} + e.amount : std::max(progress, e.arg3);
            break;
        default:
            return std::nullopt;
    }
    return static_cast<int>(std::min<std::int64_t>(task.AllPro, next));
}
