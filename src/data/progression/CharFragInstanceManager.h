#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "data/BaseFuncManager.h"
#include "data/progression/CharFragInstanceLevel.h"
#include "data/progression/InstanceFrameHooks.h"
#include "data/progression/InstanceSeats.h"
#include "engine/core/Delegate.h"
#include "engine/core/Routine.h"
#include "framework/MsgManager.h"

namespace NuvoFramework::Persistent {

/// The saved state of the character-fragment instance.
struct CharFragInstanceLocalData : LocalDataRecord<CharFragInstanceLocalData> {
    using Self = CharFragInstanceLocalData;
    /// s: the local midnight after which the day's counts reset.
    std::int64_t RefreshEndTimeStamp = 0;
    /// Normal challenges used today, monthly-card extras included.
    int CurChallengeCount = 0;
    /// Challenges paid by an advert today.
    int CurChallengeCountByAd = 0;
    /// Levels cleared at least once; the key is what counts.
    std::map<int, bool> IsLevelCmpDic;
    /// Battle site (0 to 5) to role id.
    std::map<int, int> BattleRoleDic;
    HD_JSON_FIELDS(HD_JSON_FIELD(RefreshEndTimeStamp), HD_JSON_FIELD(CurChallengeCount),
                   HD_JSON_FIELD(CurChallengeCountByAd), HD_JSON_FIELD(IsLevelCmpDic), HD_JSON_FIELD(BattleRoleDic))
};

/// The character-fragment instance: its levels, the day's challenges (normal, monthly
/// card, advert), the daily reset at local midnight, this mode's line-up with its bonds,
/// and the booking of a won fight or sweep. Nothing is open until its feature opens.
/// Main thread only.
class CharFragInstanceManager : public BaseFuncManager<CharFragInstanceManager, CharFragInstanceLocalData>,
                                public InstanceRecordSeats<CharFragInstanceManager>,
                                public InstanceFrameHooks<CharFragInstanceManager> {
public:
    static constexpr int FuncID = 147;

    void Install() override;
    /// Memory state goes, the record stays.
    void Uninstall() override;
    void FirstIniteData() override {}
    void UpVersion() override {}

    CharFragInstanceLocalData& Data();

    /// One view per table row once the feature is open; empty before.
    std::vector<CharFragInstanceLevel> LevelList;
    /// Bonds (friend-group id to buff level) with some of their roles seated.
    std::map<int, int> waitFriendDic;
    engine::Delegate<void()> OnLevelDataChanged;
    engine::Delegate<void()> OnSelectRoleChanged;

    bool HasUnlock() const { return !LevelList.empty(); }
    bool IsRed() { return HasUnlock() && LeftChallengeCount() > 0; }
    /// The first unlocked level not cleared; else the last unlocked; 0 when none is.
    int GetCurLevelIdx() const;
    /// Null when the list has no such level.
    CharFragInstanceLevel* GetLevelById(int levelId);

    int ChallengeCountByMouthlyCard() const;
    bool CanSweep() const;
    int ChallengeCount() const;
    bool CanChallenge();
    bool CanChallengeByAd();
    int LeftChallengeCount();
    /// The caller marks the record.
    void AddCurChallengeCount(bool isAd, int count);
    /// Books a won fight or a sweep of a level of `LevelList`; the caller pays the reward.
    void FinishLevel(int levelId, bool isAd);

    int CurSelectRoleID() const { return curSelectRoleID; }
    /// A new value fires `OnSelectRoleChanged`.
    void SetCurSelectRoleID(int roleId);
    const std::map<int, int>& SubFriendBuffDic() const { return waitFriendDic; }

    /// Developer reset: empty line-up, no level cleared, the day's counts reset.
    void RefreshLevelsByDebug();

private:
    void InitCharFragInstance();
    void RefreshFuncOpen(MsgArgs* args);
    void Update();
    void RefreshLevels();
    void SiteChanged(int site) override;
    std::map<int, int>* PartialFriends() override { return &waitFriendDic; }

    int curSelectRoleID = -1;
    bool listeningUnlock = false;
    MsgManager::Handler unlockHandler = MsgManager::MsgDelegate::Bind(this, &CharFragInstanceManager::RefreshFuncOpen);
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::CharFragInstanceLocalData;
using NuvoFramework::Persistent::CharFragInstanceManager;

HD_SINGLETON_EXTERN(NuvoFramework::Persistent::CharFragInstanceManager);
