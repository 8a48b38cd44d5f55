/*
 * Routes player-side calls from mode-neutral code to the player manager of the battle mode being
 * played. Install picks that manager by the current battle type, and the accessors hand out
 * pointers into its lists and buff tables, not copies. Uninstall leaves the pointer set, so later
 * calls still reach the last mode's manager.
 */
#include "battle/sides/BattlePlayerManager.h"

#include "battle/SGameManager.h"
#include "battle/modes/BattleModeSet.h"

void BattlePlayerManager::Install() {
    // The battle type must be set before this runs, since it picks the mode's entry.
    CurBattlePlayerMgr = BattleModeSet::Of(SGameManager::Instance().CurBattleType).player;
    CurBattlePlayerMgr->Install();
}

void BattlePlayerManager::Uninstall() {
    if (CurBattlePlayerMgr) CurBattlePlayerMgr->Uninstall();
}

PlayerContr* BattlePlayerManager::GetPlayerContr(int aID) {
    if (!CurBattlePlayerMgr) return nullptr;
    // References to roles that are gone test false and are skipped. If two roles share an id, the
    // earlier one in the list wins.
    for (const auto& p : CurBattlePlayerMgr->PlayerList)
        if (p && p->ID == aID) return p.get();
    return nullptr;
}

std::map<int, NuvoFramework::Persistent::RoleInfo>* BattlePlayerManager::BattleToRole() {
    // Points at the mode's own map, so an edit by the caller is seen by the mode at once.
    return CurBattlePlayerMgr ? &CurBattlePlayerMgr->BattleToRole : nullptr;
}
std::vector<engine::Ref<PlayerContr>>* BattlePlayerManager::PlayerList() {
    return CurBattlePlayerMgr ? &CurBattlePlayerMgr->PlayerList : nullptr;
}
std::vector<engine::Ref<CharacterActionControl>>* BattlePlayerManager::PlayerSoldierList() {
    return CurBattlePlayerMgr ? &CurBattlePlayerMgr->PlayerSoldierList : nullptr;
}
BuffLevelTable* BattlePlayerManager::CallSoldierBirdsBuffDic() {
    return CurBattlePlayerMgr ? &CurBattlePlayerMgr->CallSoldierBirdsBuffDic : nullptr;
}
BuffLevelTable* BattlePlayerManager::PlayerBridsBuffDic() {
    return CurBattlePlayerMgr ? &CurBattlePlayerMgr->PlayerBridsBuffDic : nullptr;
}
std::map<int, BuffLevelTable>* BattlePlayerManager::PlayerOfIDBridsBuffDic() {
    return CurBattlePlayerMgr ? &CurBattlePlayerMgr->PlayerOfIDBridsBuffDic : nullptr;
}

void BattlePlayerManager::RemovePlayer(PlayerContr* playerContr) {
    if (CurBattlePlayerMgr) CurBattlePlayerMgr->RemovePlayer(playerContr);
}
CharacterActionControl* BattlePlayerManager::CreatePlayerSoldier(int aID, engine::Vector3 aPos, std::int64_t aAttack,
                                                                 std::int64_t aHP, int aLevel, int aStar) {
    // Callers must be ready for null, which is the answer while no mode is installed.
    return CurBattlePlayerMgr ? CurBattlePlayerMgr->CreatePlayerSoldier(aID, aPos, aAttack, aHP, aLevel, aStar)
                              : nullptr;
}
void BattlePlayerManager::AddSoldier(CharacterActionControl* soldierContr) {
    if (CurBattlePlayerMgr) CurBattlePlayerMgr->AddSoldier(soldierContr);
}
void BattlePlayerManager::RemoveSoldier(CharacterActionControl* soldierContr) {
    if (CurBattlePlayerMgr) CurBattlePlayerMgr->RemoveSoldier(soldierContr);
}
void BattlePlayerManager::GetAllPlayerContr(std::vector<engine::Ref<CharacterContrBase>>& aList, bool isAddPlayer,
                                            bool isAddSoldier, bool isAddHouse) {
    // With no mode installed, aList keeps whatever it held; it is not emptied here.
    if (CurBattlePlayerMgr) CurBattlePlayerMgr->GetAllPlayerContr(aList, isAddPlayer, isAddSoldier, isAddHouse);
}

HD_SINGLETON_INSTANTIATE(BattlePlayerManager);
