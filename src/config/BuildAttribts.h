#pragma once
#include <string>

#include "config/ConfigRow.h"

/// A house fitment attribute, referred to by the house table's `UnlockAttrbID`.
struct BuildAttribts : ConfigRow<BuildAttribts> {
    int ID = 0;
    std::string Icon;
    int FitmentName = 0;
    int Des = 0;
    static const config::Fields<Self>& ConfigColumns();
};

extern template class ConfigRow<BuildAttribts>;
