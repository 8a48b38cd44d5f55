/*
 * Computes numbers from a fixed m_ratio, blackboard values of an action and limits. The rules read
 * their settings from JSON and work out a value on request without changing the action, so storing
 * the result is up to the caller. The add and set rules share limits that may themselves name
 * blackboard values. The meaning of m_calcuWay differs from rule to rule.
 */
#include "battle/equipment/EquipmentValueRules.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "data/battledata/BattleDataMembers.h"
#include "data/battledata/BattleDataValue.h"
#include "data/battledata/EquipmentAction.h"

void EquipmentStatRule::Read(const data::JsonValue& json, const std::string& source) {
    ReadBattleMembers(json, source, "m_ratio", m_ratio, "m_min", m_min, "m_max", m_max,
                                    "m_attributeName", m_attributeName,
                                    "m_attributeOtherName", m_attributeOtherName, "m_calcuWay", m_calcuWay);
}

// m_ratio stands unless names and way fit: way 4 needs both names, ways 2 and 3 only the first.
// With m_ratio 0.5 and an attribute of 4, way 3 gives 2 and way 2 gives 4.
float EquipmentStatRule::Value(const EquipmentAction& action) const {
    float v = m_ratio;
    if (!m_attributeName.empty()) {
        const float a = action.GetAttribute(m_attributeName);
        if (m_attributeOtherName.empty()) {
            if (m_calcuWay == 3) v = m_ratio * a;
            else if (m_calcuWay == 2) v = a;
        } else if (m_calcuWay == 4) {
            v = a * action.GetAttribute(m_attributeOtherName);
        }
    }
    return std::min(m_max, std::max(m_min, v));
}

void EquipmentBlackboardBounds::Read(const data::JsonValue& json, const std::string& source) {
    BattleDataValue::Read(json, "m_min", m_min, source);
    BattleDataValue::Read(json, "m_max", m_max, source);
}

// Empty text means no limit on that side. The whole text must parse to count as a number: "5" is
// 5, but "5x" is looked up as an attribute.
float EquipmentBlackboardBounds::Bound(const EquipmentAction& action, const std::string& text, bool isMax) {
    if (text.empty()) return isMax ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
    float number = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, number);
    if (ec == std::errc() && ptr == end) return number;
    return action.GetAttribute(text);
}

// The maximum is applied last and wins if the limits cross: 4 with minimum 8 and maximum 6 gives
// 6.
float EquipmentBlackboardBounds::Clamp(const EquipmentAction& action, float v) const {
    return std::min(Bound(action, m_max, true), std::max(Bound(action, m_min, false), v));
}

void EquipmentAddRule::Read(const data::JsonValue& json, const std::string& source) {
    EquipmentBlackboardBounds::Read(json, source);
    ReadBattleMembers(json, source, "m_ratio", m_ratio, "m_attributeName", m_attributeName,
                                    "m_attributeNameOther", m_attributeNameOther, "m_calcuWay", m_calcuWay);
}

// Way 3 is a sum here: with attribute 4, m_ratio 1 and other value 2, the result is 4 + 3 = 7
// before clamping.
float EquipmentAddRule::NewValue(const EquipmentAction& action) const {
    float a = m_ratio;
    if (!m_attributeNameOther.empty()) {
        if (m_calcuWay == 3) a = m_ratio + action.GetAttribute(m_attributeNameOther);
        else if (m_calcuWay == 2) a = action.GetAttribute(m_attributeNameOther);
    }
    return Clamp(action, action.GetAttribute(m_attributeName) + a);
}

void EquipmentSetRule::Read(const data::JsonValue& json, const std::string& source) {
    EquipmentBlackboardBounds::Read(json, source);
    ReadBattleMembers(json, source, "m_ratio", m_ratio, "m_attributeName", m_attributeName,
                                    "m_otherAttributeName1", m_otherAttributeName1,
                                    "m_otherAttributeName2", m_otherAttributeName2, "m_calcuWay", m_calcuWay);
}

// Way 3 is a product here and needs both names; with only the first, m_ratio is used.
float EquipmentSetRule::NewValue(const EquipmentAction& action) const {
    float v = m_ratio;
    if (!m_otherAttributeName1.empty()) {
        if (m_calcuWay == 2) v = action.GetAttribute(m_otherAttributeName1);
        else if (m_calcuWay == 3 && !m_otherAttributeName2.empty())
            v = action.GetAttribute(m_otherAttributeName1) * action.GetAttribute(m_otherAttributeName2);
    }
    return Clamp(action, v);
}
