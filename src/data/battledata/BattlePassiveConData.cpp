/*
 * Loads a set of passive conditions from JSON, writes it back, and moves a copy to a new level
 * from its master. The "and" list and the "or" list take the same path in each step. Conditions
 * point back to the set that holds them, and through that pointer they hand it their description
 * text.
 */
#include "data/battledata/BattlePassiveConData.h"

#include "data/battledata/BattleDataValue.h"
#include "data/battledata/BattleElementRegistry.h"

namespace {

void LevelList(BattlePassiveConData& owner, const std::vector<BattleConBasePtr>& copy,
               const std::vector<BattleConBasePtr>& master, int level) {
    for (std::size_t i = 0; i < copy.size() && i < master.size(); ++i) {
        // The owner goes in before `SetDataLevel`, because `AddUpDes` called while levelling drops
        // its text when there is no parent and sends it to whichever set the pointer names.
        copy[i]->ParentPassiveSkillData = &owner;
        copy[i]->CurLevel = level;
        copy[i]->SetDataLevel(*master[i]);
    }
}

}  // namespace

void BattleConBaseData::AddUpDes(const std::string& text) const {
    if (ParentPassiveSkillData) ParentPassiveSkillData->AddUpDes(text);
}

std::shared_ptr<BattlePassiveConData> BattlePassiveConData::FromJson(const data::JsonValue& json,
                                                                     const std::string& source) {
    auto d = std::make_shared<BattlePassiveConData>();
    d->source = source;
    BattleDataValue::Read(json, "Des", d->Des, source);
    BattleDataValue::Read(json, "ConfigId", d->ConfigId, source);
    d->ConBaseAndList =
        BattleElementRegistry::ReadListOf<BattleConBaseData>(BattleElementRegistry::Member(json, "ConBaseAndList"), source);
    d->ConBaseOrList =
        BattleElementRegistry::ReadListOf<BattleConBaseData>(BattleElementRegistry::Member(json, "ConBaseOrList"), source);
    // The back pointer does not keep the set alive for a condition that is held longer.
    for (auto* list : {&d->ConBaseAndList, &d->ConBaseOrList})
        for (auto& c : *list) c->ParentPassiveSkillData = d.get();
    return d;
}

data::JsonValue BattlePassiveConData::ToJson() const {
    return {{"Des", Des},
            {"ConfigId", ConfigId},
            {"ConBaseAndList", BattleElementRegistry::WriteListOf(ConBaseAndList)},
            {"ConBaseOrList", BattleElementRegistry::WriteListOf(ConBaseOrList)},
            {"_level", _level},
            {"UpDesList", UpDesList},
            {"FromID", FromID}};
}

void BattlePassiveConData::SetCurLevel(int level) {
    _level = level;
    for (auto& c : ConBaseAndList) c->CurLevel = level;
    for (auto& c : ConBaseOrList) c->CurLevel = level;
}

void BattlePassiveConData::SetDataLevel(const BattlePassiveConData& database, int aLevel) {
    // Emptied before the conditions are levelled, so that text they add on the way is kept and
    // text of the earlier level is not.
    UpDesList.clear();
    // Reaches conditions beyond the master's length too: with 3 here and 2 in the master,
    // `LevelList` stops after 2.
    SetCurLevel(aLevel);
    LevelList(*this, ConBaseAndList, database.ConBaseAndList, aLevel);
    LevelList(*this, ConBaseOrList, database.ConBaseOrList, aLevel);
}
