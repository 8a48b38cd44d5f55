/*
 * Works the house's storeys through one map from storey number to fitments, and ends the battle
 * when the storeys run out. DelFloorNum counts down and reports the death to the battle house
 * manager, while HouseDie ends the battle first and then tells the mode.
 */
#include "battle/ABBattleHouseMgr.h"

#include "battle/BattleHouseManager.h"
#include "battle/BattleLevelData.h"
#include "battle/SGameManager.h"
#include "engine/core/SceneObject.h"

int ABBattleHouseMgr::GetMaxShowFloor() {
    int top = 0;
    // Hidden fitments don't count: with storeys 1 and 2 shown and all of 3 hidden, the result is
    // 2.
    for (const auto& [floor, fitments] : m_FloorAllFitment)
        for (const auto& f : fitments)
            if (f && f->gameObject()->activeSelf() && floor > top) top = floor;
    return top;
}

engine::Transform* ABBattleHouseMgr::GetFloorTrans(int aFloor) {
    auto it = m_FloorAllFitment.find(aFloor);
    if (it == m_FloorAllFitment.end()) return nullptr;
    // A reference can be null once its object is gone, so the first live one is taken.
    for (const auto& f : it->second)
        if (f) return f.get();
    return nullptr;
}

void ABBattleHouseMgr::SetFloorParent(engine::Transform* parent, int aFloor) {
    auto it = m_FloorAllFitment.find(aFloor);
    if (it == m_FloorAllFitment.end()) return;
    for (const auto& f : it->second)
        if (f) f->SetParent(parent);
}

void ABBattleHouseMgr::SetFloorActive(int aFloor, bool isActive) {
    auto it = m_FloorAllFitment.find(aFloor);
    if (it == m_FloorAllFitment.end()) return;
    for (const auto& f : it->second)
        if (f) f->gameObject()->SetActive(isActive);
}

void ABBattleHouseMgr::DelFloorNum() {
    --MaxFloor;
    if (MaxFloor <= 0) BattleHouseManager::Instance().HouseDie(Contr.get());
}

void ABBattleHouseMgr::HouseDie(HouseContr*) {
    SGameManager& game = SGameManager::Instance();
    game.EndBattle(false);
    // A mode may leave onFail out, and calling an empty std::function would throw.
    if (const auto data = game.battleLevelData; data && data->onFail) data->onFail(*data);
}

void ABBattleHouseMgr::Uninstall() {
    Contr = nullptr;
    m_FloorAllFitment.clear();
    PlayerPosList.clear();
    HouseBridsBuffDic.clear();
    MaxFloor = orgMaxFloor = 0;
}
