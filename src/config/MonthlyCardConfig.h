#pragma once
#include "config/ConfigRow.h"

/// A monthly, supreme monthly, lifetime or ad-free card with its daily reward.
struct MonthlyCardConfig : ConfigRow<MonthlyCardConfig> {
    int ID = 0;
    int Name = 0;
    int Type = 0;
    int IapType = 0;
    config::IntIntMap DayAward;
    int MaxClampDay = 0;
    config::IntList CombuffID;
    float ShowDouble = 0;
    int IapID = 0;
    int FuncID = 0;
    static const config::Fields<Self>& ConfigColumns();
};

extern template class ConfigRow<MonthlyCardConfig>;
