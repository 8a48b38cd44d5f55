#pragma once
#include <algorithm>
#include <cstddef>

#include "data/progression/DropBlock.h"
#include "data/progression/DropGroupDicPure.h"

namespace NuvoFramework::Persistent {

/// Raises an owned entry (id to level) one level, to at most its row's `MaxLevel`; an
/// absent entry counts as level 0, an id the table lacks stays at 0. The new level.
template <class Row, class Owned>
int RaiseBuffShopLevel(Owned& owned, int id) {
    const Row* row = Row::GetConfigByID(id);
    const int* old = owned.TryGet(id);
    const int level = std::min(row ? row->MaxLevel : 0, (old ? *old : 0) + 1);
    owned[id] = level;
    return level;
}

/// Appends the entry of a bought buff to a building's drop pool with the weight columns
/// of its config row (`PropConfig`, `PreWarBuffConfig`), the current weight the initial one.
template <class Row>
void AddBuffShopEntry(DropGroupDicPure& pool, const DropBlock& block, const Row& row) {
    pool.Add(block, row.DropWeight, row.DropWeight, row.DropWeightP, row.DropWeightADD, row.DropWeightSubtr,
             row.DropWeightMin, row.DropWeightBack);
}

/// Appends the owned entries (id to level, in purchase order) that the pool does not hold
/// yet; `block(row, id, level)` makes an entry's block, `row` null for an id the table
/// lacks, which still takes its place with no weight so positions keep matching.
template <class Row, class Owned, class Block>
void ExtendBuffShopPool(DropGroupDicPure& pool, const Owned& owned, Block block) {
    std::size_t i = 0;
    for (const auto& [id, level] : owned) {
        if (i++ < pool.Group().size()) continue;
        const Row* row = Row::GetConfigByID(id);
        if (row)
            AddBuffShopEntry(pool, block(row, id, level), *row);
        else
            pool.Add(block(nullptr, id, level), 0, 0, 0, 0, 0, 0, 0);
    }
}

}  // namespace NuvoFramework::Persistent
