#include "config/CombinationActivityConfig.h"

const config::Fields<CombinationActivityConfig::Self>& CombinationActivityConfig::ConfigColumns() {
    static const config::Fields<Self> fields{HD_FIELD(ID),
                                             HD_FIELD(Name),
                                             HD_FIELD(Desc),
                                             HD_FIELD(Bg),
                                             HD_FIELD(Banner),
                                             HD_FIELD(IsBack),
                                             HD_FIELD(Icon),
                                             HD_FIELD(EntryPop),
                                             HD_FIELD(UI),
                                             HD_FIELD(RoleID),
                                             HD_FIELD(SpineAnchorPos),
                                             HD_FIELD(SpineLocalScale),
                                             HD_FIELD(Unlock),
                                             HD_FIELD(GachaConfigId),
                                             HD_FIELD(ExtraActivityGachaConfigId),
                                             HD_FIELD(PassRewardConfigId),
                                             HD_FIELD(PassRewardUnlockType),
                                             HD_FIELD(ActivityPassRewardLLevelConfigId),
                                             HD_FIELD(TaskConfigId),
                                             HD_FIELD(TaskRewardTimes),
                                             HD_FIELD(TrialLevelConfigId),
                                             HD_FIELD(GiftPackConfigId),
                                             HD_FIELD(OnlyActivity)};
    return fields;
}

template class ConfigRow<CombinationActivityConfig>;
