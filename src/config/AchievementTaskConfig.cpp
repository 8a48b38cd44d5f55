#include "config/AchievementTaskConfig.h"

#include "config/TaskCondition.h"

const config::Fields<AchievementTaskConfig::Self>& AchievementTaskConfig::ConfigColumns() {
    static const config::Fields<Self> fields{
        HD_FIELD(ID),      HD_FIELD(UnlockType), HD_FIELD(Chapter), HD_FIELD(ChapterDisplay), HD_FIELD(Des),
        HD_FIELD(TaskTP),  HD_FIELD(Args),       HD_FIELD(RelOps),  HD_FIELD(LogOps),         HD_FIELD(Target),
        HD_FIELD(AwardID), HD_FIELD(AwardNum),   HD_FIELD(Order)};
    return fields;
}

bool AchievementTaskConfig::Passes(const std::vector<int>& eventArgs) const {
    return TaskCondition::Evaluate(TaskCondition::Dialect::Achievement, *this, eventArgs);
}

template class ConfigRow<AchievementTaskConfig>;
