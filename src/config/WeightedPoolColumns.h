#pragma once
#include <cstddef>
#include <vector>

#include "config/FieldValue.h"

/// One entry of a weighted pool, gathered from position k of the parallel pool columns
/// (`DropGroups`, `DropGroupsNumber`, `DropWeight`, ... `DropWeightBack`, and in gacha and
/// recruit tables `IsCanNew` and `ExAddWeight`).
struct WeightedPoolEntry {
    int id = 0;
    int count = 0;
    int weight = 0;
    int weightP = 0;
    int weightAdd = 0;
    int weightSubtr = 0;
    int weightMin = 0;
    int weightBack = 0;
    int isCanNew = 1;  // tables without the column keep every entry in the pool
    int exAddWeight = 0;
    bool operator==(const WeightedPoolEntry&) const = default;
};

/// The entries of a row's pool columns, one per `DropGroups` value; a shorter list reads
/// 0 at the missing positions (1 for `IsCanNew`).
class WeightedPoolColumns {
public:
    template <class Row>
    static std::vector<WeightedPoolEntry> Entries(const Row& row) {
        std::vector<WeightedPoolEntry> entries;
        for (std::size_t k = 0; k < row.DropGroups.size(); ++k) {
            WeightedPoolEntry e;
            e.id = row.DropGroups[k];
            e.count = At(row.DropGroupsNumber, k, 0);
            e.weight = At(row.DropWeight, k, 0);
            e.weightP = At(row.DropWeightP, k, 0);
            e.weightAdd = At(row.DropWeightADD, k, 0);
            e.weightSubtr = At(row.DropWeightSubtr, k, 0);
            e.weightMin = At(row.DropWeightMin, k, 0);
            e.weightBack = At(row.DropWeightBack, k, 0);
            if constexpr (requires { row.IsCanNew; }) e.isCanNew = At(row.IsCanNew, k, 1);
            if constexpr (requires { row.ExAddWeight; }) e.exAddWeight = At(row.ExAddWeight, k, 0);
            entries.push_back(e);
        }
        return entries;
    }

private:
    static int At(const config::IntList& list, std::size_t k, int missing) {
        return k < list.size() ? list[k] : missing;
    }
};
