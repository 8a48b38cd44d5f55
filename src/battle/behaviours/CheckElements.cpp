#include "battle/behaviours/CheckElements.h"

#include "battle/sides/BattleEnemyManager.h"
#include "battle/sides/BattleHouseManager.h"
#include "battle/characters/HouseContr.h"
#include "config/CharacterActionConfig.h"

namespace {

bool InBand(double ratio, float min, float max) { return min <= ratio && ratio <= max; }

}  // namespace

void CheckHPProgressCharacterAction::RealizationElement() {
    BehaviourEventAction::RealizationElement();
    Check();
}
void CheckHPProgressCharacterAction::OnEvent(int, const EventArgs&) { Check(); }
void CheckHPProgressCharacterAction::Check() {
    CharacterActionControl* c = Character();
    if (!c || !data || c->MaxHp() <= 0) return;
    const double ratio = static_cast<double>(c->HP()) / static_cast<double>(c->MaxHp());
    if (InBand(ratio, data->HPProgressMin, data->HPProgressMax)) StopAction(true);
}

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
    if (!c || !data || !house) return;
    const float d = c->transform()->position().x - house->transform()->position().x;
    const bool reached = c->Speed() > 0 ? d <= data->Dis : d >= data->Dis;
    if (!reached) return;
    RemoveFrame(Frame(frame, &CheckToHouseDisCharacterAction::OnFrame));
    StopAction(true);
}

void IsExistEnemyIDCharacterAction::Act(CharacterActionControl& c) {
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
    const bool present = c->buffManager && c->buffManager->GetBuff(data->BuffID) != nullptr;
    if (present == data->IsHaveNext) RealizationElementEnd();
}

void IsHaveStateCharacterAction::RealizationElement() {
    CharacterActionControl* c = Character();
    if (!c) return;
    const auto it = c->StateDic.find(static_cast<CharacterState>(data->State));
    const bool present = it != c->StateDic.end() && it->second >= data->Num;
    if (present == data->IsHaveNext) RealizationElementEnd();
}
