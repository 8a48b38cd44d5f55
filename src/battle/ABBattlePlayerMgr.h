#pragma once
#include <map>
#include <vector>

#include "battle/IBattlePlayerMsg.h"
#include "battle/PlayerContr.h"
#include "data/RoleInfo.h"

/// A battle mode's player side: the roles on the house, the soldiers they summon and the
/// buffs each gets. The operations here are what every mode shares.
class ABBattlePlayerMgr : public IBattlePlayerMsg {
public:
    ABBattlePlayerMgr() { PlayerList.reserve(6); }

    std::vector<engine::Ref<PlayerContr>> PlayerList;
    /// Site to the role's battle copy, from the battle's description.
    std::map<int, NuvoFramework::Persistent::RoleInfo> BattleToRole;
    std::vector<engine::Ref<CharacterActionControl>> PlayerSoldierList;
    /// Buff id to level: for every summoned soldier, every role, and by role id.
    std::map<int, int> CallSoldierBirdsBuffDic;
    std::map<int, int> PlayerBridsBuffDic;
    std::map<int, std::map<int, int>> PlayerOfIDBridsBuffDic;

    /// Listed once.
    void AddSoldier(CharacterActionControl* soldierContr) override;
    /// A soldier of the player's camp, of kind `PlayerCall`, from soldier row `aID`; null
    /// when its rows or template are missing.
    CharacterActionControl* CreatePlayerSoldier(int aID, engine::Vector3 aPos, std::int64_t aAttack, std::int64_t aHP,
                                                int aLevel, int aStar) override;
    /// Appends the roles, then the soldiers, then the house, each when asked for; entries
    /// that are gone are left out.
    void GetAllPlayerContr(std::vector<engine::Ref<CharacterContrBase>>& aList, bool isAddPlayer, bool isAddSoldier,
                           bool isAddHouse) override;
    void Install() override {}
    /// Off the list and destroyed at once.
    void RemovePlayer(PlayerContr* playerContr) override;
    void RemoveSoldier(CharacterActionControl* soldierContr) override;
    /// Removes every soldier and role from the battle at once and forgets the side's tables.
    void Uninstall() override;
};
