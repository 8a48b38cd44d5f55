#pragma once
#include <algorithm>
#include <cstddef>
#include <map>
#include <optional>
#include <vector>

#include "config/ItemConfig.h"
#include "config/PlayerCharacterConfig.h"
#include "config/WeightedPoolColumns.h"
#include "data/roles/CharacterManager.h"
#include "data/items/ItemManager.h"
#include "data/persistence/LocalDataBase.h"
#include "data/account/OpenFuncManager.h"
#include "data/progression/DropGroupDicPure.h"
#include "framework/Formula.h"

namespace NuvoFramework::Persistent {

/// Draw pools of a table's rows (recruiting, the older card draws) whose current weights
/// are saved by row id, each at its entry's position in the row. A pool is built from
/// every row at the first draw; an entry of a role never owned whose row gates new roles
/// (`IsCanNew` 0) waits outside until the role's older feature opens, and joins at the next
/// draw of its row. Entries never leave. Copyable, so an owner can put a draw back.
/// Main thread only.
template <class Row>
class SavedWeightPools {
public:
    using Weights = std::map<int, std::vector<int>>;

    /// Builds every row's pool once; nothing while they exist.
    void BuildAll(Weights& saved, LocalDataBase& record) {
        if (built) return;
        built = true;
        for (const Row* row : Row::ConfigList()) {
            const std::vector<int>& weights = SavedOf(*row, saved, record);
            DropGroupDicPure& pool = pools.try_emplace(row->ID, row->ID).first->second;
            present[row->ID];
            for (std::size_t i = 0; i < row->DropGroups.size(); ++i)
                if (IsAvailable(*row, i)) AddEntry(pool, *row, i, weights);
        }
    }

    /// The row's pool, with entries that have become allowed added.
    DropGroupDicPure& PoolOf(const Row& row, Weights& saved, LocalDataBase& record) {
        BuildAll(saved, record);
        DropGroupDicPure& pool = pools.try_emplace(row.ID, row.ID).first->second;
        std::vector<int>& known = present[row.ID];
        if (known.size() == row.DropGroups.size()) return pool;
        const std::vector<int>& weights = SavedOf(row, saved, record);
        for (std::size_t i = 0; i < row.DropGroups.size(); ++i) {
            const bool has = std::find(known.begin(), known.end(), static_cast<int>(i)) != known.end();
            if (!has && IsAvailable(row, i)) AddEntry(pool, row, i, weights);
        }
        return pool;
    }

    /// One draw from row `id` with `inUICount` × `ExAddWeight` extra weight per entry; the
    /// pool's weights are saved back. Nothing for a missing row or an empty pool.
    std::optional<DropBlock> Draw(int id, int inUICount, Weights& saved, LocalDataBase& record) {
        const Row* row = Formula::GetConfig(Row::ConfigDic(), id);
        if (!row) return std::nullopt;
        DropGroupDicPure& pool = PoolOf(*row, saved, record);
        if (pool.Group().empty()) return std::nullopt;
        extraWeights.clear();
        for (const DropBlock& block : pool.Group()) {
            const auto index = static_cast<std::size_t>(block.Index);
            const int extra = index < row->ExAddWeight.size() ? row->ExAddWeight[index] : 0;
            extraWeights.push_back(inUICount * extra);
        }
        const DropBlock drawn = pool.Drop(extraWeights, true);
        std::vector<int>& weights = saved[id];
        for (std::size_t k = 0; k < pool.Group().size(); ++k)
            weights[static_cast<std::size_t>(pool.Group()[k].Index)] = pool.Weight[k];
        record.SaveFlag();
        return drawn;
    }

    /// The live pool of a row id; null before its first build.
    const DropGroupDicPure* Live(int id) const {
        const auto found = pools.find(id);
        return found == pools.end() ? nullptr : &found->second;
    }

    void Clear() {
        built = false;
        pools.clear();
        present.clear();
        extraWeights.clear();
    }

    /// Entry `i` of `row` may be drawn now.
    static bool IsAvailable(const Row& row, std::size_t i) {
        const int id = row.DropGroups[i];
        if (i < row.IsCanNew.size() && row.IsCanNew[i] != 0) return true;
        if (id < 1001 || id > 49999) return true;
        if (ItemManager::Instance().Item().item.TryGet(id)) return true;
        const ItemConfig* item = ItemConfig::GetConfigByID(id);
        const PlayerCharacterConfig* role = item ? CharacterManager::Instance().GetRoleConfig(item->Arg1, -1) : nullptr;
        return role && role->FuncOpenOld != 0 && OpenFuncManager::Instance().IsFuncOpen(role->FuncOpenOld);
    }

private:
    /// The row's saved weights; a list of another length than its row starts over.
    static std::vector<int>& SavedOf(const Row& row, Weights& saved, LocalDataBase& record) {
        std::vector<int>& weights = saved[row.ID];
        if (weights.size() != row.DropGroups.size()) {
            weights = row.DropWeight;
            // Short weight columns read 0 like every other pool column.
            weights.resize(row.DropGroups.size(), 0);
            record.SaveFlag();
        }
        return weights;
    }

    void AddEntry(DropGroupDicPure& pool, const Row& row, std::size_t i, const std::vector<int>& weights) {
        const WeightedPoolEntry e = WeightedPoolColumns::Entries(row)[i];
        pool.Add(DropBlock(e.id, e.count, static_cast<int>(i)), weights[i], e.weight, e.weightP, e.weightAdd,
                 e.weightSubtr, e.weightMin, e.weightBack);
        present[row.ID].push_back(static_cast<int>(i));
    }

    bool built = false;
    std::map<int, DropGroupDicPure> pools;
    std::map<int, std::vector<int>> present;
    std::vector<int> extraWeights;
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::SavedWeightPools;
