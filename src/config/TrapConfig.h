#pragma once
#include <string>

#include "config/ConfigRow.h"

/// A trap: its looks, grade and battle behaviour (`ActiveID`) up to `MaxLevel`.
struct TrapConfig : ConfigRow<TrapConfig> {
    int ID = 0;
    int Name = 0;
    std::string Icon;
    std::string Prefab;
    int Des = 0;
    std::string Color;
    int Quality = 0;
    int GradeDesc = 0;
    int BridsPos = 0;
    float PowerCoefficient = 0;
    int ActiveID = 0;
    int MaxLevel = 0;
    static const config::Fields<Self>& ConfigColumns();
};

extern template class ConfigRow<TrapConfig>;
