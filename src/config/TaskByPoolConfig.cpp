/*
 * Reads the day tabs of a task pool by dealing its ids out in order.
 */
#include "config/TaskByPoolConfig.h"

#include "config/PoolRange.h"

const config::Fields<TaskByPoolConfig::Self>& TaskByPoolConfig::ConfigColumns() {
    static const config::Fields<Self> fields{HD_FIELD(ID), HD_FIELD(PoolStartID), HD_FIELD(PoolEndID),
                                             HD_FIELD(PoolCustomIDs), HD_FIELD(DailyTabs)};
    return fields;
}

std::vector<int> TaskByPoolConfig::PoolIds() const {
    return PoolRange::Ids(*this);
}

std::vector<std::vector<int>> TaskByPoolConfig::DayTabs() const {
    std::vector<int> ids = PoolIds();
    std::vector<std::vector<int>> tabs;
    std::size_t next = 0;
    for (int count : DailyTabs) {
        auto& tab = tabs.emplace_back();
        // With five ids, counts of 3 and 4 give tabs of 3 and 2. Counts after the ids run out
        // still add an empty tab.
        for (int i = 0; i < count && next < ids.size(); ++i) tab.push_back(ids[next++]);
    }
    return tabs;
}

template class ConfigRow<TaskByPoolConfig>;
