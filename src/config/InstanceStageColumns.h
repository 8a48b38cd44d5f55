#pragma once
#include <vector>

#include "config/Fields.h"

/// The per-stage scaling of generated instance levels (debuff and expedition), keyed by the
/// last passed main stage: base HP and attack, and per tier the HP weight a group must reach
/// (below 1 leaves it empty) and the bound on one draw's count.
struct InstanceStageColumns {
    int HpBase = 0;
    int AttackBase = 0;
    int NorThreshold = 0;
    int MidThreshold = 0;
    int SeniorThreshold = 0;
    int NorNumThreshold = 0;
    int MidNumThreshold = 0;
    int SeniorNumThreshold = 0;

    /// The eight columns, for a row class that derives from this one.
    template <class Row>
    static std::vector<config::Field<Row>> Columns() {
        using Self = Row;
        return {HD_FIELD(HpBase),          HD_FIELD(AttackBase),        HD_FIELD(NorThreshold),
                HD_FIELD(MidThreshold),    HD_FIELD(SeniorThreshold),   HD_FIELD(NorNumThreshold),
                HD_FIELD(MidNumThreshold), HD_FIELD(SeniorNumThreshold)};
    }
};
