#pragma once
#include "config/ConfigRow.h"

/// Which `TaskPoolConfig` rows form one task pool, and its day tabs.
struct TaskByPoolConfig : ConfigRow<TaskByPoolConfig> {
    int ID = 0;
    int PoolStartID = 0;
    int PoolEndID = 0;
    config::IntList PoolCustomIDs;
    config::IntList DailyTabs;
    static const config::Fields<Self>& ConfigColumns();

    /// The pool's task ids in pool order (`PoolRange`).
    std::vector<int> PoolIds() const;
    /// The task ids of each day tab: tab k takes the next `DailyTabs[k]` tasks of the pool;
    /// tasks beyond the sum are in no tab.
    std::vector<std::vector<int>> DayTabs() const;
};

extern template class ConfigRow<TaskByPoolConfig>;
