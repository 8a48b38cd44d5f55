/*
 * Runs the expedition's daily cycle and keeps its saved state and its map in step. Once installed,
 * a per-frame check starts a new expedition when the saved end time has passed; otherwise the
 * saved one is restored onto a newly built map. Point statuses, the reverse seat map and the bonds
 * are derived from the saved path and seats, so they are recomputed after those change. Battle
 * levels are generated when first asked for, kept by point key, and dropped once the point is
 * completed. Code that changes saved data marks it with SaveFlag before raising the matching
 * event.
 */
#include "data/progression/ExpeditionInstanceManager.h"

#include "config/ExpeditionBuffConfig.h"
#include "config/ExpeditionInstanceLevelConfig.h"
#include "config/ExpeditionMapConfig.h"
#include "data/CommonData.h"
#include "data/roles/LineUpRules.h"
#include "data/account/OpenFuncManager.h"
#include "data/progression/ExpeditionMapSceneSlots.h"
#include "framework/BattleMsg.h"
#include "framework/GameDriver.h"
#include "framework/Log.h"
#include "framework/TimeTools.h"
#include "platform/SDKHelper.h"

namespace NuvoFramework::Persistent {

// Creates empty data on first use, so callers can take the reference without a null check. The
// data outlives Uninstall, which clears only runtime state.
ExpeditionInstanceLocalData& ExpeditionInstanceManager::Data() {
    if (!_localData) _localData = std::make_shared<ExpeditionInstanceLocalData>();
    return *_localData;
}

void ExpeditionInstanceManager::Install() {
    // Installing twice first undoes the earlier install, so the unlock handler and the frame hook
    // are not registered a second time.
    if (FramesHooked()) Uninstall();
    if (ExpeditionMapSceneSlots::Install) ExpeditionMapSceneSlots::Install();
    MsgManager::Instance().Register(BattleMsg::UnlockFunc, unlockHandler);
    HookFrames(&ExpeditionInstanceManager::Update,
               [](ExpeditionInstanceManager& self) { self.InitExpeditionInstance(); });
}

// May be called when nothing is installed: the runtime state is cleared either way, but the
// handler and the scene slots are removed only if the frame hook was really there. Subscribers of
// all five events are dropped too and have to add themselves again.
void ExpeditionInstanceManager::Uninstall() {
    const bool hooked = UnhookFrames();
    RoleToSite.clear();
    curFriendDic.clear();
    waitFriendDic.clear();
    OnBuffDataChanged.Clear();
    OnPhysicalDataChanged.Clear();
    OnRefreshInstanceMap.Clear();
    OnPostStationDataChanged.Clear();
    OnSelectRoleChanged.Clear();
    _CurSelectRoleID = -1;
    Map_.reset();
    _UnlockedList.reset();
    if (hooked) {
        MsgManager::Instance().UnRegister(BattleMsg::UnlockFunc, unlockHandler);
        if (ExpeditionMapSceneSlots::UnInstall) ExpeditionMapSceneSlots::UnInstall();
    }
}

void ExpeditionInstanceManager::RefreshFuncOpen(MsgArgs* args) {
    // Other functions unlock through the same message, so only this one's id starts the
    // expedition.
    if (args && args->Get<int>(0) == FUNC_ID) InitExpeditionInstance();
}

void ExpeditionInstanceManager::Update() {
    if (!OpenFuncManager::Instance().IsFuncOpen(FUNC_ID)) return;
    // Also catches a day change during play. RefreshNewInstance moves the end time to the next
    // day, so this does not fire again on the next frame.
    if (Data().refreshLevelEndTimeStamp < TimeTools::GetTimeStamp()) RefreshNewInstance();
}

// Skips the end-time check but still needs the function to be open.
void ExpeditionInstanceManager::RefreshNewInstanceByDebug() {
    if (OpenFuncManager::Instance().IsFuncOpen(FUNC_ID)) RefreshNewInstance();
}

// Replaces the map in any case. On false, Map_ is set but has no root, so users of the map have to
// test Root() and not just the pointer.
bool ExpeditionInstanceManager::BuildMap() {
    Map_ = std::make_shared<ExpeditionMap>(0);
    if (Map_->Root()) return true;
    // The map row already said what is wrong; without rows there is nothing to walk.
    Log::Error("ExpeditionInstanceManager: the expedition map has no rows, so the expedition stays closed",
               LogColor::red);
    return false;
}

// Restores the saved expedition, or starts a new one if its time has run out. Does nothing while
// the function is closed; the unlock message calls it again.
void ExpeditionInstanceManager::InitExpeditionInstance() {
    if (!OpenFuncManager::Instance().IsFuncOpen(FUNC_ID)) return;
    ExpeditionInstanceLocalData& data = Data();
    if (data.refreshLevelEndTimeStamp < TimeTools::GetTimeStamp()) {
        RefreshNewInstance();
        return;
    }
    _CurSelectRoleID = -1;
    if (BuildMap()) {
        // The map is built from config without the drawn kinds, so these are put back from the
        // save. A key whose point is no longer on the map is skipped.
        for (const auto& [key, type] : data.refreshedPointTypeDic) {
            int row = -1, colum = -1;
            ExpeditionMapPoint::SplitKey(key, row, colum);
            ExpeditionMapPoint* point = Map_->GetPoint(row, colum);
            // A saved number outside the kinds would reach the scene as an icon name.
            if (point && type >= ExpeditionMapPointType::Empty && type <= ExpeditionMapPointType::BossBattle)
                point->Type = type;
        }
        Map_->SetMapPointType(ExpeditionMapPointType::PostStation);
        SetMapPointStatus();
    }
    for (auto& [key, level] : data.LevelDataDic)
        if (level) level->bgPath = level->CheckedBgPath();
    // Must come before the bonds are refreshed, since they are computed from RoleToSite.
    LineUpRules::RebuildReverse(data.BattleRoleDic, RoleToSite);
    RefreshFriendBuff();
    OnRefreshInstanceMap();
}

// Starts the day's expedition from scratch: hired roles leave their seats, stamina is full, hires
// are gone and buffs are back at 0. Owned roles keep their seats. Without map rows the rest is
// still reset and the end time still moves on, so the refresh is not repeated every frame.
void ExpeditionInstanceManager::RefreshNewInstance() {
    ExpeditionInstanceLocalData& data = Data();
    const bool hasRows = BuildMap();
    RefreshBattleRoleDic();
    RefreshRolePhysical();
    RefreshPostStation();
    RefreshBuffList();
    if (hasRows) RefreshMapPointType();
    // The path starts with the first point already on it, and must be set before the statuses,
    // which are computed from it.
    data.PathList = {ExpeditionMapPoint::JointKey(0, 0)};
    data.SaveFlag();
    if (hasRows) RefreshMapPointStatus();
    SetCurSelectRoleID(-1);
    // The cached list still holds the hires just removed, and new hires of the same number would
    // make its size look right.
    _UnlockedList.reset();
    data.LevelDataDic.clear();
    data.refreshLevelEndTimeStamp = TimeTools::NextDay0();
    data.SaveFlag();
    OnRefreshInstanceMap();
}

// Hired roles last one expedition, so their seats are emptied while owned roles stay.
void ExpeditionInstanceManager::RefreshBattleRoleDic() {
    ExpeditionInstanceLocalData& data = Data();
    std::vector<int> freed;
    for (auto it = data.BattleRoleDic.begin(); it != data.BattleRoleDic.end();) {
        if (it->second < 0) {
            freed.push_back(it->first);
            it = data.BattleRoleDic.erase(it);
        } else {
            ++it;
        }
    }
    // Sent after the loop, because a handler that changes the seats during it could invalidate the
    // iterator.
    for (int site : freed) {
        MsgArgs args(MsgArgs::Array{site});
        MsgManager::Instance().Broadcast(BattleMsg::ChangeExpeditionInstanceBattleRole, &args);
    }
    LineUpRules::RebuildReverse(data.BattleRoleDic, RoleToSite);
    RefreshFriendBuff();
    data.SaveFlag();
}

void ExpeditionInstanceManager::RefreshRolePhysical() {
    // Clearing the entries fills everyone up, since a missing entry reads as the maximum.
    Data().RolePhysicalDic.clear();
    Data().SaveFlag();
    OnPhysicalDataChanged();
}

void ExpeditionInstanceManager::RefreshPostStation() {
    Data().PostStationRoleDic.clear();
    Data().SaveFlag();
    OnPostStationDataChanged();
}

void ExpeditionInstanceManager::RefreshBuffList() {
    std::vector<ItemIDNum>& buffs = Data().BuffList;
    buffs.clear();
    // Every configured buff gets an entry at level 0, because AddBuffLevel raises only ids that
    // are already listed.
    for (const ExpeditionBuffConfig* row : ExpeditionBuffConfig::ConfigList()) buffs.push_back({row->ID, 0});
    Data().SaveFlag();
    OnBuffDataChanged();
}

void ExpeditionInstanceManager::RefreshMapPointStatus() {
    SetMapPointStatus();
}

// Recomputes all statuses from the path in passes whose order matters, as later ones write over
// earlier ones: everything unreachable, the path completed, the next points open, and what lies
// behind those waiting.
void ExpeditionInstanceManager::SetMapPointStatus() {
    if (!Map_ || !Map_->Root()) return;
    ExpeditionMap& map = *Map_;
    map.SetMapPointStatus(*map.Root(), ExpeditionMapPointStatus::UnReachAble);
    const std::vector<std::string>& path = Data().PathList;
    ExpeditionMapPoint* last = nullptr;
    for (const std::string& key : path) {
        int row = -1, colum = -1;
        ExpeditionMapPoint::SplitKey(key, row, colum);
        last = map.GetPoint(row, colum);
        if (last) last->Status = ExpeditionMapPointStatus::Completed;
    }
    // This is the point of the last key only; if that key is not on the map, no next points are
    // opened.
    if (!last) return;
    // A negative column means there is no child on that side.
    for (int colum : {last->LChildColum(), last->RChildColum()}) {
        ExpeditionMapPoint* child = colum >= 0 ? map.GetPoint(last->ChildRow(), colum) : nullptr;
        if (!child) continue;
        child->Status = ExpeditionMapPointStatus::Will;
        map.SetMapPointStatus(*child, ExpeditionMapPointStatus::Wait);
    }
}

std::string ExpeditionInstanceManager::GetCurProPointKey() {
    const std::vector<std::string>& path = Data().PathList;
    return path.empty() ? std::string() : path.back();
}

// Extends the path by one point, which has to lie one row below the last one: after "1_0" only
// points of row 2 are taken. Any other row, or a key already on the path, is ignored, so reporting
// the same point twice does no harm.
void ExpeditionInstanceManager::CompletePoint(const ExpeditionMapPoint& point) {
    int curRow = -1, curColum = -1;
    ExpeditionMapPoint::SplitKey(GetCurProPointKey(), curRow, curColum);
    const std::string key = point.Key();
    std::vector<std::string>& path = Data().PathList;
    if (point.Row() != curRow + 1 || std::find(path.begin(), path.end(), key) != path.end()) return;
    path.push_back(key);
    // The row is sent counting from 1.
    SDKHelper::Instance().Dot(DotID::CompleteExpeditionInstancePoint, {point.Row() + 1, static_cast<int>(point.Type)});
    // The battle is over, so its stored level is dropped and does not stay in the save.
    DestroyLevel(key);
    Data().SaveFlag();
    SetMapPointStatus();
}

// Returns the point's stored level or generates and saves one, so that reopening a point shows the
// same battle. An empty entry counts as missing and is replaced. A failed generation stores
// nothing, and the next call tries again.
std::shared_ptr<ExpeditionInstanceLevelData> ExpeditionInstanceManager::GetLevelData(const std::string& key) {
    auto& levels = Data().LevelDataDic;
    if (auto found = levels.find(key); found != levels.end() && found->second) return found->second;
    int row = -1, colum = -1;
    ExpeditionMapPoint::SplitKey(key, row, colum);
    std::shared_ptr<ExpeditionInstanceLevelData> level = CreateLevelData(row);
    if (!level) return nullptr;
    level->key = key;
    level->RewardDic();
    levels[key] = level;
    Data().SaveFlag();
    return level;
}

void ExpeditionInstanceManager::DestroyLevel(const std::string& key) {
    // Saves only if something was removed, as many points have no level.
    if (Data().LevelDataDic.erase(key) > 0) Data().SaveFlag();
}

// Returns map rows, not config ids, with the latest battle first. If the points of rows 1 and 2 on
// the path were battles, the result is {2, 1}.
std::vector<int> ExpeditionInstanceManager::GetAllCompletedLevelIds() {
    std::vector<int> rows;
    const ExpeditionInstanceLocalData& data = Data();
    ExpeditionMapConfig** mapRow = ExpeditionMapConfig::ConfigDic().TryGet(0);
    for (auto it = data.PathList.rbegin(); it != data.PathList.rend(); ++it) {
        ExpeditionMapPointType type = ExpeditionMapPointType::Empty;
        // A drawn kind wins over the one fixed in the map row; a point with neither counts as
        // Empty and is left out.
        if (const auto* drawn = data.refreshedPointTypeDic.TryGet(*it))
            type = *drawn;
        else if (const int* fixed = mapRow ? (*mapRow)->ConstantMapPoint.TryGet(*it) : nullptr)
            type = static_cast<ExpeditionMapPointType>(*fixed);
        if (type != ExpeditionMapPointType::NorBattle && type != ExpeditionMapPointType::BossBattle) continue;
        int row = -1, colum = -1;
        ExpeditionMapPoint::SplitKey(*it, row, colum);
        rows.push_back(row);
    }
    return rows;
}

// Gives the position in BuffList, or -1 for an id that is not listed.
int ExpeditionInstanceManager::GetBuffListIdxById(int buffId) {
    const std::vector<ItemIDNum>& buffs = Data().BuffList;
    for (std::size_t i = 0; i < buffs.size(); ++i)
        if (buffs[i].ID == buffId) return static_cast<int>(i);
    return -1;
}

void ExpeditionInstanceManager::AddBuffLevel(int buffId, int num) {
    const int idx = GetBuffListIdxById(buffId);
    // An unknown buff is ignored: nothing is saved and no event is raised.
    if (idx < 0) return;
    ItemIDNum& buff = Data().BuffList[idx];
    buff = {buff.ID, buff.Num + num};
    Data().SaveFlag();
    OnBuffDataChanged();
}

void ExpeditionInstanceManager::SetCurSelectRoleID(int roleId) {
    // Selecting the same role again raises no event.
    if (_CurSelectRoleID == roleId) return;
    _CurSelectRoleID = roleId;
    OnSelectRoleChanged();
}

// Only roles below the maximum have an entry. If the configured maximum changes, full roles follow
// it at once, while stored values stay as they are.
int ExpeditionInstanceManager::GetRolePhysical(int roleId) {
    const auto& stamina = Data().RolePhysicalDic;
    if (auto found = stamina.find(roleId); found != stamina.end()) return found->second;
    return CommonData::Current().ExpeditionRolePhysicalMax;
}

}  // namespace NuvoFramework::Persistent

HD_SINGLETON_INSTANTIATE(NuvoFramework::Persistent::ExpeditionInstanceManager);
