#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "battle/BuffLevelTable.h"
#include "battle/characters/CharAttr.h"
#include "battle/sides/IBattlePlayerMsg.h"
#include "battle/characters/PlayerContr.h"
#include "data/roles/RoleInfo.h"
#include "engine/core/Transform.h"
#include "framework/MsgManager.h"

/// A battle mode's player side for one battle: it seats the line-up on the house's seats
/// with attributes fixed at seating, keeps the roles hidden until the scene is ready,
/// then shows and buffs them and starts a pending equipment guide; it makes and lists
/// the soldiers the roles summon and releases everything at the end. The modes differ
/// only in the hooks below. `Install` expects the emptied lists `Uninstall` leaves.
class ABBattlePlayerMgr : public IBattlePlayerMsg {
public:
    static constexpr int SeatCount = 6;
    static constexpr const char* SoldierNamePrefix = "PlayerSoldier";

    ABBattlePlayerMgr() {
        PlayerList.reserve(SeatCount);
        PlayerIDList.reserve(SeatCount);
    }

    /// The seated roles in ascending seat order.
    std::vector<engine::Ref<PlayerContr>> PlayerList;
    /// Seat to the role's battle copy, from the description; kept until the next install.
    std::map<int, NuvoFramework::Persistent::RoleInfo> BattleToRole;
    std::vector<engine::Ref<CharacterActionControl>> PlayerSoldierList;
    /// Buff id to level: for every summoned soldier, every role, and by role id.
    BuffLevelTable CallSoldierBirdsBuffDic;
    BuffLevelTable PlayerBridsBuffDic;
    std::map<int, BuffLevelTable> PlayerOfIDBridsBuffDic;
    /// Beside `PlayerList`: each seated role's record (a hired role's under its positive id).
    std::vector<NuvoFramework::Persistent::RoleInfo> PlayerIDList;
    /// The parent of the roles and soldiers: the scene's "@Player".
    engine::Ref<engine::Transform> m_playerRoot;

    /// Seats the description's line-up, seats 0 to 5, and waits for `SceneReadyEnd`.
    void Install() override;
    /// Seats one role on seat `posIndex` of the house; a seat that does not exist leaves
    /// the role out.
    void PushPlayer(const NuvoFramework::Persistent::RoleInfo& role, int posIndex);
    /// Listed once.
    void AddSoldier(CharacterActionControl* soldierContr) override;
    /// A soldier of the player's camp, of kind `PlayerCall`, from soldier row `aID`, named
    /// "PlayerSoldier<instance id>" and given `CallSoldierBirdsBuffDic`; null when its
    /// rows or template are missing.
    CharacterActionControl* CreatePlayerSoldier(int aID, engine::Vector3 aPos, std::int64_t aAttack, std::int64_t aHP,
                                                int aLevel, int aStar) override;
    /// Appends the roles, then the soldiers, then the house, each when asked for; the
    /// list is not emptied first and characters that are gone are left out.
    void GetAllPlayerContr(std::vector<engine::Ref<CharacterContrBase>>& aList, bool isAddPlayer, bool isAddSoldier,
                           bool isAddHouse) override;
    /// Off the list and released; its record stays in `PlayerIDList`.
    void RemovePlayer(PlayerContr* playerContr) override;
    void RemoveSoldier(CharacterActionControl* soldierContr) override;
    /// Releases every soldier and role and forgets the side's tables.
    void Uninstall() override;

protected:
    /// Whether the common buff 106 is held while the roles are seated.
    virtual bool HoldsSeatingBuff() const { return false; }
    /// After the seating loop, before the buff 106 is dropped.
    virtual void AfterSeating() {}
    /// Shows every role, puts the buff tables on it and starts the first pending
    /// equipment guide in seat order.
    virtual void OnSceneReadyEnd(MsgArgs* args);
    /// The seated attack of `role` (id `id`, sign included) whose positive copy is `copy`.
    virtual std::int64_t SeatedAttack(int id, const NuvoFramework::Persistent::RoleInfo& role,
                                      const NuvoFramework::Persistent::RoleInfo& copy);
    /// A role was seated from `role`, the description's own record.
    virtual void OnPushed(const NuvoFramework::Persistent::RoleInfo&) {}

    /// Count, evolution and equipment, then the rune and `DOUBLE_ATK` shares.
    static std::int64_t FormulaAttack(const NuvoFramework::Persistent::RoleInfo& copy);

private:
    void OnSceneReadyMsg(MsgArgs* args) { OnSceneReadyEnd(args); }
    void OnEndGame(MsgArgs*) {}
    MsgManager::Handler SceneReadyHandler();
    MsgManager::Handler EndGameHandler();

    bool listening_ = false;
};
