#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/JsonCodec.h"

class PlayerContr;
class BattleSkillControl;

/// One equipment skill from "Config/EquipmentData/<id>.bin". The cached object itself is
/// what a role starts. Its entries (the state machines) are kept as the file gives them
/// until the equipment-skill runtime reads them.
class EquipmentAction {
public:
    enum EquipmentActionType { CONSTANT = 1, CHARGING = 2, CRITICALHIT = 3, ACCUMULATEPOWER = 4, CALLSOLDIER = 5 };

    static std::shared_ptr<EquipmentAction> FromJson(const data::JsonValue& json, const std::string& source);

    int m_id = 0;
    int m_type = 0;  // `EquipmentActionType`
    std::string m_desc;
    data::JsonValue m_equipmentEntrys = data::JsonValue::array();
    std::vector<std::string> m_curAttributeNames;
    std::map<std::string, std::string> m_curConfig;
    /// Started and not ended.
    bool m_isStart = false;
    /// The role while started; the role's running max skill between its will-cast and
    /// will-remove events. Set by the battle's equipment runtime.
    PlayerContr* m_playerContr = nullptr;
    BattleSkillControl* m_skillControl = nullptr;
    /// The blackboard: value i belongs to name i.
    std::vector<float> m_curAttributeValues;
    /// Entry i runs only when unlocked for the role at start.
    std::vector<bool> m_isEntryUnlock;

    bool IsStart() const { return m_isStart; }
    /// 0 when the name is not listed or has no value yet.
    float GetAttribute(const std::string& name) const;
    /// Nothing when the name is not listed or has no value slot.
    void SetAttribute(const std::string& name, float value);
};
