#pragma once
#include <string>

#include "battle/equipment/EquipmentS.h"
#include "battle/equipment/EquipmentValueRules.h"

/// Counts a blackboard value up or down on entry, within its bounds; leaves at once.
class AddAttributeEquipmentS : public EquipmentS {
public:
    void Read(const data::JsonValue& json, const std::string& source) override;
    void OnEnter() override;

    EquipmentAddRule m_rule;
};

/// Sets a blackboard value on entry, within its bounds; leaves at once.
class SetAttributeEquipmentS : public EquipmentS {
public:
    void Read(const data::JsonValue& json, const std::string& source) override;
    void OnEnter() override;

    EquipmentSetRule m_rule;
};
