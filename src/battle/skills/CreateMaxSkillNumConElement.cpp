#include "battle/skills/CreateMaxSkillNumConElement.h"

#include "battle/skills/BattlePassiveSkillControl.h"

std::shared_ptr<BattleConActionInterface> CreateMaxSkillNumConElement::GetAction() {
    return CreateMaxSkillNumConAction::GetAction(this);
}

void CreateMaxSkillNumConAction::RealizationElement() {
    curNum = 0;
    characterContr = m_PassiveSkillControl->Role();
    if (CharacterContrBase* role = characterContr.get()) role->AddListening(CharacterEventTP::MaxSkill, Handler());
}

void CreateMaxSkillNumConAction::OnMaxSkill(int, const CharacterContrBase::EventArgs&) { ++curNum; }

void CreateMaxSkillNumConAction::OnRecovery() {
    curNum = 0;
    if (CharacterContrBase* role = characterContr.get()) role->RemoveListening(CharacterEventTP::MaxSkill, Handler());
    characterContr = nullptr;
}
