/*
 * Lists the per-layer battle columns, with the shared wave block between the table's own, and
 * picks the row for a map layer.
 */
#include "config/ExpeditionInstanceLevelConfig.h"

#include <algorithm>

const config::Fields<ExpeditionInstanceLevelConfig::Self>& ExpeditionInstanceLevelConfig::ConfigColumns() {
    static const config::Fields<Self> fields{{HD_FIELD(ID), HD_FIELD(HpRatio), HD_FIELD(AttackRatio)},
                                             WaveRhythmColumns::Columns<Self>(),
                                             {HD_FIELD(RewardBuff), HD_FIELD(PhysicalSub), HD_FIELD(RewardRatio),
                                              HD_FIELD(LimitedSoldierId), HD_FIELD(LimitedSoldierNum)}};
    return fields;
}

ExpeditionInstanceLevelConfig* ExpeditionInstanceLevelConfig::RowForLayer(int layer) {
    auto& list = ConfigList();
    // Must precede the size() - 1 below, which would wrap to a huge index on an empty list.
    if (list.empty() || layer < 0) return nullptr;
    // With 3 rows, layer 1 reads row 1 and layer 7 reads min(7, 2) = row 2.
    return list[std::min(static_cast<std::size_t>(layer), list.size() - 1)];
}

template class ConfigRow<ExpeditionInstanceLevelConfig>;
