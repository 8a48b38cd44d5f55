/*
 * Lists the achievement table's columns, its own four followed by the shared condition columns,
 * and passes event checks on to TaskCondition.
 */
#include "config/AchievementTaskConfig.h"

#include "config/TaskCondition.h"

const config::Fields<AchievementTaskConfig::Self>& AchievementTaskConfig::ConfigColumns() {
    static const config::Fields<Self> fields{
        {HD_FIELD(ID), HD_FIELD(UnlockType), HD_FIELD(Chapter), HD_FIELD(ChapterDisplay)},
        ConditionTaskColumns::Columns<Self>()};
    return fields;
}

bool AchievementTaskConfig::Passes(const std::vector<int>& eventArgs) const {
    // The dialect selects the achievement reading of the condition columns.
    return TaskCondition::Evaluate(TaskCondition::Dialect::Achievement, *this, eventArgs);
}

template class ConfigRow<AchievementTaskConfig>;
