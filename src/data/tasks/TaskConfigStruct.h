#pragma once
#include <optional>

#include "config/CounterTask.h"
#include "config/TaskFuncTP.h"

/// A value copy of the matching columns of one daily, main or bonus task row.
struct TaskConfigStruct {
    int ID = 0;
    CounterTaskRule rule;

    /// The row `id` of the bonus table for `BonusTask`, of the main table for `MainTask`,
    /// else of the daily table; none (after the table's missing-id line) when it lacks it.
    static std::optional<TaskConfigStruct> Of(int id, TaskFuncTP tp);
};
