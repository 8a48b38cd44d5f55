#pragma once
#include "config/BuffObjType.h"
#include "config/ConfigRow.h"

/// A debuff that debuff levels may draw once the community has reached `CommunityLevel`.
struct DebuffInstanceBuffConfig : ConfigRow<DebuffInstanceBuffConfig> {
    int ID = 0;
    int BuffFrom = 0;
    int CommunityLevel = 0;
    static const config::Fields<Self>& ConfigColumns();
};

extern template class ConfigRow<DebuffInstanceBuffConfig>;
