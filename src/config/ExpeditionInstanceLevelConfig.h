#pragma once
#include "config/ConfigRow.h"
#include "config/WaveRhythmColumns.h"

/// The generated battles of one expedition map layer; the row at position r serves layer r.
struct ExpeditionInstanceLevelConfig : ConfigRow<ExpeditionInstanceLevelConfig>, WaveRhythmColumns {
    int ID = 0;
    float HpRatio = 0;
    float AttackRatio = 0;
    config::IntIntMap RewardBuff;
    int PhysicalSub = 0;
    config::IntFloatMap RewardRatio;
    config::IntList LimitedSoldierId;
    config::IntList LimitedSoldierNum;
    static const config::Fields<Self>& ConfigColumns();

    /// The row of map layer `layer`: the row at that position, or the last row past the end.
    static ExpeditionInstanceLevelConfig* RowForLayer(int layer);
};

extern template class ConfigRow<ExpeditionInstanceLevelConfig>;
