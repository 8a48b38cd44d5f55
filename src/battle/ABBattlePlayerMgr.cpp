/*
 * Keeps the player side's roles and summoned soldiers in two lists of references. An entry can
 * turn null when its object goes, so the loops test each one before use. CreatePlayerSoldier
 * spawns a soldier and lists it through AddSoldier, and Uninstall takes the whole side down.
 */
#include "battle/ABBattlePlayerMgr.h"

#include "battle/BattleHouseManager.h"
#include "battle/CharacterActionControl.h"
#include "battle/CharacterRefs.h"
#include "battle/SGameManager.h"
#include "engine/core/SceneObject.h"

void ABBattlePlayerMgr::AddSoldier(CharacterActionControl* soldierContr) {
    CharacterRefs::AddOnce(PlayerSoldierList, soldierContr);
}

CharacterActionControl* ABBattlePlayerMgr::CreatePlayerSoldier(int aID, engine::Vector3 aPos, std::int64_t aAttack,
                                                               std::int64_t aHP, int aLevel, int aStar) {
    CharacterActionControl* soldier = CharacterActionControl::Spawn(aID, SGameManager::Instance().SceneRoot(), aPos, aAttack, aHP,
                                                                    CharacterTP::PlayerCall, CampTP::Player, aLevel, aStar);
    // A failed spawn returns before the list is touched, so no null gets listed.
    if (!soldier) return nullptr;
    AddSoldier(soldier);
    return soldier;
}

void ABBattlePlayerMgr::GetAllPlayerContr(std::vector<engine::Ref<CharacterContrBase>>& aList, bool isAddPlayer,
                                          bool isAddSoldier, bool isAddHouse) {
    if (isAddPlayer)
        for (const auto& p : PlayerList)
            if (p) aList.emplace_back(p.get());
    if (isAddSoldier)
        for (const auto& s : PlayerSoldierList)
            if (s) aList.emplace_back(s.get());
    if (isAddHouse)
        if (HouseContr* house = BattleHouseManager::Instance().Contr()) aList.emplace_back(house);
}

void ABBattlePlayerMgr::RemovePlayer(PlayerContr* playerContr) {
    if (!playerContr) return;
    // The list entry goes first, while the pointer still leads to a live object; after DestroyNow
    // it must not be used.
    CharacterRefs::Remove(PlayerList, playerContr);
    engine::DestroyNow(playerContr->gameObject());
}

void ABBattlePlayerMgr::RemoveSoldier(CharacterActionControl* soldierContr) {
    // This takes the soldier off the list and leaves its object alone, unlike RemovePlayer.
    CharacterRefs::Remove(PlayerSoldierList, soldierContr);
}

void ABBattlePlayerMgr::Uninstall() {
    // The loop runs over a copy, so a change to PlayerSoldierList while DestroyDic runs, such as a
    // RemoveSoldier call, cannot invalidate its iterators.
    const auto soldiers = PlayerSoldierList;
    for (const auto& s : soldiers)
        if (s) s->DestroyDic();
    for (const auto& p : PlayerList)
        if (p) engine::Destroy(p->gameObject());
    PlayerSoldierList.clear();
    PlayerList.clear();
    BattleToRole.clear();
    CallSoldierBirdsBuffDic.clear();
    PlayerBridsBuffDic.clear();
    PlayerOfIDBridsBuffDic.clear();
}
