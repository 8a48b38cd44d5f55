/*
 * Tests a character's HP, position, buffs and states, or the enemies on the field, and lets the
 * element's chain go on when the answer fits. The HP check and the house distance check can wait:
 * one tests at its start and again on each event it hears, the other on its frames, until the test
 * holds. The other checks decide once, when they run, and the enemy search reports its answer as a
 * message. Both HP checks share one inclusive band, which `CheckHpBand` has to repair beforehand.
 */
#include "battle/behaviours/CheckElements.h"

#include <string>

#include "battle/sides/BattleEnemyManager.h"
#include "battle/sides/BattleHouseManager.h"
#include "battle/characters/HouseContr.h"
#include "config/CharacterActionConfig.h"
#include "data/battledata/BattleDataValue.h"

namespace {

bool InBand(double ratio, float min, float max) { return min <= ratio && ratio <= max; }

}  // namespace

// The ratios tested are above 0 while the character lives: a band at or below 0, or one
// whose bounds cross, never holds and the element would wait for good.
void CheckHpBand(const ElementPlace& place, const std::string& element, float& min, float& max) {
    // A band of 0/0 fails the first test and 2/1 the second. A band above 1, such as 1.5/2, is
    // kept, because a raised maximum HP can exceed its base.
    if (max > 0 && min <= max) return;
    // Reported before the bounds are overwritten, so the line shows the numbers as written.
    BattleDataValue::ReportChainFault(place, element, "HPProgressMin/HPProgressMax",
                                      std::to_string(min) + "/" + std::to_string(max),
                                      "的范围不可能满足, 改为默认值 0.5/1");
    min = 0.5f;
    max = 1;
}

void CheckHPProgressCharacterAction::RealizationElement() {
    // The base start has to come first: `Check` may stop the element at once, and a start after
    // that would set a finished element going again.
    BehaviourEventAction::RealizationElement();
    Check();
}
void CheckHPProgressCharacterAction::OnEvent(int, const EventArgs&) { Check(); }
void CheckHPProgressCharacterAction::Check() {
    CharacterActionControl* c = Character();
    // Without a positive maximum there is no ratio to divide by; the element stays as it is and
    // the next event tests again.
    if (!c || !data || c->MaxHp() <= 0) return;
    const double ratio = static_cast<double>(c->HP()) / static_cast<double>(c->MaxHp());
    if (InBand(ratio, data->HPProgressMin, data->HPProgressMax)) StopAction(true);
}

// Measures how far bonuses moved the maximum, not how wounded the character is: a base of 100
// raised to 150 gives 1.5. A miss passes nothing on, and nothing here repeats the test.
void CheckOrMaxHPRataCharacterAction::RealizationElement() {
    CharacterActionControl* c = Character();
    if (!c || c->BaseAttr.MaxHP <= 0) return;
    const double ratio = static_cast<double>(c->MaxHp()) / static_cast<double>(c->BaseAttr.MaxHP);
    if (InBand(ratio, data->HPProgressMin, data->HPProgressMax)) StopAction(true);
}

void CheckToHouseDisCharacterAction::RealizationElement() {
    AddFrame(Frame(frame, &CheckToHouseDisCharacterAction::OnFrame));
}
void CheckToHouseDisCharacterAction::Withdraw() { RemoveFrame(Frame(frame, &CheckToHouseDisCharacterAction::OnFrame)); }
void CheckToHouseDisCharacterAction::OnFrame() {
    CharacterActionControl* c = Character();
    HouseContr* house = BattleHouseManager::Instance().Contr();
    // While the character or the house is missing, the handler stays on and the next frame tries
    // again.
    if (!c || !data || !house) return;
    const float d = c->transform()->position().x - house->transform()->position().x;
    // The distance is signed, so a forward walker already past the house has a negative `d` and
    // passes. With `Dis` 5, walking forward waits at 5.2 and passes at 4.9; standing or walking
    // back does the reverse.
    const bool reached = c->Speed() > 0 ? d <= data->Dis : d >= data->Dis;
    if (!reached) return;
    RemoveFrame(Frame(frame, &CheckToHouseDisCharacterAction::OnFrame));
    StopAction(true);
}

void IsExistEnemyIDCharacterAction::Act(CharacterActionControl& c) {
    // No enemy list, dead enemies and enemies without a config all count as not found.
    bool exists = false;
    if (const auto* enemies = BattleEnemyManager::Instance().EnemyList())
        for (const auto& enemy : *enemies)
            if (enemy && !enemy->isDead() && enemy->characterConfig && enemy->characterConfig->ID == data->SoldierID) {
                exists = true;
                break;
            }
    const int msg = exists ? data->ExistMsg : data->NoExistMsg;
    if (msg >= 0) c.BroadcastListening(msg);
}

void IsHaveBuffCharacterAction::RealizationElement() {
    CharacterActionControl* c = Character();
    if (!c) return;
    // A character without a buff manager counts as not having the buff, so it passes when
    // `IsHaveNext` is false.
    const bool present = c->buffManager && c->buffManager->GetBuff(data->BuffID) != nullptr;
    if (present == data->IsHaveNext) RealizationElementEnd();
}

void IsHaveStateCharacterAction::RealizationElement() {
    CharacterActionControl* c = Character();
    if (!c) return;
    const auto it = c->StateDic.find(static_cast<CharacterState>(data->State));
    // A state with no entry is absent even when `Num` is 0 or less. With `Num` 2, one holder is
    // still absent and two are present.
    const bool present = it != c->StateDic.end() && it->second >= data->Num;
    if (present == data->IsHaveNext) RealizationElementEnd();
}
