/*
 * Supplies the upgrade-cost columns for `ConfigRowParser`, without the explicit `ConfigRow`
 * instantiation the neighbouring tables have.
 */
#include "config/SkillPassiveUpgradeConfig.h"

const config::Fields<SkillPassiveUpgradeConfig::Self>& SkillPassiveUpgradeConfig::ConfigColumns() {
    static const config::Fields<Self> fields{HD_FIELD(ID), HD_FIELD(Quality), HD_FIELD(Level), HD_FIELD(Cost), HD_FIELD(ExtraNeedDropId)};
    return fields;
}
