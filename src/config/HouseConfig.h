#pragma once
#include <string>

#include "config/ConfigRow.h"

/// One level of the house; the row's id is the level, the last row the highest.
struct HouseConfig : ConfigRow<HouseConfig> {
    int ID = 0;
    int Unlock = 0;
    std::string FitmentUnlock;
    int Exp = 0;
    int HpAdd = 0;
    int Cost = 0;
    int ExpAdd = 0;
    int UnlockAttrbID = 0;
    int BuffID = 0;
    int BuffFrom = 0;
    static const config::Fields<Self>& ConfigColumns();
};

extern template class ConfigRow<HouseConfig>;
