#pragma once
#include <string>

#include "config/ConditionTaskColumns.h"
#include "config/ConfigRow.h"

/// A task of an activity's task pool, with its unlock, display and go-button rules.
struct TaskPoolConfig : ConfigRow<TaskPoolConfig>, ConditionTaskColumns {
    int ID = 0;
    int UnlockType = 0;
    config::IntList UnlockValue;
    int DisplayType = 0;
    config::IntList DisplayValue;
    int Progress = 0;
    int MainBtnsToggle = 0;
    std::string MenueName;
    int FuncOpenId = 0;
    static const config::Fields<Self>& ConfigColumns();

    /// Whether an event with these arguments passes the row's condition (`TaskCondition`).
    bool Passes(const std::vector<int>& eventArgs) const;
};

extern template class ConfigRow<TaskPoolConfig>;
