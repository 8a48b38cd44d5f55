/*
 * Binds the columns of the trial table to the fields of TrialLevelConfig and instantiates its row
 * class.
 */
#include "config/TrialLevelConfig.h"

const config::Fields<TrialLevelConfig::Self>& TrialLevelConfig::ConfigColumns() {
    // A function-local static, so the list is built once, on first use, and each caller gets a
    // reference to the same object.
    static const config::Fields<Self> fields{HD_FIELD(ID),
                                             HD_FIELD(Bg),
                                             HD_FIELD(Type),
                                             HD_FIELD(LevelId),
                                             HD_FIELD(TextWinLevelList),
                                             HD_FIELD(CharacterConfigList),
                                             HD_FIELD(DailyBattleCount),
                                             HD_FIELD(DailyRewardCount),
                                             HD_FIELD(Reward)};
    return fields;
}

template class ConfigRow<TrialLevelConfig>;
