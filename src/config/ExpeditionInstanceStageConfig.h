#pragma once
#include "config/ConfigRow.h"
#include "config/InstanceStageColumns.h"

/// The scaling of generated expedition battles while this main stage is the last passed one.
struct ExpeditionInstanceStageConfig : ConfigRow<ExpeditionInstanceStageConfig>, InstanceStageColumns {
    int ID = 0;
    int CharacterTotalAttack = 0;
    config::IntIntMap Reward;
    static const config::Fields<Self>& ConfigColumns();
};

extern template class ConfigRow<ExpeditionInstanceStageConfig>;
