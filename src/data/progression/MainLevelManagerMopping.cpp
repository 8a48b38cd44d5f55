// The sweep pools: the pool of the last sweep row the player's progress has reached.
#include "config/DropItemConfig.h"
#include "config/ItemConfig.h"
#include "config/StageMoppingupDropGroupConfig.h"
#include "config/WeightedPoolColumns.h"
#include "data/account/OpenFuncManager.h"
#include "data/community/CommunityManager.h"
#include "data/progression/MainLevelManager.h"
#include "engine/core/Console.h"
#include "framework/Formula.h"

namespace NuvoFramework::Persistent {

namespace {

/// Item ids below the drop-group range open with their item, the others with their group.
bool IsEntryOpen(int id) {
    int func = 0;
    if (id <= 49999) {
        const ItemConfig* item = ItemConfig::GetConfigByID(id);
        if (!item) return false;
        func = item->OpenFuncID;
    } else {
        const DropItemConfig* group = DropItemConfig::GetConfigByID(id);
        if (!group) return false;
        func = group->OpenFuncID;
    }
    return OpenFuncManager::Instance().IsFuncOpen(func);
}

}  // namespace

std::shared_ptr<DropGroupDicPure> MainLevelManager::CurMoppingDropPur() {
    const CommunityLocalData* community = CommunityManager::Instance().LocalData();
    const StageMoppingupDropGroupConfig* row =
        StageMoppingupDropGroupConfig::ChooseRow(CurStage(), community ? community->CommunityLevel : 0);
    return MoppingPur(row ? row->ID : 0);
}

std::shared_ptr<DropGroupDicPure> MainLevelManager::MoppingPur(int configID) {
    const StageMoppingupDropGroupConfig* row =
        StageMoppingupDropGroupConfig::ConfigDic().ContainsKey(configID)
            ? Formula::GetConfig(StageMoppingupDropGroupConfig::ConfigDic(), configID)
            : nullptr;
    if (row) {
        std::shared_ptr<DropGroupDicPure>& pool = MoppingUPRewardPurs[row->ID];
        if (pool) pool->Clear();
        else pool = std::make_shared<DropGroupDicPure>(row->ID);
        // A list shorter than the others ends the pool, so no entry reads past one.
        const auto entries = WeightedPoolColumns::Entries(*row);
        const auto count = static_cast<std::size_t>(row->EntryCount());
        for (std::size_t i = 0; i < count; ++i)
            if (IsEntryOpen(entries[i].id)) pool->Add(entries[i], static_cast<int>(i));
    }
    const auto found = MoppingUPRewardPurs.find(configID);
    if (found == MoppingUPRewardPurs.end()) {
        engine::Console::LogError("扫荡报错" + std::to_string(configID));
        return nullptr;
    }
    return found->second;
}

}  // namespace NuvoFramework::Persistent
