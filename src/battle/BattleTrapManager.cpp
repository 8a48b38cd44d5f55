/*
 * Keeps the list of placed traps and puts buffs on them when the scene-ready message arrives.
 * Install starts the wait, traps and buff tables are filled in before the message, and Uninstall
 * undoes it all.
 */
#include "battle/BattleTrapManager.h"

#include "battle/CharacterRefs.h"
#include "battle/SGameManager.h"
#include "engine/core/SceneObject.h"
#include "framework/BattleMsg.h"

// Built anew for registering and unregistering; both must bind the same object and method so that
// the message manager can match them.
MsgManager::Handler BattleTrapManager::SceneReadyHandler() {
    return MsgManager::MsgDelegate::Bind(this, &BattleTrapManager::OnSceneReadyEnd);
}

void BattleTrapManager::Install() {
    TrapList.clear();
    engine::Transform* scene = SGameManager::Instance().SceneRoot();
    m_TrapRoot = scene ? scene->Find("@Trap") : nullptr;
    if (!listening_) MsgManager::Instance().Register(BattleMsg::SceneReadyEnd, SceneReadyHandler());
    listening_ = true;
}

void BattleTrapManager::Uninstall() {
    TrapBridsBuffDic.clear();
    TrapOfIDBridsBuffDic.clear();
    if (listening_) MsgManager::Instance().UnRegister(BattleMsg::SceneReadyEnd, SceneReadyHandler());
    listening_ = false;
    for (const auto& trap : TrapList)
        if (trap) engine::Destroy(trap->gameObject());
    TrapList.clear();
    m_TrapRoot = nullptr;
}

void BattleTrapManager::AddTrap(CharacterContrBase* trap) { CharacterRefs::AddOnce(TrapList, trap); }

void BattleTrapManager::OnSceneReadyEnd(MsgArgs*) {
    for (const auto& trap : TrapList) {
        if (!trap) continue;
        for (const auto& [buffId, level] : TrapBridsBuffDic) trap->AddBuff(buffId, level, nullptr, -1);
        // The shared table goes first, then the trap's own, so a buff id in both is added twice.
        if (auto own = TrapOfIDBridsBuffDic.find(trap->ID); own != TrapOfIDBridsBuffDic.end())
            for (const auto& [buffId, level] : own->second) trap->AddBuff(buffId, level, nullptr, -1);
    }
}
