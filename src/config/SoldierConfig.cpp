/*
 * Binds the soldier columns by position; `SoldierType` comes before `Type`, both integers, so
 * swapping them would load silently and change which soldiers count as bosses.
 */
#include "config/SoldierConfig.h"

const config::Fields<SoldierConfig::Self>& SoldierConfig::ConfigColumns() {
    static const config::Fields<Self> fields{
        HD_FIELD(ID),     HD_FIELD(Name),      HD_FIELD(SoldierType), HD_FIELD(Type),   HD_FIELD(Icon),
        HD_FIELD(Prefab), HD_FIELD(Des),       HD_FIELD(AttrDes),     HD_FIELD(Attack), HD_FIELD(Hp),
        HD_FIELD(Action), HD_FIELD(SoldierLv), HD_FIELD(HpTime)};
    return fields;
}

template class ConfigRow<SoldierConfig>;
