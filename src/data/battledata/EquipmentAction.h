#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/json/JsonCodec.h"
#include "engine/core/Delegate.h"

class PlayerContr;
class BattleSkillControl;
class EquipmentEntry;

/// One equipment skill from "Config/EquipmentData/<id>.bin". The cache keeps the file's
/// object; each role runs an instance of its own (`NewInstance`), so two roles with the
/// same action never share running state. Its entries (the state machines) are kept as
/// the file gives them; the battle's equipment runtime builds them on an instance's
/// first start. Main thread only.
class EquipmentAction : public std::enable_shared_from_this<EquipmentAction> {
public:
    enum EquipmentActionType { CONSTANT = 1, CHARGING = 2, CRITICALHIT = 3, ACCUMULATEPOWER = 4, CALLSOLDIER = 5 };

    static std::shared_ptr<EquipmentAction> FromJson(const data::JsonValue& json, const std::string& source);
    /// A stopped instance with this object's file members and nothing of its run.
    std::shared_ptr<EquipmentAction> NewInstance() const;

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

    /// The file the action came from, for designer errors.
    std::string source;
    /// Built from `m_equipmentEntrys` by the runtime, once per instance.
    std::vector<std::shared_ptr<EquipmentEntry>> m_entryList;
    bool m_isEntryListBuilt = false;
    /// The runtime's hooks on the role while started: its frame and its two max-skill events.
    engine::HandlerKey m_updateKey, m_skillBeginKey, m_skillEndKey;
    /// The role's object id, so that an end after the role is gone touches nothing of it.
    engine::InstanceId m_playerInstanceId = 0;

    bool IsStart() const { return m_isStart; }
    /// 0 when the name is not listed or has no value yet.
    float GetAttribute(const std::string& name) const;
    /// Nothing when the name is not listed or has no value slot.
    void SetAttribute(const std::string& name, float value);
};
