#pragma once
#include "config/ConfigRow.h"

/// A weighted pool of mining buff cards; a card chosen n times weighs `DropWeight` + (n + 1) * `LevelWeight`.
struct MinerRogPoolConfig : ConfigRow<MinerRogPoolConfig> {
    int ID = 0;
    config::IntList Buff;
    config::IntList DropWeight;
    config::IntList LevelWeight;
    static const config::Fields<Self>& ConfigColumns();

    /// Whether the three lists have the same length; logs the pool id when they do not.
    bool CheckLengths() const;
    /// The weight of card `index` after it has been chosen `timesChosen` times in the run.
    int CardWeight(int index, int timesChosen) const;
};

extern template class ConfigRow<MinerRogPoolConfig>;
