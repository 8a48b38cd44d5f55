#pragma once
#include <optional>

#include "config/StatiscTP.h"

/// One statistic event as the counter tasks see it.
struct StatiscEvent {
    StatiscTP type{};
    int arg1 = 0;
    int arg2 = 0;
    int arg3 = 0;
    int amount = 0;
};

/// The columns a counter task is matched by; the daily, main and bonus tables share them.
struct CounterTaskRule {
    int TaskTP = 0;
    int Arg1 = 0;
    int Arg2 = 0;
    int Arg3 = 0;
    int AllPro = 0;
    int ComparisonType = 0;

    template <class Row>
    static CounterTaskRule Of(const Row& row) {
        return {row.TaskTP, row.Arg1, row.Arg2, row.Arg3, row.AllPro, row.ComparisonType};
    }
};

/// How a statistic event advances a counter task.
class CounterTask {
public:
    /// Progress of -1 marks a claimed task.
    static constexpr int Claimed = -1;

    /// The task's new progress after `e`, never above `AllPro`; nothing when the event
    /// leaves the task as it is (other type, claimed, already complete, filtered out).
    static std::optional<int> Advance(const CounterTaskRule& task, int progress, const StatiscEvent& e);

    template <class Row>
    static std::optional<int> Advance(const Row& row, int progress, const StatiscEvent& e) {
        return Advance(CounterTaskRule::Of(row), progress, e);
    }
};
