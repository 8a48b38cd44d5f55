/*
 * Runs the daily prize wheel on one saved record and one weighted pool held in memory. A new day
 * refills the spins and clears the doubled areas, but leaves the pool's weights and a pending
 * reward alone. A spin is spent, an area drawn, its reward computed for the current level, and the
 * result stored with `SaveTurnDrop`; these are separate calls that the caller must combine. Stage
 * clears feed the list of doubled areas that `SaveTurnDrop` reads.
 */
#include "data/community/TurntableManager.h"

#include <algorithm>
#include <cmath>

#include "config/Build_TurnableAreaConfig.h"
#include "data/CommonData.h"
#include "data/account/FuncRecordManager.h"
#include "engine/math/Random.h"

namespace NuvoFramework::Persistent {

void TurntableManager::OnInite() {
    FuncRecordManager& records = FuncRecordManager::Instance();
    if (records.IsOneOpenFunc(FuncName)) RefreshDay();
    // The stored key keeps a repeated start from subscribing twice. The handler captures `this`,
    // so it has to be removed in `OnUninstall`.
    if (!newDay_) newDay_ = records.NewDayAction.Add([this] { RefreshDay(); });
}

void TurntableManager::OnUninstall() {
    // The records singleton is touched only while it exists. The key is dropped either way, so a
    // later start subscribes again.
    if (newDay_ && FuncRecordManager::HasInstance()) FuncRecordManager::Instance().NewDayAction.Remove(*newDay_);
    newDay_.reset();
}

void TurntableManager::RefreshDay() {
    TurntableLocalData& data = Data();
    const CommonData& common = CommonData::Current();
    // The counts are set, not added to, so unused spins do not carry over to the next day.
    data.FreeCount = common.TurntableFreeMaxCount;
    data.ViedeoCount = common.TurntableVideoMaxCount;
    data.MainLevelAdd.clear();
    data.SaveFlag();
    // Marks today as done. Without it, a restart on the same day would hand out the spins again.
    FuncRecordManager::Instance().SaveOneOpenFunc(FuncName);
}

void TurntableManager::UseFreeTurn() {
    TurntableLocalData& data = Data();
    // The count has no lower bound here, so `IsCanTurn` must hold before the call.
    --data.FreeCount;
    data.SaveFlag();
    MsgArgs args(MsgArgs::Array{ID});
    MsgManager::Instance().Broadcast(BattleMsg::CommunityRedRefresh, &args);
}

void TurntableManager::UseVideoTurn() {
    TurntableLocalData& data = Data();
    --data.ViedeoCount;
    data.SaveFlag();
}

void TurntableManager::RefreshMainLevelAdd() {
    TurntableLocalData& data = Data();
    if (static_cast<int>(data.MainLevelAdd.size()) >= CommonData::Current().TurntableMainLevelMaxCount) return;
    std::vector<int> candidates;
    for (const Build_TurnableAreaConfig* area : Build_TurnableAreaConfig::ConfigList())
        if (!IsDoubled(area->ID)) candidates.push_back(area->ID);
    // With no candidate left, the draw below would index an empty list.
    if (candidates.empty()) return;
    // Picks evenly among the areas not yet doubled: with 1 and 3 doubled out of five, the list is
    // 2, 4, 5 and the index runs from 0 to 2.
    data.MainLevelAdd.push_back(candidates[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(candidates.size())))]);
    data.SaveFlag();
}

DropGroupDicPure& TurntableManager::GetDropGrop() {
    if (curDorpGroup) return *curDorpGroup;
    curDorpGroup.emplace(0);
    const auto& areas = Build_TurnableAreaConfig::ConfigList();
    for (std::size_t i = 0; i < areas.size(); ++i) {
        const Build_TurnableAreaConfig& a = *areas[i];
        // The block carries the area's position in the config list as its index, next to the area
        // id.
        curDorpGroup->Add(DropBlock(a.ID, 1, static_cast<int>(i)), a.DropWeight, a.DropWeight, a.DropWeightP,
                          a.DropWeightADD, a.DropWeightSubtr, a.DropWeightMin, a.DropWeightBack);
    }
    return *curDorpGroup;
}

DropBlock TurntableManager::GetDrop() { return GetDropGrop().Drop(true); }

ItemIDNum TurntableManager::CurLevelAreaRewardNum(int areaId) const {
    const Build_TurnableAreaConfig* area = Build_TurnableAreaConfig::GetConfigByID(areaId);
    if (!area) return {};
    const Build_TurntableLevelConfig* level = GetCurrentBuildCFG();
    const float factor = level ? level->AddUpPrama : 0;
    // Only the scaled part is floored. Base 100, increment 50 and factor 1.5 give 100 + 75 = 175;
    // base 5, increment 3 and factor 0.5 give 5 + 1 = 6. Without a level row the factor is 0 and
    // the base remains.
    return {area->Reward, area->BaseNum + static_cast<int>(std::floor(area->AddNum * factor))};
}

void TurntableManager::SaveTurnDrop(int areaId) {
    TurntableLocalData& data = Data();
    data.LastTurnArea = areaId < 0 ? -1 : areaId;
    // The doubling is fixed at this moment, so clearing the day's list later does not change a
    // reward still pending.
    data.LastTurnRewardDouble = areaId < 0 ? -1 : IsDoubled(areaId) ? 2 : 1;
    data.SaveFlag();
}

bool TurntableManager::IsDoubled(int areaId) const {
    const TurntableLocalData* data = LocalData();
    // Queries read through `LocalData`, which may be null; without a record no area counts as
    // doubled.
    return data && std::find(data->MainLevelAdd.begin(), data->MainLevelAdd.end(), areaId) != data->MainLevelAdd.end();
}

bool TurntableManager::IsCanTurn() const {
    const TurntableLocalData* data = LocalData();
    return data && data->FreeCount > 0;
}

}  // namespace NuvoFramework::Persistent

HD_SINGLETON_INSTANTIATE(NuvoFramework::Persistent::TurntableManager);
