/*
 * Sells battle attributes level by level and reports the owned ones as config row ids. OnInite
 * groups the buff rows by attribute for the red-dot scan, while the purchase state lives in the
 * saved BuffIDDic. A purchase asks IsAttribCanLevelup first and then calls BuildAttribLevelup,
 * which tests neither the gate nor the coins.
 */
#include "data/community/HospitalManager.h"

#include "data/items/ItemManager.h"
#include "framework/Log.h"

namespace NuvoFramework::Persistent {

std::int64_t HospitalManager::HospitalCostItem() const { return ItemManager::Instance().Item().Item(HospitalCostID); }

void HospitalManager::OnInite() {
    BuildConfig = CommunityBuildConfig::GetConfigByID(ID);
    // Cleared first, since a second initialisation would append every row again.
    BuildAttribCFG.clear();
    for (const Row* row : Row::ConfigList()) BuildAttribCFG[Row::BuffNumberOf(row->ID)].push_back(row);
}

int HospitalManager::AttribLevel(int aID) const {
    const HospitalLocalData* data = LocalData();
    const int* level = data ? data->BuffIDDic.TryGet(aID) : nullptr;
    return level ? *level : 0;
}

const HospitalManager::Row* HospitalManager::GetBuildAttribCFG(int aID, int aLevel) const {
    Row* const* row = Row::ConfigDic().TryGet(Row::RowId(aID, aLevel));
    return row ? *row : nullptr;
}

std::pair<int, const HospitalManager::Row*> HospitalManager::IsAttribCanLevelup(int aID, int aCurLevel) const {
    // The top level is recognised by the next level having no row: with rows for 0 to 2, level 2
    // looks for 3 and answers -1. An attribute without rows answers the same.
    if (!GetBuildAttribCFG(aID, aCurLevel + 1)) return {-1, nullptr};
    const Row* row = GetBuildAttribCFG(aID, aCurLevel);
    return {row && Level() >= row->UnlockLevel ? 1 : 0, row};
}

bool HospitalManager::BuildAttribLevelup(int aID) {
    HospitalLocalData& data = Data();
    // An attribute not owned yet starts from 0, so its first purchase stores 1.
    data.BuffIDDic[aID] += 1;
    data.SaveFlag();
    MsgArgs args(MsgArgs::Array{ID});
    MsgManager::Instance().Broadcast(BattleMsg::CommunityRedRefresh, &args);
    return true;
}

const std::vector<int>& HospitalManager::GetAttribsData() {
    attribs_.clear();
    const HospitalLocalData* data = LocalData();
    if (!data) return attribs_;
    for (const auto& [attrib, level] : data->BuffIDDic) attribs_.push_back(Row::RowId(attrib, level));
    return attribs_;
}

bool HospitalManager::IsMainRed() const {
    if (RedUpgrade()) return true;
    const std::int64_t coins = HospitalCostItem();
    for (const auto& [attrib, rows] : BuildAttribCFG) {
        const int level = AttribLevel(attrib);
        // The row the button charges: the current level's.
        const auto [state, row] = IsAttribCanLevelup(attrib, level);
        // A missing row answers "gated" and would pass unreported.
        if (state != -1 && !row) {
            Log::Error("Error....", LogColor::green);
            continue;
        }
        if (state != 1) continue;
        if (coins >= row->Cost) return true;
    }
    return false;
}

}  // namespace NuvoFramework::Persistent

HD_SINGLETON_INSTANTIATE(NuvoFramework::Persistent::HospitalManager);
