#pragma once
#include "config/ConfigRow.h"

/// A recruit tier of the shelf shop's recruit screen, shown in list order.
struct ChoukaDropGroupConfig : ConfigRow<ChoukaDropGroupConfig> {
    int ID = 0;
    config::IntList DropGroups;
    config::IntList DropGroupsNumber;
    config::IntList IsCanNew;
    config::IntList ExAddWeight;
    config::IntList DropWeight;
    config::IntList DropWeightP;
    config::IntList DropWeightADD;
    config::IntList DropWeightSubtr;
    config::IntList DropWeightMin;
    config::IntList DropWeightBack;
    int UnlockCommunity = 0;
    static const config::Fields<Self>& ConfigColumns();
};

extern template class ConfigRow<ChoukaDropGroupConfig>;
