/*
 * Names the ten columns of a card row in one static list, which is built on the first call and
 * returned by reference.
 */
#include "config/MonthlyCardConfig.h"

const config::Fields<MonthlyCardConfig::Self>& MonthlyCardConfig::ConfigColumns() {
    static const config::Fields<Self> fields{
        HD_FIELD(ID),          HD_FIELD(Name),      HD_FIELD(Type),       HD_FIELD(IapType), HD_FIELD(DayAward),
        HD_FIELD(MaxClampDay), HD_FIELD(CombuffID), HD_FIELD(ShowDouble), HD_FIELD(IapID),   HD_FIELD(FuncID)};
    return fields;
}

template class ConfigRow<MonthlyCardConfig>;
