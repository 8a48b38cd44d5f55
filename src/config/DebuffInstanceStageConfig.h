#pragma once
#include "config/ConfigRow.h"
#include "config/InstanceStageColumns.h"

/// The scaling of generated debuff levels while this main stage is the last passed one.
struct DebuffInstanceStageConfig : ConfigRow<DebuffInstanceStageConfig>, InstanceStageColumns {
    int ID = 0;
    config::IntIntMap Reward;
    static const config::Fields<Self>& ConfigColumns();
};

extern template class ConfigRow<DebuffInstanceStageConfig>;
