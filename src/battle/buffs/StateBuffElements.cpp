/*
 * Applies and reverts state, camp and battle-wide changes made by buffs. The host actions record
 * in Apply what Undo needs, while the battle-wide ones call a manager and end their step at once.
 */
#include "battle/buffs/StateBuffElements.h"

#include "battle/sides/BattleHouseManager.h"
#include "battle/characters/HouseContr.h"
#include "battle/SGameManager.h"
#include "battle/modes/miner/MinerBattleEnemyMgr.h"

using namespace BuffElementValues;

void AddStateBuffAction::Apply(CharacterContrBase& h) {
    const auto s = State(data->State, *data);
    // A number that gives no state adds nothing and drops the host, so no unmatched RemoveState
    // follows from it.
    if (!s) {
        host = nullptr;
        return;
    }
    state = *s;
    h.AddState(state, mBuffActionContr);
}

void ChangeAtrrTPBuffAction::Apply(CharacterContrBase& h) {
    // A number that names no single camp would leave the host in no camp's list.
    const auto camp = Camp(data->AttrType, *data);
    if (!camp) {
        host = nullptr;
        return;
    }
    // Read before the change, since Undo moves the host back to this camp.
    oldAttr = h.CampType;
    h.ChangeCamp(*camp);
}

void SetHouseInvincibleBuffAction::RealizationElement() {
    if (HouseContr* house = BattleHouseManager::Instance().Contr()) house->m_isInvincible = data->IsInvincible;
    RealizationElementEnd();
}

void SuccessCoinPreBuffAction::RealizationElement() {
    SGameManager::Instance().AddSuccessCoinPre(data->Pre);
    RealizationElementEnd();
}

void MinerExpUpBuffAction::RealizationElement() {
    MinerBattleEnemyMgr::Instance().AddSoldierExpPre(data->Pre);
    RealizationElementEnd();
}

void MinerExpUpBuffAction::OnRecovery() { MinerBattleEnemyMgr::Instance().AddSoldierExpPre(-data->Pre); }
