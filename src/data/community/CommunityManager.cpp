/*
 * Keeps the community's saved progress and the totals derived from it, and turns accepted changes
 * into saves, events and broadcasts. Install rebuilds the derived lists and sums from the record
 * and the tables, so it has to run before the other calls rely on them. Buildings move from the
 * waiting list into the record at level 0, then get raised; the raise that brings the level sum up
 * to the cap sum lifts the community level. Unlocking an area replaces the caps and so makes room
 * for further raises.
 */
#include "data/community/CommunityManager.h"

#include <algorithm>

#include "config/AchievementType.h"
#include "config/PoolTaskType.h"
#include "config/StatiscTP.h"
#include "data/account/FuncGuideServices.h"
#include "data/account/OpenFuncManager.h"
#include "data/tasks/AchievementManager.h"
#include "data/tasks/LogicStatiscManager.h"
#include "data/tasks/TaskByPoolManager.h"
#include "framework/BattleMsg.h"
#include "platform/SDKHelper.h"
#include "platform/SdkStatisticManager.h"
#include "platform/StatisticSources.h"

namespace NuvoFramework::Persistent {

namespace {

struct TrackedBuild {
    int id;
    const char* iosToken;
    const char* androidToken;
};

// The temple fair is not tracked.
constexpr TrackedBuild trackedBuilds[] = {
    {CommunityBuildConfig::Recycling, "zqa111", "zqa112"}, {CommunityBuildConfig::Bank, "zqa113", "zqa114"},
    {CommunityBuildConfig::TrapWorkshop, "zqa115", "zqa116"}, {CommunityBuildConfig::Hospital, "zqa117", "zqa118"},
    {CommunityBuildConfig::Goose, "zqa119", "zqa120"},       {CommunityBuildConfig::Woodshed, "zqa121", "zqa122"},
    {CommunityBuildConfig::Turntable, "zqa123", "zqa124"},   {CommunityBuildConfig::WishTree, "zqa125", "zqa126"},
};

bool Contains(const std::vector<int>& list, int id) { return std::find(list.begin(), list.end(), id) != list.end(); }

// The argument object lives on this stack frame, so a listener must read the value during the call
// and not keep the pointer.
void BroadcastInt(int msg, int value) {
    MsgArgs args(MsgArgs::Array{value});
    MsgManager::Instance().Broadcast(msg, &args);
}

}  // namespace

// Derives the state that is not saved. The last unlocked area has to be set before the cap sum is
// computed, and both sums must be ready before the upgrade check near the end.
void CommunityManager::Install() {
    if (!_localData) _localData = std::make_shared<CommunityLocalData>();
    CommunityLocalData& data = *_localData;
    StatisticSources::Instance().CommunityLevel = [] { return CommunityManager::Instance().CommunityLevel(); };
    // A level reached without its area unlocked is earned again below once the caps hold.
    const int unlocked = static_cast<int>(data.UnlockArea.size());
    // A saved level of 3 with just area 0 unlocked drops to 1 here; the check below can then lift
    // it by one step, to 2.
    if (unlocked < data.CommunityLevel) {
        data.CommunityLevel = unlocked;
        data.SaveFlag();
    }
    LockArea.clear();
    for (const CommunityAreaConfig* row : CommunityAreaConfig::ConfigList())
        if (!Contains(data.UnlockArea, row->ID)) LockArea.push_back(row->ID);
    AllBuildCurLevelSum = 0;
    for (const auto& [id, level] : data.BuildLevelDic) AllBuildCurLevelSum += level;
    LockBuildsList.clear();
    for (const CommunityBuildConfig* row : CommunityBuildConfig::ConfigList())
        if (!data.BuildLevelDic.contains(row->ID)) LockBuildsList.push_back(row->ID);
    SetLastUnlockArea(data.UnlockArea.empty() ? 0 : data.UnlockArea.back());
    RefreshBuildMaxLevel();
    if (IsCanCoomunityUpgrade()) CommunityUpgrade();
    // Removing before adding keeps a repeated Install from subscribing twice; the message handler
    // below is treated the same way.
    DataManager::Instance().DataInstallEnd.Remove(this, &CommunityManager::RefreshUnlockBuild);
    DataManager::Instance().DataInstallEnd.Add(this, &CommunityManager::RefreshUnlockBuild);
    MsgManager::Instance().UnRegister(BattleMsg::FinishMainLevel, finishMainLevelHandler);
    MsgManager::Instance().Register(BattleMsg::FinishMainLevel, finishMainLevelHandler);
}

void CommunityManager::Uninstall() {
    IsShowMaxDic.clear();
    IsShowRedDic.clear();
    LockArea.clear();
    LockBuildsList.clear();
    AllBuildCurLevelSum = 0;
    if (DataManager::HasInstance()) DataManager::Instance().DataInstallEnd.Remove(this, &CommunityManager::RefreshUnlockBuild);
    MsgManager::Instance().UnRegister(BattleMsg::FinishMainLevel, finishMainLevelHandler);
}

// Area 0 goes in at the front so that a later area stays last: {1} becomes {0, 1}, and area 1
// still supplies the caps. Only the record changes, so Install has to follow.
void CommunityManager::FirstIniteData() {
    if (!_localData) _localData = std::make_shared<CommunityLocalData>();
    _localData->CommunityLevel = 1;
    if (!Contains(_localData->UnlockArea, 0)) _localData->UnlockArea.insert(_localData->UnlockArea.begin(), 0);
    _localData->SaveFlag();
}

void CommunityManager::UpVersion() {
    if (!_localData) return;
    // The two counts are added rather than joined with ||, because a short circuit would skip the
    // second erase once the first had removed something.
    const bool changed = _localData->BuildLevelDic.erase(RetiredBuild) + _localData->BuildExpDic.erase(RetiredBuild) > 0;
    if (changed) _localData->SaveFlag();
}

const CommunityAreaConfig* CommunityManager::LastUnlockAreaConfig() const {
    return LocalData() ? CommunityAreaConfig::GetConfigByID(lastUnlockArea) : nullptr;
}

const std::map<int, int>& CommunityManager::BuildLevelDic() const {
    static const std::map<int, int> none;
    return LocalData() ? LocalData()->BuildLevelDic : none;
}

// Zero covers both an absent building and one available but not built; callers that must tell them
// apart also ask the map with contains.
int CommunityManager::BuildLevel(int buildId) const {
    const auto& levels = BuildLevelDic();
    auto it = levels.find(buildId);
    return it == levels.end() ? 0 : it->second;
}

bool CommunityManager::IsAreaUnlocked(int areaId) const { return LocalData() && Contains(LocalData()->UnlockArea, areaId); }

bool CommunityManager::IsUnlockBuild(int buildId) const {
    if (BuildLevel(buildId) < 1) return false;
    const CommunityBuildConfig* row = CommunityBuildConfig::GetConfigByID(buildId);
    return row && IsAreaUnlocked(row->Area);
}

int CommunityManager::BuildMaxLevel(int buildId) const {
    const CommunityAreaConfig* area = LastUnlockAreaConfig();
    if (!area) return 0;
    for (const auto& [id, cap] : area->BuildMaxLevel)
        if (id == buildId) return cap;
    return 0;
}

bool CommunityManager::IsBuildMax(int buildId) const {
    if (!BuildLevelDic().contains(buildId)) return false;
    return BuildLevel(buildId) >= BuildMaxLevel(buildId);
}

// BuildUpgrade does the raise and returns before its own pop-up and events when the new level is
// 1, leaving the reports to this method. If the raise completes the caps, the community level
// event goes out first.
void CommunityManager::BuildUnlock(int buildId) {
    if (!LocalData() || !BuildLevelDic().contains(buildId) || BuildLevel(buildId) >= 1) return;
    BuildUpgrade(buildId);
    // Read back rather than assumed to be 1: with a cap of 0 the raise is refused and the events
    // carry level 0.
    const int level = BuildLevel(buildId);
    SDKHelper::Instance().Dot(DotID::CommunityUnlock, {buildId, level});
    BroadcastInt(BattleMsg::CommunityBuildUlock, buildId);
    LogicStatiscManager::Instance().Trigger(StatiscTP::Unlock_Commonunity, buildId, -1, level, level);
}

void CommunityManager::BuildUpgrade(int buildId) {
    if (!LocalData() || BuildLevel(buildId) >= BuildMaxLevel(buildId)) return;
    const int level = ++_localData->BuildLevelDic[buildId];
    ++AllBuildCurLevelSum;
    _localData->SaveFlag();
    // With caps 2 and 1 the cap sum is 3: levels 1 and 1 give 2 and nothing happens, levels 2 and
    // 1 give 3 and the community level rises. Once all buildings stand at their caps, further
    // raises are refused above, so this line is not reached again until the caps grow.
    if (IsCanCoomunityUpgrade()) CommunityUpgrade();
    if (level == 1) return;
    if (const CommunityBuildConfig* row = CommunityBuildConfig::GetConfigByID(buildId))
        FuncGuideServices::Show(row->RankUpUIPath);
    LogicStatiscManager::Instance().Trigger(StatiscTP::Upgrade_Commonunity, buildId, -1, level, level);
    const std::vector<int> reached{1, buildId, level};
    AchievementManager::Instance().TriggerAchievementTask(AchievementType::BuildingReachLevel, reached);
    TaskByPoolManager::Instance().TriggerPoolTask(PoolTaskType::BuildingReachLevel, reached);
    BroadcastInt(BattleMsg::CommunityBuildUpgrade, buildId);
}

void CommunityManager::CommunityUpgrade() {
    if (!LocalData()) return;
    CommunityLocalData& data = *_localData;
    if (data.CommunityLevel >= static_cast<int>(CommunityAreaConfig::ConfigList().size())) return;
    ++data.CommunityLevel;
    data.SaveFlag();
    SDKHelper::Instance().Dot(DotID::CommunityLevelUp, {data.CommunityLevel});
    // Compares with the exact level just reached, so a token goes out on the step to that level
    // and not on later ones.
    if (data.CommunityLevel == 2) SdkStatisticManager::Instance().Attribution(Level2TokenIOS, Level2Token);
    if (data.CommunityLevel == 3) SdkStatisticManager::Instance().Attribution(Level3TokenIOS, Level3Token);
}

void CommunityManager::UnlockArea(int areaId) {
    if (!LocalData()) return;
    // Done before the early return, so an area the record already holds also leaves the locked
    // list and CheckAreaUnlock stops offering it.
    std::erase(LockArea, areaId);
    if (IsAreaUnlocked(areaId)) return;
    _localData->UnlockArea.push_back(areaId);
    // The cap refresh reads the last unlocked area and the building check reads the record, so
    // both are updated first. The broadcast comes at the end, when listeners can read the new caps
    // and buildings.
    SetLastUnlockArea(areaId);
    _localData->SaveFlag();
    RefreshBuildMaxLevel();
    CheckUnlockBuild();
    BroadcastInt(BattleMsg::CommunityAreaUnlock, areaId);
}

// Finds a candidate without unlocking it. If two areas both need level 2, a call with 2 gives the
// first, and the second once the first has left LockArea. None is -1 because 0 is a real area id.
int CommunityManager::CheckAreaUnlock(int level) const {
    for (int id : LockArea) {
        const CommunityAreaConfig* row = CommunityAreaConfig::GetConfigByID(id);
        if (row && row->UnlockLevel <= level) return id;
    }
    return -1;
}

int CommunityManager::GetMaxLevelBuildCount() const {
    const CommunityAreaConfig* area = LastUnlockAreaConfig();
    if (!area) return 0;
    int count = 0;
    // The contains test matters for a cap of 0, where an absent building, read as level 0, would
    // otherwise count as capped.
    for (const auto& [id, cap] : area->BuildMaxLevel)
        if (BuildLevelDic().contains(id) && BuildLevel(id) >= cap) ++count;
    return count;
}

void CommunityManager::RefreshBuildMaxLevel() {
    AllBuildMaxLevelSum = 0;
    if (const CommunityAreaConfig* area = LastUnlockAreaConfig())
        for (const auto& [id, cap] : area->BuildMaxLevel) AllBuildMaxLevelSum += cap;
}

// Walks by index because entries drop out on the way. For 11000, 10000, 16000 with the feature of
// 10000 closed, 11000 is taken at index 0, 10000 moves the index to 1, 16000 is taken there, and
// 10000 stays waiting.
void CommunityManager::CheckUnlockBuild() {
    if (!LocalData()) return;
    std::size_t i = 0;
    while (i < LockBuildsList.size()) {
        const int id = LockBuildsList[i];
        const CommunityBuildConfig* row = CommunityBuildConfig::GetConfigByID(id);
        if (!row || !OpenFuncManager::Instance().IsFuncOpen(row->FuncID) || !IsAreaUnlocked(row->Area)) {
            ++i;
            continue;
        }
        // Level 0 leaves AllBuildCurLevelSum correct as it is. The id leaves the waiting list
        // before anything is sent, so a listener that starts another check does not get the same
        // building announced twice.
        _localData->BuildLevelDic[id] = 0;
        _localData->SaveFlag();
        // The next waiting building now stands at this index.
        LockBuildsList.erase(LockBuildsList.begin() + static_cast<std::ptrdiff_t>(i));
        TrackAllBuildingUnlockByAdjust(id);
        BroadcastInt(BattleMsg::CommunityBuildOpenUlock, id);
    }
}

void CommunityManager::TrackAllBuildingUnlockByAdjust(int buildId) const {
    for (const TrackedBuild& b : trackedBuilds) TrackBuildingUnlockByAdjust(b.id, buildId, b.iosToken, b.androidToken);
}

void CommunityManager::TrackBuildingUnlockByAdjust(int trackedId, int buildId, const std::string& iosToken,
                                                   const std::string& androidToken) const {
    if (trackedId == buildId) SdkStatisticManager::Instance().Attribution(iosToken, androidToken);
}

}  // namespace NuvoFramework::Persistent

HD_SINGLETON_INSTANTIATE(NuvoFramework::Persistent::CommunityManager);
