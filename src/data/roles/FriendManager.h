#pragma once
#include <map>
#include <vector>

#include "data/BaseFuncManager.h"
#include "data/roles/RoleInfo.h"
#include "framework/MsgManager.h"

struct FriendLevelConfig;

namespace NuvoFramework::Persistent {

/// The bonds the player has been shown as new, in order, each once.
struct FriendLocalData : LocalDataRecord<FriendLocalData> {
    using Self = FriendLocalData;
    std::vector<int> ActiveFriendList;
    HD_JSON_FIELDS(HD_JSON_FIELD(ActiveFriendList))
};

/// Role bonds: a bond is effective when all its roles stand on battle sites, waiting
/// when only some do. Nothing counts until the bonds' feature opens. Main thread only.
class FriendManager : public BaseFuncManager<FriendManager, FriendLocalData> {
public:
    static constexpr int OpenFuncID = 117;

    void Install() override;
    void Uninstall() override;
    void FirstIniteData() override {}
    void UpVersion() override {}
    void Inite() { RefreshFriendBuff(); }

    /// Recomputes the bonds of the main formation; nothing while the feature is closed.
    void RefreshFriendBuff();
    /// The bonds effective for another line-up (role id to record); `bonds` is left
    /// untouched while the feature is closed.
    void GetFriendBuffByBattle(const std::map<int, RoleInfo>& lineUp, std::map<int, int>& bonds);
    /// Null (logged) when the table has no such row.
    const FriendLevelConfig* GetBuildFriendLevelCFG(int bondId, int level);
    const std::map<int, int>& EffectiveFriendBuffDic() const { return curFriendDic; }
    const std::map<int, int>& SubFriendBuffDic() const { return waitFriendDic; }
    bool IsNewFriend(int bondId);
    /// True the first time for a bond.
    bool ActiveNewFriend(int bondId);
    /// The buff level of a bond at level one; 0 when the table has no such row.
    int LevelOneBuff(int bondId);

private:
    void OnUnlockBuild(MsgArgs* args);
    FriendLocalData& Data();

    std::map<int, int> curFriendDic;
    std::map<int, int> waitFriendDic;
    MsgManager::Handler unlockHandler = MsgManager::MsgDelegate::Bind(this, &FriendManager::OnUnlockBuild);
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::FriendLocalData;
using NuvoFramework::Persistent::FriendManager;

HD_SINGLETON_EXTERN(NuvoFramework::Persistent::FriendManager);
