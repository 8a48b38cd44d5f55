#include "data/battledata/EquipmentAction.h"

#include "data/battledata/BattleDataValue.h"

std::shared_ptr<EquipmentAction> EquipmentAction::FromJson(const data::JsonValue& json, const std::string& source) {
    (void)source;
    auto d = std::make_shared<EquipmentAction>();
    BattleDataValue::Read(json, "m_id", d->m_id, source);
    BattleDataValue::Read(json, "m_type", d->m_type, source);
    BattleDataValue::Read(json, "m_desc", d->m_desc, source);
    BattleDataValue::Read(json, "m_equipmentEntrys", d->m_equipmentEntrys, source);
    BattleDataValue::Read(json, "m_curAttributeNames", d->m_curAttributeNames, source);
    BattleDataValue::Read(json, "m_curConfig", d->m_curConfig, source);
    return d;
}
