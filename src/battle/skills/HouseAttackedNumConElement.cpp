/*
 * Counts the hits the house takes into curNum: the start hooks a handler onto the house's Hurted
 * event, and the recovery takes it off again.
 */
#include "battle/skills/HouseAttackedNumConElement.h"

#include "battle/sides/BattleHouseManager.h"
#include "battle/characters/HouseContr.h"
#include "battle/skills/BattlePassiveSkillControl.h"

std::shared_ptr<BattleConActionInterface> HouseAttackedNumConElement::GetAction() {
    return HouseAttackedNumConAction::GetAction(this);
}

void HouseAttackedNumConAction::RealizationElement() {
    curNum = 0;
    characterContr = m_PassiveSkillControl->Role();
    house = BattleHouseManager::Instance().Contr();
    if (CharacterContrBase* h = house.get()) h->AddListening(CharacterEventTP::Hurted, Handler());
}

void HouseAttackedNumConAction::OnHurted(int, const CharacterContrBase::EventArgs&) { ++curNum; }

void HouseAttackedNumConAction::OnRecovery() {
    curNum = 0;
    // Must come before house is cleared, as that reference is the record of where the handler was
    // hooked.
    if (CharacterContrBase* h = house.get()) h->RemoveListening(CharacterEventTP::Hurted, Handler());
    house = nullptr;
    characterContr = nullptr;
}
