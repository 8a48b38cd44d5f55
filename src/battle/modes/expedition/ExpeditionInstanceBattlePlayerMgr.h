#pragma once
#include "battle/sides/ABBattlePlayerMgr.h"
#include "framework/Singleton.h"

/// The expedition's line-up. A role hired at a post station has the negative id of the
/// role it copies and fights with exactly its stored attack (0 once no longer hired);
/// its controller gets the signed id, its record in `PlayerIDList` the positive one.
class ExpeditionInstanceBattlePlayerMgr : public ABBattlePlayerMgr, public NuvoFramework::Singleton::Singleton<ExpeditionInstanceBattlePlayerMgr> {
public:
    /// The description's own records beside `PlayerList`, ids with their sign.
    std::vector<NuvoFramework::Persistent::RoleInfo> PlayerRealIDList;

    void Uninstall() override;

protected:
    std::int64_t SeatedAttack(int id, const NuvoFramework::Persistent::RoleInfo& role,
                              const NuvoFramework::Persistent::RoleInfo& copy) override;
    void OnPushed(const NuvoFramework::Persistent::RoleInfo& role) override { PlayerRealIDList.push_back(role); }
};
