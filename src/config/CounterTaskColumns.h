#pragma once
#include <vector>

#include "config/CounterTask.h"
#include "config/Fields.h"

/// The columns the counter task tables (daily, main and bonus) share after `ID`: the text,
/// what the task counts (`CounterTaskRule`) and its reward.
struct CounterTaskColumns : CounterTaskRule {
    int Des = 0;
    int AwardID = 0;
    int AwardNum = 0;

    /// The nine columns, for a row class that derives from this one.
    template <class Row>
    static std::vector<config::Field<Row>> Columns() {
        using Self = Row;
        return {HD_FIELD(Des),    HD_FIELD(TaskTP),         HD_FIELD(Arg1),    HD_FIELD(Arg2),    HD_FIELD(Arg3),
                HD_FIELD(AllPro), HD_FIELD(ComparisonType), HD_FIELD(AwardID), HD_FIELD(AwardNum)};
    }
};
