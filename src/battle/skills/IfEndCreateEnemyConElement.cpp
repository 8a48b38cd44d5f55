/*
 * Listens for the batch message from start to recovery and sets isOk when its first argument
 * equals the enemy manager's target number.
 */
#include "battle/skills/IfEndCreateEnemyConElement.h"

#include "battle/sides/BattleEnemyManager.h"
#include "framework/BattleMsg.h"

std::shared_ptr<BattleConActionInterface> IfEndCreateEnemyConElement::GetAction() {
    return IfEndCreateEnemyConAction::GetAction(this);
}

void IfEndCreateEnemyConAction::RealizationElement() {
    isOk = false;
    MsgManager::Instance().Register(BattleMsg::CreateEnemyBicth, Handler());
}

void IfEndCreateEnemyConAction::OnCreateBatch(MsgArgs* msg) {
    // Later messages do not clear the flag: with a target of 5, a 4 changes nothing and a 5 sets
    // it.
    if (PassiveConCommon::Arg<int>(msg, 0) == BattleEnemyManager::Instance().TargertNum()) isOk = true;
}

void IfEndCreateEnemyConAction::OnRecovery() {
    isOk = false;
    MsgManager::Instance().UnRegister(BattleMsg::CreateEnemyBicth, Handler());
}
