#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/ExpeditionMapPointType.h"
#include "data/BaseFuncManager.h"
#include "data/items/ItemConfigData.h"
#include "data/progression/ExpeditionInstanceLevelData.h"
#include "data/progression/ExpeditionMap.h"
#include "data/progression/InstanceFrameHooks.h"
#include "engine/core/Delegate.h"
#include "engine/core/Routine.h"
#include "framework/MsgManager.h"
#include "framework/OrderedMap.h"

struct ExpeditionInstanceStageConfig;

namespace NuvoFramework::Persistent {

/// The saved state of the expedition: the day's path, drawn point types, generated
/// levels, buff levels and the line-up with its stamina and hired roles.
struct ExpeditionInstanceLocalData : LocalDataRecord<ExpeditionInstanceLocalData> {
    using Self = ExpeditionInstanceLocalData;
    /// s (game clock): the local midnight at which the current expedition ends.
    std::int64_t refreshLevelEndTimeStamp = 0;
    /// Battle site (0 to 5) to role id; a negative id is a role hired at a post station.
    std::map<int, int> BattleRoleDic;
    /// Role id to stamina; a role at full stamina has no entry.
    std::map<int, int> RolePhysicalDic;
    /// Hired role id (negative) to its fixed attack.
    std::map<int, std::int64_t> PostStationRoleDic;
    /// Keys of the walked points in order: the start "0_0" first, the current point last.
    std::vector<std::string> PathList;
    /// One entry per `ExpeditionBuffConfig` row in table order: `ID` the buff, `Num` its level.
    std::vector<ItemIDNum> BuffList;
    /// Point key to the type drawn for it today (only drawn battles and springs).
    NuvoFramework::OrderedMap<std::string, ExpeditionMapPointType> refreshedPointTypeDic;
    /// Point key to the battle generated when the player first entered it.
    std::map<std::string, std::shared_ptr<ExpeditionInstanceLevelData>> LevelDataDic;
    HD_JSON_FIELDS(HD_JSON_FIELD(refreshLevelEndTimeStamp), HD_JSON_FIELD(BattleRoleDic),
                   HD_JSON_FIELD(RolePhysicalDic), HD_JSON_FIELD(PostStationRoleDic), HD_JSON_FIELD(PathList),
                   HD_JSON_FIELD(BuffList), HD_JSON_FIELD(refreshedPointTypeDic), HD_JSON_FIELD(LevelDataDic))
};

/// The expedition instance: one map a day once its feature is open, replaced at the
/// first frame after local midnight; the walk on it, its generated battles, buff levels
/// and line-up. Nothing is built while the feature is closed. Main thread only.
class ExpeditionInstanceManager : public BaseFuncManager<ExpeditionInstanceManager, ExpeditionInstanceLocalData>,
                                  public InstanceFrameHooks<ExpeditionInstanceManager> {
public:
    static constexpr int FUNC_ID = 137;
    /// The feature that opens bond buffs.
    int FriendOpenFuncID = 117;

    void Install() override;
    /// Memory state and every subscriber go; the record stays.
    void Uninstall() override;
    void FirstIniteData() override {}
    void UpVersion() override {}

    /// The record, made empty on first use when none was loaded.
    ExpeditionInstanceLocalData& Data();

    engine::Delegate<void()> OnRefreshInstanceMap;
    engine::Delegate<void()> OnBuffDataChanged;
    engine::Delegate<void()> OnPhysicalDataChanged;
    engine::Delegate<void()> OnPostStationDataChanged;
    engine::Delegate<void()> OnSelectRoleChanged;

    /// Seated role id to site: the reverse of `BattleRoleDic`.
    std::map<int, int> RoleToSite;
    /// Bonds (friend-group id to buff level) with all their roles seated, and with some.
    std::map<int, int> curFriendDic;
    std::map<int, int> waitFriendDic;
    /// A role was hired since the line-up panel was last opened.
    bool HasNewPostStationRole = false;

    /// Open and holding a map with rows.
    bool HasUnlock() const { return Map_ && Map_->Root(); }
    /// Null until the feature is open and loaded.
    ExpeditionMap* Map() const { return Map_.get(); }
    bool IsRed() const { return false; }

    /// Developer panel: a new expedition at once, when the feature is open.
    void RefreshNewInstanceByDebug();
    /// The point the player stands on: the last key of the path ("" before any).
    std::string GetCurProPointKey();
    /// The player moved onto `point`: only a point of the next row not walked yet counts.
    void CompletePoint(const ExpeditionMapPoint& point);
    /// The point's saved level, generated and saved on the first request; null when no
    /// level row exists.
    std::shared_ptr<ExpeditionInstanceLevelData> GetLevelData(const std::string& key);
    void DestroyLevel(const std::string& key);
    /// The rows of the battle points on the path, most recent first.
    std::vector<int> GetAllCompletedLevelIds();
    /// -1 when no entry has that buff.
    int GetBuffListIdxById(int buffId);
    /// Ignored for a buff not in `BuffList`.
    void AddBuffLevel(int buffId, int num);

    // The line-up. An owned role is its role id; a hired role is the negative of the role
    // type it copies, with its own attack, stamina and seat. Sites are house floors from 0.
    int CurSelectRoleID() const { return _CurSelectRoleID; }
    /// A new value fires `OnSelectRoleChanged`.
    void SetCurSelectRoleID(int roleId);
    bool IsOnline(int roleId) const { return RoleToSite.contains(roleId); }
    /// -1 for an empty site.
    int GetRoleIdBySite(int site);
    /// Seats a role: the occupant swaps to the role's former site, or leaves the line-up
    /// when the role came from the list. Broadcasts `ChangeExpeditionInstanceBattleRole`
    /// for the former site, then for `site`. False when the role already sits there.
    bool SetRoleInfoSite(int site, int roleId);

    /// The role's stamina; `CommonData.ExpeditionRolePhysicalMax` when not recorded.
    int GetRolePhysical(int roleId);
    /// Changes one role's stamina within 0 and the maximum; a full role keeps no entry.
    /// Fires `OnPhysicalDataChanged`.
    void AddRolePhysical(int roleId, int num);
    /// Changes every seated role's stamina, in site order.
    void AddRolePhysical(int num);
    /// Seated roles below `ExpeditionDoctorPhysicalRecoveryThreshold`, in site order.
    std::vector<int> DoctorPhysicalNotEnouchRoleList();
    /// Seated roles whose stamina is below the `PhysicalSub` the battle of map row
    /// `levelId` costs; -1 means the row after the current point (the last row at the end).
    std::vector<int> GetBattlePhysicalNotEnouchRoleList(int levelId);

    /// Hires a role (negative id) at `attack`; an id already hired keeps its first attack.
    void AddPostStationRole(int roleId, std::int64_t attack);
    bool hasPostStationRole(int roleId) const { return _localData && _localData->PostStationRoleDic.contains(roleId); }
    /// The attack of a hired role; 0 when it is not hired.
    std::int64_t GetPostStationRoleAttack(int roleId);

    /// A hired role's stored attack, else the owned role's at its level.
    std::int64_t CountAttack(int roleId);
    /// Attack per second of the role's normal attack, weighted by its coefficient.
    int CountPower(int roleId);
    int CountPower(int roleId, std::int64_t attack);
    int BattlePowerAll();
    /// Owned unlocked roles and hired ones: seated first, then higher power, higher
    /// quality, lower role-type sort. Cached; re-sorted by every seat change.
    const std::vector<int>& UnlockedList();

    /// Bond buffs of the line-up (a hired copy stands for its role type), while the bond
    /// feature is open.
    void RefreshFriendBuff();
    const std::map<int, int>& EffectiveFriendBuffDic() const { return curFriendDic; }
    const std::map<int, int>& SubFriendBuffDic() const { return waitFriendDic; }

    /// A new level of map row `levelIndex` (the last level row past the end) generated from
    /// the cleared main stages, key unset. Null (logged) when the table is empty.
    std::shared_ptr<ExpeditionInstanceLevelData> CreateLevelData(int levelIndex);
    /// The scaling row of the last cleared main stage (the first stage's before any clear);
    /// null before the main levels start.
    const ExpeditionInstanceStageConfig* GetExpeditionInstanceStageConfig();

    /// Loads the saved expedition into a map, or makes a new one when it expired.
    void InitExpeditionInstance();
    /// Replaces the expedition by a new one.
    void RefreshNewInstance();

private:
    void RefreshFuncOpen(MsgArgs* args);
    void Update();
    bool BuildMap();
    void RefreshBattleRoleDic();
    void RefreshRolePhysical();
    void RefreshPostStation();
    void RefreshBuffList();
    void RefreshMapPointType();
    void RefreshMapPointStatus();
    void SetMapPointStatus();

    std::shared_ptr<ExpeditionMap> Map_;
    int _CurSelectRoleID = 0;
    std::optional<std::vector<int>> _UnlockedList;
    MsgManager::Handler unlockHandler =
        MsgManager::MsgDelegate::Bind(this, &ExpeditionInstanceManager::RefreshFuncOpen);
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::ExpeditionInstanceLocalData;
using NuvoFramework::Persistent::ExpeditionInstanceManager;

HD_SINGLETON_EXTERN(NuvoFramework::Persistent::ExpeditionInstanceManager);
