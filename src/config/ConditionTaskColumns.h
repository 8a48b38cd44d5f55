#pragma once
#include <vector>

#include "config/FieldValue.h"
#include "config/Fields.h"

/// The columns the condition task tables (chapter achievements and activity task pools)
/// share: the text, the event and its condition (`Args`/`RelOps`/`LogOps`, see
/// `TaskCondition`), the target, the reward and the display order.
struct ConditionTaskColumns {
    int Des = 0;
    int TaskTP = 0;
    config::StringList Args;
    config::StringList RelOps;
    config::StringList LogOps;
    int Target = 0;
    int AwardID = 0;
    int AwardNum = 0;
    int Order = 0;

    /// The nine columns, for a row class that derives from this one.
    template <class Row>
    static std::vector<config::Field<Row>> Columns() {
        using Self = Row;
        return {HD_FIELD(Des),    HD_FIELD(TaskTP),  HD_FIELD(Args),     HD_FIELD(RelOps), HD_FIELD(LogOps),
                HD_FIELD(Target), HD_FIELD(AwardID), HD_FIELD(AwardNum), HD_FIELD(Order)};
    }
};
