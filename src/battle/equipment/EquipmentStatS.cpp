/*
 * Applies a value computed by the rule to the role, the house or the listed soldiers. Each row of
 * Kinds pairs a state name with a target and an operation, and RegistAll gives the state table a
 * factory per row. ApplyNow does the work for all kinds: it computes the value, finds the target
 * and calls the row's operation with the action's id. It is called from OnEnter for a single
 * application or from OnUpdate for a repeated one, with m_isUpdate choosing between them.
 */
#include "battle/equipment/EquipmentStatS.h"

#include <algorithm>

#include "battle/sides/BattleHouseManager.h"
#include "battle/sides/BattlePlayerManager.h"
#include "battle/characters/CharacterActionControl.h"
#include "battle/characters/HouseContr.h"
#include "battle/characters/PlayerContr.h"
#include "battle/equipment/EquipmentStateTable.h"
#include "data/battledata/BattleDataValue.h"
#include "data/battledata/EquipmentAction.h"

namespace {

using T = EquipmentStatS::Target;

void AddLifeTime(CharacterContrBase& c, int, float v) {
    auto* soldier = dynamic_cast<CharacterActionControl*>(&c);
    // An unlimited soldier stays unlimited: adding to -1 would give it a deadline.
    if (soldier && soldier->LifeTime >= 0) soldier->LifeTime += v;
}

void SetLifeTime(CharacterContrBase& c, int, float v) {
    // Unlike the adding operation, this overwrites the -1 of an unlimited soldier too.
    if (auto* soldier = dynamic_cast<CharacterActionControl*>(&c)) soldier->LifeTime = v;
}

}  // namespace

const std::vector<EquipmentStatS::Kind>& EquipmentStatS::Kinds() {
    using C = CharacterContrBase;
    // Apply is a plain function pointer, so the lambdas in this table cannot capture anything;
    // what they need has to come in as arguments.
    static const std::vector<Kind> kinds = {
        {"AddPlayerAttackEquipmentS", T::Role, [](C& c, int id, float v) { c.AddAttackRotaByEquipAction(id, v); }, false},
        {"AddPlayerAttackSpeedEquipmentS", T::Role, [](C& c, int id, float v) { c.AddNorSkillCDPreByEquipAction(id, v); }, false},
        {"AddPlayerCriticalHitEquipmentS", T::Role, [](C& c, int id, float v) { c.AddCriticaHitRotaByEquipAction(id, v); }, false},
        {"AddPlayerCriticalTimesEquipmentS", T::Role, [](C& c, int id, float v) { c.AddCriticaHitRotaByEquipAction(id, v); }, false},
        {"AddPlayerCriticalPossibilityEquipmentS", T::Role,
         [](C& c, int id, float v) { c.AddCriticaHitProbabilityRotaByEquipAction(id, v); }, false},
        {"AddHouseRebountValueRatioEquipmentS", T::House, [](C& c, int id, float v) { c.AddRebountRotaByEquipAction(id, v); }, false},
        {"AddPlayerSoldierAttackEquipmentS", T::Soldiers, [](C& c, int id, float v) { c.AddAttackRotaByEquipAction(id, v); }, false},
        {"AddPlayerSoldierLifeTimeEquipmentS", T::Soldiers, AddLifeTime, false},
        {"AddPlayerSoldierRebountValueRatioEquipmentS", T::Soldiers, [](C& c, int, float v) { c.AddRebountValueRatioPer(v); }, false},
        {"SetPlayerAttackEquipmentS", T::Role, [](C& c, int id, float v) { c.SetAttackRotaByEquipAction(id, v); }, true},
        {"SetPlayerAttackSpeedEquipmentS", T::Role, [](C& c, int id, float v) { c.SetNorSkillCDPreByEquipAction(id, v); }, true},
        {"SetPlayerCriticalHitEquipmentS", T::Role, [](C& c, int id, float v) { c.SetCriticaHitRotaByEquipAction(id, v); }, true},
        {"SetPlayerCriticalPossibilityEquipmentS", T::Role,
         [](C& c, int id, float v) { c.SetCriticaHitProbabilityRotaByEquipAction(id, v); }, true},
        {"SetHouseRebountValueRatioEquipmentS", T::House, [](C& c, int id, float v) { c.SetRebountRotaByEquipAction(id, v); }, true},
        {"SetPlayerSoldierAttackEquipmentS", T::Soldiers, [](C& c, int id, float v) { c.SetAttackRotaByEquipAction(id, v); }, true},
        {"SetPlayerSoldierLifeTimeEquipmentS", T::Soldiers, SetLifeTime, true},
    };
    return kinds;
}

void EquipmentStatS::RegistAll() {
    // Must be a reference into the static table: the factories keep it and use it whenever a state
    // is made later.
    for (const Kind& kind : Kinds())
        EquipmentStateTable::Regist(kind.name, [&kind] { return std::make_shared<EquipmentStatS>(kind); });
}

void EquipmentStatS::Read(const data::JsonValue& json, const std::string& source) {
    EquipmentS::Read(json, source);
    m_rule.Read(json, source);
    if (kind_.target == Target::Soldiers) BattleDataValue::Read(json, "soldierIds", soldierIds, source);
    // Only set kinds may repeat, because setting the same value every frame does not build up
    // while adding would. An add kind keeps the default false, so it applies once per entry and
    // leaves in that frame.
    if (kind_.isSet) BattleDataValue::Read(json, "m_isUpdate", m_isUpdate, source);
}

void EquipmentStatS::OnEnter() {
    if (!m_isUpdate) ApplyNow();
}

void EquipmentStatS::OnUpdate() {
    // With m_isUpdate, Condition is false and the machine calls OnUpdate right after OnEnter, so
    // the first application still falls in the frame of entry.
    if (m_isUpdate) ApplyNow();
}

void EquipmentStatS::ApplyNow() {
    if (!m_equipmentAction) return;
    const EquipmentAction& action = *m_equipmentAction;
    // Computed once per call, so every soldier in the loop below gets the same value.
    const float v = m_rule.Value(action);
    switch (kind_.target) {
        case Target::Role:
            // A missing role or house is passed over without an error, and the state moves on as
            // if it had applied.
            if (action.m_playerContr) kind_.apply(*action.m_playerContr, action.m_id, v);
            break;
        case Target::House:
            if (HouseContr* house = BattleHouseManager::Instance().Contr()) kind_.apply(*house, action.m_id, v);
            break;
        case Target::Soldiers:
            if (auto* list = BattlePlayerManager::Instance().PlayerSoldierList()) {
                // Copied: an operation may change the list.
                const auto soldiers = *list;
                for (const auto& ref : soldiers) {
                    CharacterActionControl* soldier = ref.get();
                    // An empty soldierIds selects no soldier, not all of them.
                    if (soldier && std::find(soldierIds.begin(), soldierIds.end(), soldier->ID) != soldierIds.end())
                        kind_.apply(*soldier, action.m_id, v);
                }
            }
            break;
    }
}
