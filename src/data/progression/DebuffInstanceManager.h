#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "data/BaseFuncManager.h"
#include "data/progression/DebuffInstanceLevelData.h"
#include "data/progression/InstanceFrameHooks.h"
#include "data/progression/InstanceSeats.h"
#include "engine/core/Delegate.h"
#include "engine/core/Routine.h"
#include "framework/MsgManager.h"

struct DebuffInstanceLevelConfig;

namespace NuvoFramework::Persistent {

struct RoleInfo;

/// The saved state of the debuff instance.
struct DebuffInstanceLocalData : LocalDataRecord<DebuffInstanceLocalData> {
    using Self = DebuffInstanceLocalData;
    /// Today's generated levels, one per instance level row, in table order.
    std::vector<DebuffInstanceLevelData> levelDatas;
    /// s: the local midnight after which the levels are generated anew.
    std::int64_t refreshLevelEndTimeStamp = 0;
    /// Battle site (0 to 5) to role id.
    std::map<int, int> BattleRoleDic;
    HD_JSON_FIELDS(HD_JSON_FIELD(levelDatas), HD_JSON_FIELD(refreshLevelEndTimeStamp), HD_JSON_FIELD(BattleRoleDic))
};

/// The debuff instance: a fresh chain of levels every local midnight, generated from the
/// cleared main stages, each with a few debuffs and won in order; this mode's line-up
/// with its bonds. Nothing is generated until its feature opens and the main levels have
/// begun. Main thread only.
class DebuffInstanceManager : public BaseFuncManager<DebuffInstanceManager, DebuffInstanceLocalData>,
                              public InstanceRecordSeats<DebuffInstanceManager>,
                              public InstanceFrameHooks<DebuffInstanceManager> {
public:
    static constexpr int FUNC_ID = 134;
    static constexpr int FriendOpenFuncID = 117;

    void Install() override;
    /// Memory state goes, the record stays.
    void Uninstall() override;
    void FirstIniteData() override {}
    void UpVersion() override {}

    DebuffInstanceLocalData& Data();

    /// Bonds (friend-group id to buff level) with some of their roles seated.
    std::map<int, int> waitFriendDic;
    /// The role picked on the line-up screen; -1 for none.
    int CurSelectRoleID = -1;
    engine::Delegate<void()> OnLevelDataChanged;

    /// Instance level rows (`IsInstanceLevel` above 0).
    int InstanceCount();
    /// Today's full set of levels is there.
    bool HasUnlock();
    bool IsRed() const { return false; }
    /// Today's level with that id; null when there is none. Valid until the levels are
    /// generated anew or the record is replaced.
    DebuffInstanceLevelData* GetLevelData(int levelId);
    /// The first of today's levels not yet won; null when all are.
    DebuffInstanceLevelData* GetFirstUnCompleteLevel();
    /// Books a win of today's level `levelId`. False, booking nothing, for a level not in
    /// today's list, one already won, or one whose predecessor is not won: the caller pays
    /// the reward only on true, so a level is paid once.
    bool FinishLevel(int levelId);
    /// A new level of that row, not stored.
    std::shared_ptr<DebuffInstanceLevelData> CreateLevel(const DebuffInstanceLevelConfig& config);
    /// Developer action: today's levels are generated anew.
    void RefreshLevelsByDebug();

    /// Null when the site is empty or the role is not owned.
    RoleInfo* GetRoleInfoBySite(int site);
    std::int64_t BattlePowerAll();
    const std::map<int, int>& SubFriendBuffDic() const { return waitFriendDic; }

private:
    void InitDebuffInstance();
    void RefreshFuncOpen(MsgArgs* args);
    void Update();
    void RefreshLevels();
    void SiteChanged(int site) override;
    std::map<int, int>* PartialFriends() override { return &waitFriendDic; }
    /// Saved backgrounds are template paths: one that no cleared stage offers is drawn anew.
    void CheckBackgrounds();

    int _InstanceCount = -1;
    MsgManager::Handler unlockHandler = MsgManager::MsgDelegate::Bind(this, &DebuffInstanceManager::RefreshFuncOpen);
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::DebuffInstanceLocalData;
using NuvoFramework::Persistent::DebuffInstanceManager;

HD_SINGLETON_EXTERN(NuvoFramework::Persistent::DebuffInstanceManager);
