/*
 * Puts the shared wave rhythm columns between AttackRatio and RewardRatio. This list, not the
 * order of the struct's members, decides which cell a member reads.
 */
#include "config/DebuffInstanceLevelConfig.h"

const config::Fields<DebuffInstanceLevelConfig::Self>& DebuffInstanceLevelConfig::ConfigColumns() {
    static const config::Fields<Self> fields{
        {HD_FIELD(ID), HD_FIELD(HpRatio), HD_FIELD(AttackRatio)},
        WaveRhythmColumns::Columns<Self>(),
        {HD_FIELD(RewardRatio), HD_FIELD(BuffNum), HD_FIELD(Name), HD_FIELD(IsInstanceLevel),
         HD_FIELD(LimitedSoldierId), HD_FIELD(LimitedSoldierNum)}};
    return fields;
}

template class ConfigRow<DebuffInstanceLevelConfig>;
