#pragma once
#include <string>

#include "battle/equipment/EquipmentS.h"

/// The recharge timer: runs only while the current and maximum blackboard values
/// differ, restarts whenever they meet, and publishes its progress for the skill button.
/// Leaves in the first frame after more than `m_seconds` have run. Main thread only.
class UpdateNSeconsEquipmentS : public EquipmentS {
public:
    void Read(const data::JsonValue& json, const std::string& source) override;
    bool Condition() override { return m_curSeconds > m_seconds; }
    void OnEnter() override;
    void OnUpdate() override;

    float m_seconds = 0;
    std::string m_curValueAttributeName;
    std::string m_maxValueAttributeName;
    float m_curSeconds = 0;
};

/// Leaves after more than f x `m_seconds` of battle time, f the blackboard value of
/// `m_attributeName` (1 without a name), read at every test.
class UpdateNSeconsOtherEquipmentS : public EquipmentS {
public:
    void Read(const data::JsonValue& json, const std::string& source) override;
    bool Condition() override;
    void OnEnter() override { m_curSeconds = 0; }
    void OnUpdate() override;

    float m_seconds = 0;
    std::string m_attributeName;
    float m_curSeconds = 0;
};
