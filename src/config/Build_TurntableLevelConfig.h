#pragma once
#include "config/ConfigRow.h"

/// A level of the turntable; `AddUpPrama` scales every sector's `AddNum`.
struct Build_TurntableLevelConfig : ConfigRow<Build_TurntableLevelConfig> {
    int ID = 0;
    float AddUpPrama = 0;
    int Cost = 0;
    int Exp = 0;
    int MaxExp = 0;
    static const config::Fields<Self>& ConfigColumns();
};

extern template class ConfigRow<Build_TurntableLevelConfig>;
