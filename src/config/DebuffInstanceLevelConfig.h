#pragma once
#include "config/ConfigRow.h"
#include "config/WaveRhythmColumns.h"

/// One level of the debuff instance: ratios, rhythm and limits of its generated waves; its id is
/// also the level its debuffs are applied at.
struct DebuffInstanceLevelConfig : ConfigRow<DebuffInstanceLevelConfig>, WaveRhythmColumns {
    int ID = 0;
    float HpRatio = 0;
    float AttackRatio = 0;
    float RewardRatio = 0;
    int BuffNum = 0;
    int Name = 0;
    int IsInstanceLevel = 0;
    config::IntList LimitedSoldierId;
    config::IntList LimitedSoldierNum;
    static const config::Fields<Self>& ConfigColumns();
};

extern template class ConfigRow<DebuffInstanceLevelConfig>;
