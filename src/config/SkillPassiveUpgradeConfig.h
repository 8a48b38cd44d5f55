#pragma once
#include "config/ConfigRow.h"

/// Passive upgrade costs, in the older template: only `ReturnDictionary` reads them.
struct SkillPassiveUpgradeConfig : ConfigRowParser<SkillPassiveUpgradeConfig> {
    int ID = 0;
    int Quality = 0;
    int Level = 0;
    int Cost = 0;
    int ExtraNeedDropId = 0;
    static const config::Fields<Self>& ConfigColumns();
};
