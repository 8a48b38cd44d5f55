/*
 * Compares the house's current HP with a limit raised by level, either as a plain amount or as a
 * share of the maximum.
 */
#include "battle/skills/IfHouseHPLessConElement.h"

#include "battle/sides/BattleHouseManager.h"
#include "battle/characters/HouseContr.h"

void IfHouseHPLessConElement::SetDataLevel(const BattleElementData& master) {
    const auto& m = static_cast<const IfHouseHPLessConElement&>(master);
    if (Up > 0) HPMinPre = m.HPMinPre + static_cast<double>(Up * static_cast<float>(CurLevel));
    // A share is shown as a percentage, so 0.3 becomes 30; a plain amount is shown unchanged.
    if (isUp) AddUpDes(PassiveConCommon::OneDecimal(isUsePre ? HPMinPre * 100 : HPMinPre));
}

std::shared_ptr<BattleConActionInterface> IfHouseHPLessConElement::GetAction() {
    return IfHouseHPLessConAction::GetAction(this);
}

bool IfHouseHPLessConAction::IsCanLauncher() {
    const HouseContr* house = BattleHouseManager::Instance().Contr();
    if (!data || !house) return false;
    if (!data->isUsePre) return data->HPMinPre > static_cast<double>(house->HP());
    // A house without a maximum has no share to compare.
    if (house->MaxHp() <= 0) return false;
    // Both values become double before the division, so 30 of 120 HP gives 0.25 and is below a
    // limit of 0.3. A share equal to the limit does not hold.
    return data->HPMinPre > static_cast<double>(house->HP()) / static_cast<double>(house->MaxHp());
}
