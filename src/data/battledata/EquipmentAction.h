#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/JsonCodec.h"

/// One equipment skill from "Config/EquipmentData/<id>.bin". The cached object itself is
/// what a role starts. Its entries (the state machines) are kept as the file gives them
/// until the equipment-skill runtime reads them.
class EquipmentAction {
public:
    static std::shared_ptr<EquipmentAction> FromJson(const data::JsonValue& json, const std::string& source);

    int m_id = 0;
    int m_type = 0;  // `EquipmentActionType`
    std::string m_desc;
    data::JsonValue m_equipmentEntrys = data::JsonValue::array();
    std::vector<std::string> m_curAttributeNames;
    std::map<std::string, std::string> m_curConfig;
    /// Started and not ended.
    bool m_isStart = false;
};
