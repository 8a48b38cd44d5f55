/*
 * Joins ID, the shared stage columns and two columns of its own into one list, in that order.
 */
#include "config/ExpeditionInstanceStageConfig.h"

const config::Fields<ExpeditionInstanceStageConfig::Self>& ExpeditionInstanceStageConfig::ConfigColumns() {
    static const config::Fields<Self> fields{
        {HD_FIELD(ID)}, InstanceStageColumns::Columns<Self>(), {HD_FIELD(CharacterTotalAttack), HD_FIELD(Reward)}};
    return fields;
}

template class ConfigRow<ExpeditionInstanceStageConfig>;
