#pragma once
#include <string>

#include "config/ConfigRow.h"

/// A trial of the combination activity: a short chain of battles with borrowed line-ups.
struct TrialLevelConfig : ConfigRow<TrialLevelConfig> {
    int ID = 0;
    std::string Bg;
    config::IntList Type;
    config::IntList LevelId;
    config::IntList TextWinLevelList;
    config::IntList CharacterConfigList;
    int DailyBattleCount = 0;
    int DailyRewardCount = 0;
    config::IntIntMap Reward;
    static const config::Fields<Self>& ConfigColumns();
};

extern template class ConfigRow<TrialLevelConfig>;
