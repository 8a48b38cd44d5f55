#pragma once
#include "config/ConfigRow.h"

/// A level of the goose: its egg contents, weights and jackpot chance.
struct Build_GooseRocLevelConfig : ConfigRow<Build_GooseRocLevelConfig> {
    int ID = 0;
    config::IntList DropID;
    config::IntList DropNum;
    config::IntList Weight;
    float AllProb = 0;
    int Cost = 0;
    int Exp = 0;
    int MaxExp = 0;
    config::IntList DropName;
    config::IntList DropDesc;
    static const config::Fields<Self>& ConfigColumns();
};

extern template class ConfigRow<Build_GooseRocLevelConfig>;
