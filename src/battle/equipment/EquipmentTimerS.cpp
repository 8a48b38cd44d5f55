/*
 * Advances two timer states by the frame's delta time. The recharge timer gets its current and
 * maximum values from the action's blackboard and writes its limit and progress back there, so it
 * stands still without an action. The other timer needs the action only to scale its limit.
 */
#include "battle/equipment/EquipmentTimerS.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/equipment/EquipmentActionRun.h"
#include "data/battledata/BattleDataMembers.h"
#include "data/battledata/BattleDataValue.h"
#include "data/battledata/EquipmentAction.h"
#include "engine/core/Time.h"

namespace {
// The tolerance grows with the values: 3 and 3.000001 differ by about 0.000001, below the allowed
// 0.000003. The tiny second term lets 0 equal 0, which a strict comparison with 0 would deny.
bool Approximately(float a, float b) {
    return std::fabs(a - b) <
           std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::min() * 8);
}
}  // namespace

void UpdateNSeconsEquipmentS::Read(const data::JsonValue& json, const std::string& source) {
    EquipmentS::Read(json, source);
    ReadBattleMembers(json, source, "m_seconds", m_seconds, "m_curValueAttributeName", m_curValueAttributeName,
                                    "m_maxValueAttributeName", m_maxValueAttributeName);
}

void UpdateNSeconsEquipmentS::OnEnter() {
    m_curSeconds = 0;
    if (!m_equipmentAction) return;
    m_equipmentAction->SetAttribute(EquipmentActionRun::CurTimeName, 0);
    m_equipmentAction->SetAttribute(EquipmentActionRun::ConfigTimeName, m_seconds);
}

void UpdateNSeconsEquipmentS::OnUpdate() {
    if (!m_equipmentAction) return;
    const float c = m_equipmentAction->GetAttribute(m_curValueAttributeName);
    const float m = m_equipmentAction->GetAttribute(m_maxValueAttributeName);
    if (Approximately(c, m)) m_curSeconds = 0;
    else m_curSeconds += engine::Time::deltaTime();
    m_equipmentAction->SetAttribute(EquipmentActionRun::CurTimeName, m_curSeconds);
}

void UpdateNSeconsOtherEquipmentS::Read(const data::JsonValue& json, const std::string& source) {
    EquipmentS::Read(json, source);
    BattleDataValue::Read(json, "m_seconds", m_seconds, source);
    BattleDataValue::Read(json, "m_attributeName", m_attributeName, source);
}

bool UpdateNSeconsOtherEquipmentS::Condition() {
    // With 5 seconds, a factor of 2 gives a limit of 10; a factor of 0 is passed once any time has
    // run.
    const float f = m_attributeName.empty() || !m_equipmentAction ? 1.0f : m_equipmentAction->GetAttribute(m_attributeName);
    return m_curSeconds > f * m_seconds;
}

void UpdateNSeconsOtherEquipmentS::OnUpdate() { m_curSeconds += engine::Time::deltaTime(); }
