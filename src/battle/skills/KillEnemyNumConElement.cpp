/*
 * Counts kills from the CharacterDie message, which is listened to from start to recovery. The
 * role's own kills always count, those of its camp only if the data allows it.
 */
#include "battle/skills/KillEnemyNumConElement.h"

#include "battle/characters/CharacterContrBase.h"
#include "battle/skills/BattlePassiveSkillControl.h"
#include "framework/BattleMsg.h"

std::shared_ptr<BattleConActionInterface> KillEnemyNumConElement::GetAction() {
    return KillEnemyNumConAction::GetAction(this);
}

void KillEnemyNumConAction::RealizationElement() {
    curNum = 0;
    characterContr = m_PassiveSkillControl->Role();
    MsgManager::Instance().Register(BattleMsg::CharacterDie, Handler());
}

void KillEnemyNumConAction::OnCharacterDie(MsgArgs* msg) {
    CharacterContrBase* role = characterContr.get();
    CharacterContrBase* killer = PassiveConCommon::Arg<engine::Ref<CharacterContrBase>>(msg, 1).get();
    // A death without a killer adds nothing, and once the role is gone even a camp mate's kill is
    // not counted.
    if (!role || !killer) return;
    if (killer == role || (data->IsContentOtherKill && m_PassiveSkillControl &&
                           killer->CampType == m_PassiveSkillControl->CampType))
        ++curNum;
}

void KillEnemyNumConAction::OnRecovery() {
    curNum = 0;
    MsgManager::Instance().UnRegister(BattleMsg::CharacterDie, Handler());
    characterContr = nullptr;
}
