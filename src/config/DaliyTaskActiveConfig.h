#pragma once
#include "config/ConfigRow.h"

/// An activeness chest of the daily tasks, opened at `ActiveValue` points.
struct DaliyTaskActiveConfig : ConfigRow<DaliyTaskActiveConfig> {
    int ID = 0;
    int ActiveValue = 0;
    int AwardID = 0;
    int AwardNum = 0;
    static const config::Fields<Self>& ConfigColumns();
};

extern template class ConfigRow<DaliyTaskActiveConfig>;
