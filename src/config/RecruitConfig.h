#pragma once
#include "config/ConfigRow.h"

/// A role-recruiting pool (weighted pool columns).
struct RecruitConfig : ConfigRow<RecruitConfig> {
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

extern template class ConfigRow<RecruitConfig>;
