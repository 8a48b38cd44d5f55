#pragma once
#include <string>

#include "config/ConfigRow.h"

/// A drop group (ids from 50001): entries with counts, weights and how many are taken.
struct DropItemConfig : ConfigRow<DropItemConfig> {
    int ID = 0;
    int Name = 0;
    int Desc = 0;
    std::string Icon;
    config::IntList Content1;
    config::IntList Content2;
    config::IntList Weight;
    int RondomNum = 0;
    int Type = 0;
    config::IntList LevelUp1;
    config::IntList LevelUp2;
    config::IntList Filter;
    int OpenFuncID = 0;
    static const config::Fields<Self>& ConfigColumns();

    /// Group kinds (`Type`): kind 4 stays whole, kind 6 is opened by the player's choice,
    /// any other value is a random group split at once.
    enum class GroupKind { Random, Whole, ChooseAble };
    GroupKind Kind() const;

    /// The filter code of entry `k`: position k of `Filter` when it has one value per entry,
    /// its only value when it has one, 0 when empty. Any other length is logged and gives 0
    /// (the entry stays available).
    int FilterCodeAt(std::size_t k) const;
    /// Logs the length mismatches of `Content1`, `Content2`, `LevelUp1` and `LevelUp2`; true when none.
    bool CheckLists() const;
};

extern template class ConfigRow<DropItemConfig>;
