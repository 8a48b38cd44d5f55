/*
 * Lowers the time threshold with the level and compares it with the battle's LifeTime whenever the
 * condition is polled.
 */
#include "battle/skills/IfBattleStartTimeConElement.h"

#include "battle/SGameManager.h"

void IfBattleStartTimeConElement::SetDataLevel(const BattleElementData& master) {
    const auto& m = static_cast<const IfBattleStartTimeConElement&>(master);
    // Starts from the master's Time, so repeated calls do not add up: 30 with Up 2 at level 5
    // gives 20.
    if (Up > 0) Time = m.Time - Up * static_cast<float>(CurLevel);
    if (isUp) AddUpDes(PassiveConCommon::OneDecimal(Time));
}

std::shared_ptr<BattleConActionInterface> IfBattleStartTimeConElement::GetAction() {
    return IfBattleStartTimeConAction::GetAction(this);
}

bool IfBattleStartTimeConAction::IsCanLauncher() { return data && SGameManager::Instance().LifeTime() >= data->Time; }
