/*
 * Counts special skills started by the other camp. The handler is registered from start to
 * recovery and drops a message at the first test it fails; what passes adds one to curNum.
 */
#include "battle/skills/IfEnemyCreateMaxSkillConElement.h"

#include "battle/characters/CharacterContrBase.h"
#include "battle/skills/BattlePassiveSkillControl.h"
#include "battle/skills/BattleSkillControl.h"
#include "framework/BattleMsg.h"

std::shared_ptr<BattleConActionInterface> IfEnemyCreateMaxSkillConElement::GetAction() {
    return IfEnemyCreateMaxSkillConAction::GetAction(this);
}

void IfEnemyCreateMaxSkillConAction::RealizationElement() {
    curNum = 0;
    characterContr = m_PassiveSkillControl->Role();
    MsgManager::Instance().Register(BattleMsg::CreateOtherSkill, Handler());
}

void IfEnemyCreateMaxSkillConAction::OnOtherSkill(MsgArgs* msg) {
    if (!characterContr || !m_PassiveSkillControl || !m_PassiveSkillControl->Role()) return;
    BattleSkillControl* cast = PassiveConCommon::Arg<engine::Ref<BattleSkillControl>>(msg, 0).get();
    // A skill already destroyed when the message is handled does not count.
    if (!cast || cast->isDestroy) return;
    CharacterContrBase* caster = cast->FromCharacter.get();
    if (!caster || cast->CampType == m_PassiveSkillControl->CampType) return;
    // No bit of the caster's kind may lie outside TP: with TP 6, kind 2 passes, while kind 3 fails
    // because of its bit 1.
    if ((static_cast<int>(caster->CharacterType) & ~data->TP) != 0) return;
    ++curNum;
}

void IfEnemyCreateMaxSkillConAction::OnRecovery() {
    curNum = 0;
    MsgManager::Instance().UnRegister(BattleMsg::CreateOtherSkill, Handler());
    characterContr = nullptr;
}
