#include "data/battledata/EquipmentAction.h"

std::shared_ptr<EquipmentAction> EquipmentAction::FromJson(const data::JsonValue& json, const std::string& source) {
    (void)source;
    auto d = std::make_shared<EquipmentAction>();
    d->m_id = json.value("m_id", d->m_id);
    d->m_type = json.value("m_type", d->m_type);
    d->m_desc = json.value("m_desc", d->m_desc);
    d->m_equipmentEntrys = json.value("m_equipmentEntrys", d->m_equipmentEntrys);
    d->m_curAttributeNames = json.value("m_curAttributeNames", d->m_curAttributeNames);
    d->m_curConfig = json.value("m_curConfig", d->m_curConfig);
    return d;
}
