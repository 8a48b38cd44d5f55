/*
 * Puts the shared stage columns between ID and Reward, so Reward reads the row's last cell.
 */
#include "config/DebuffInstanceStageConfig.h"

const config::Fields<DebuffInstanceStageConfig::Self>& DebuffInstanceStageConfig::ConfigColumns() {
    static const config::Fields<Self> fields{{HD_FIELD(ID)}, InstanceStageColumns::Columns<Self>(), {HD_FIELD(Reward)}};
    return fields;
}

template class ConfigRow<DebuffInstanceStageConfig>;
