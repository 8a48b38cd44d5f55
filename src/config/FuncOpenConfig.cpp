/*
 * Binds the twelve columns of a feature unlock. HD_FIELD takes the column name from the member's
 * spelling, so renaming a member also changes the name that Find matches.
 */
#include "config/FuncOpenConfig.h"

const config::Fields<FuncOpenConfig::Self>& FuncOpenConfig::ConfigColumns() {
    static const config::Fields<Self> fields{
        HD_FIELD(ID),          HD_FIELD(Name),        HD_FIELD(Type),           HD_FIELD(UnlockValue),
        HD_FIELD(UnlockDes),   HD_FIELD(IsAni),       HD_FIELD(MianBtnsToggle), HD_FIELD(UnlockIcon),
        HD_FIELD(OrIconScale), HD_FIELD(ToIconScale), HD_FIELD(MenueName),      HD_FIELD(ToBtn)};
    return fields;
}

template class ConfigRow<FuncOpenConfig>;
