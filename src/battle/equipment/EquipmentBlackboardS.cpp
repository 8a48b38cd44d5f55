/*
 * Two one-shot states that compute a value through their rule and store it on the action under the
 * rule's attribute name; neither overrides Condition, whose base returns true, so the machine
 * moves on in the same frame.
 */
#include "battle/equipment/EquipmentBlackboardS.h"

#include "data/battledata/EquipmentAction.h"

void AddAttributeEquipmentS::Read(const data::JsonValue& json, const std::string& source) {
    EquipmentS::Read(json, source);
    m_rule.Read(json, source);
}

void AddAttributeEquipmentS::OnEnter() {
    if (m_equipmentAction) m_equipmentAction->SetAttribute(m_rule.m_attributeName, m_rule.NewValue(*m_equipmentAction));
}

void SetAttributeEquipmentS::Read(const data::JsonValue& json, const std::string& source) {
    EquipmentS::Read(json, source);
    m_rule.Read(json, source);
}

void SetAttributeEquipmentS::OnEnter() {
    if (m_equipmentAction) m_equipmentAction->SetAttribute(m_rule.m_attributeName, m_rule.NewValue(*m_equipmentAction));
}
