/*
 * Binds the active skills' display columns by position; name and description cells are integers,
 * and only the icon is text.
 */
#include "config/SkillBaseConfig.h"

const config::Fields<SkillBaseConfig::Self>& SkillBaseConfig::ConfigColumns() {
    static const config::Fields<Self> fields{HD_FIELD(ID), HD_FIELD(Name), HD_FIELD(Type), HD_FIELD(Des), HD_FIELD(UpDes), HD_FIELD(Icon), HD_FIELD(EnergyPower), HD_FIELD(IsNormalAttack)};
    return fields;
}

template class ConfigRow<SkillBaseConfig>;
