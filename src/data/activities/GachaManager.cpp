/*
 * Draws from one weighted pool per config row and carries the changed weights over in the save
 * record. A call to `Gacha` gets its pool from `GachaDropGroup`, which builds every pool on first
 * use and then lets newly eligible entries join; the weights left after the draw are copied back.
 * A block's `Index` is its entry's position in the config row. It ties the config and the saved
 * weights, both in config order, to the pool, whose order depends on when entries joined.
 */
#include "data/activities/GachaManager.h"

#include <algorithm>
#include <string>

#include "config/GachaConfig.h"
#include "config/ItemConfig.h"
#include "config/PlayerCharacterConfig.h"
#include "config/WeightedPoolColumns.h"
#include "data/roles/CharacterManager.h"
#include "data/items/ItemManager.h"
#include "data/account/OpenFuncManager.h"
#include "framework/Formula.h"
#include "framework/Log.h"

namespace NuvoFramework::Persistent {

namespace {

// Ids in this range are role items, which may be held back while they would be new.
constexpr int RoleItemFirst = 1001;
// Both bounds count as role items: 1001 and 49999 are inside, 50000 is not.
constexpr int RoleItemLast = 49999;

}  // namespace

// Pools and index lists go together. With an old index list, `JoinAvailable` would take the
// entries as already joined and leave a new pool empty.
void GachaManager::Uninstall() {
    gachaDropGropDic.reset();
    unlockGachaIndexListDic.clear();
    gachaTempList.clear();
}

GachaLocalData& GachaManager::Data() {
    if (!_localData) _localData = std::make_shared<GachaLocalData>();
    return *_localData;
}

bool GachaManager::IsAvailable(const WeightedPoolEntry& entry) {
    if (entry.isCanNew != 0 || entry.id < RoleItemFirst || entry.id > RoleItemLast) return true;
    // An owned item can no longer give a new role.
    if (ItemManager::Instance().Item().Item(entry.id) > 0) return true;
    ItemConfig* const* item = ItemConfig::ConfigDic().TryGet(entry.id);
    const PlayerCharacterConfig* role = item ? CharacterManager::Instance().GetRoleConfig((*item)->Arg1, -1) : nullptr;
    // An unowned role item passes only if its role names a function in `FuncOpenOld` and that
    // function is open; no item row or no role means held back.
    return role && role->FuncOpenOld > 0 && OpenFuncManager::Instance().IsFuncOpen(role->FuncOpenOld);
}

std::vector<int>& GachaManager::SavedWeights(const GachaConfig& row, const std::vector<WeightedPoolEntry>& entries) {
    // A row seen for the first time gets an empty list here, so the count check below also does
    // the first fill.
    std::vector<int>& saved = Data().GachaWeightDic[row.ID];
    if (saved.size() != entries.size()) {
        // The base weight of every entry, 0 where the designer's weight list falls short.
        saved.clear();
        for (const auto& entry : entries) saved.push_back(entry.weight);
        Data().SaveFlag();
    }
    return saved;
}

void GachaManager::JoinAvailable(const GachaConfig& row, DropGroupDicPure& pool) {
    const std::vector<WeightedPoolEntry> entries = WeightedPoolColumns::Entries(row);
    std::vector<int>& included = unlockGachaIndexListDic[row.ID];
    // Once all entries have joined, the later calls made before each draw end here.
    if (included.size() >= entries.size()) return;
    const std::vector<int>& saved = SavedWeights(row, entries);
    for (int k = 0; k < static_cast<int>(entries.size()); ++k) {
        if (std::find(included.begin(), included.end(), k) != included.end() || !IsAvailable(entries[k])) continue;
        pool.Add(entries[k], k);
        // The saved weight replaces the one `Add` took from the entry, so a pool goes on where its
        // last draw left it. If entry 1 of three is held back, the pool holds indices 0, 2 and
        // later 0, 2, 1.
        pool.Weight.back() = saved[k];
        included.push_back(k);
    }
}

void GachaManager::InitGachaDropPure() {
    gachaDropGropDic.emplace();
    unlockGachaIndexListDic.clear();
    for (const GachaConfig* local : GachaConfig::ConfigList()) {
        // A pool an activity serves is built from the served row.
        const GachaConfig* row = Formula::GetConfig(GachaConfig::ConfigDic(), local->ID);
        // An id that already has a pool keeps it, and the index list stops its entries from
        // joining twice.
        DropGroupDicPure& pool = gachaDropGropDic->try_emplace(row->ID, row->ID).first->second;
        JoinAvailable(*row, pool);
    }
}

DropGroupDicPure* GachaManager::GachaDropGroup(const GachaConfig& row) {
    if (!gachaDropGropDic) InitGachaDropPure();
    // A row the table gained after the build (a server row) gets its pool now.
    DropGroupDicPure& pool = gachaDropGropDic->try_emplace(row.ID, row.ID).first->second;
    // Runs on every call, so a role gained since the last draw can enter before the next one.
    JoinAvailable(row, pool);
    return &pool;
}

DropBlock GachaManager::Gacha(int gachaConfigId, int& drawCount) {
    Log::Debug("Gacha--GachaConfigID:" + std::to_string(gachaConfigId), LogColor::green);
    const GachaConfig* row = Formula::GetConfig(GachaConfig::ConfigDic(), gachaConfigId);
    if (!row) return {};
    DropGroupDicPure& pool = *GachaDropGroup(*row);
    gachaTempList.clear();
    for (const DropBlock& block : pool.Group()) {
        // The extras follow pool order but are looked up by config index. With `ExAddWeight` {0,
        // 0, 5} and a `drawCount` of 4, the block of index 2 gets 20 wherever it sits; an index
        // past the list gets 0.
        const int exAdd = static_cast<std::size_t>(block.Index) < row->ExAddWeight.size() ? row->ExAddWeight[block.Index] : 0;
        gachaTempList.push_back(drawCount * exAdd);
    }
    const DropBlock drawn = pool.Drop(gachaTempList, true);
    Log::Debug("Gacha--DropBlockID:" + std::to_string(drawn.ID), LogColor::green);
    // By config index: entries that joined late sit at the end of the pool.
    std::vector<int>& saved = Data().GachaWeightDic[row->ID];
    for (std::size_t k = 0; k < pool.Group().size(); ++k) {
        const std::size_t index = static_cast<std::size_t>(pool.Group()[k].Index);
        if (index < saved.size()) saved[index] = pool.Weight[k];
    }
    Data().SaveFlag();
    // Raised after the extras are worked out, so a draw at count 0 has no extra weight.
    ++drawCount;
    return drawn;
}

// Changes the built pool only; the save record takes the zeros over when `Gacha` next writes this
// pool's weights back.
void GachaManager::ExcludeDropContent(int gachaConfigId, int dropId) {
    if (!gachaDropGropDic) return;
    auto it = gachaDropGropDic->find(gachaConfigId);
    if (it == gachaDropGropDic->end()) return;
    DropGroupDicPure& pool = it->second;
    for (std::size_t k = 0; k < pool.Group().size(); ++k)
        if (pool.Group()[k].ID == dropId) pool.Weight[k] = 0;
}

void GachaManager::IncludeDropContent(int gachaConfigId, int dropId) {
    if (!gachaDropGropDic) return;
    auto it = gachaDropGropDic->find(gachaConfigId);
    const GachaConfig* row = it == gachaDropGropDic->end() ? nullptr : Formula::GetConfig(GachaConfig::ConfigDic(), gachaConfigId);
    if (!row) return;
    const std::vector<WeightedPoolEntry> entries = WeightedPoolColumns::Entries(*row);
    // Searching from the back finds the last entry of the drop. With weights 10 and 30 for the
    // same drop, each of its blocks at 0 comes back with 30, while a block above 0 keeps its
    // weight.
    auto last = std::find_if(entries.rbegin(), entries.rend(), [&](const auto& e) { return e.id == dropId; });
    if (last == entries.rend()) return;
    DropGroupDicPure& pool = it->second;
    for (std::size_t k = 0; k < pool.Group().size(); ++k)
        if (pool.Group()[k].ID == dropId && pool.Weight[k] == 0) pool.Weight[k] = last->weight;
}

}  // namespace NuvoFramework::Persistent

HD_SINGLETON_INSTANTIATE(NuvoFramework::Persistent::GachaManager);
