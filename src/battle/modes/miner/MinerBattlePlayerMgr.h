#pragma once
#include <map>

#include "battle/sides/ABBattlePlayerMgr.h"
#include "framework/Singleton.h"

/// The mining line-up: the main rules, then the bonds the line-up completes are recorded
/// as the battle's buffs.
class MinerBattlePlayerMgr : public ABBattlePlayerMgr, public NuvoFramework::Singleton::Singleton<MinerBattlePlayerMgr> {
public:
    /// Bond (`FriendConfig` id) to its level, for this line-up.
    std::map<int, int> friendBuffDic;

    /// Records every completed bond's buff: a bond for named roles (kind 2) once per role
    /// of its `Friends`, any other bond once for its kind.
    void IniteFriendBuff();
    /// The first seated role with config id `aID`; null when none is.
    PlayerContr* GetPlayerContr(int aID);
    /// Records a buff of target kind `aFrom` (`BuffObjType`) for this battle: in the mining
    /// house's table, in the roles' (`ofID` -1) or one role's table, or the soldiers'.
    void SendBuff(int aBuffID, int aLevel, int aFrom, int ofID);

protected:
    void AfterSeating() override { IniteFriendBuff(); }
};
