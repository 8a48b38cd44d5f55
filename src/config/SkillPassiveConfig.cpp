/*
 * Binds the passive skills' columns by position, with the two name and two description cells ahead
 * of the linked ids.
 */
#include "config/SkillPassiveConfig.h"

const config::Fields<SkillPassiveConfig::Self>& SkillPassiveConfig::ConfigColumns() {
    static const config::Fields<Self> fields{HD_FIELD(ID), HD_FIELD(Name), HD_FIELD(Name1), HD_FIELD(Des), HD_FIELD(Des1), HD_FIELD(ConID), HD_FIELD(SkillBaseID), HD_FIELD(VFXPath), HD_FIELD(IconBG)};
    return fields;
}

template class ConfigRow<SkillPassiveConfig>;
