#pragma once
#include <string>

#include "data/json/JsonCodec.h"

class EquipmentAction;

/// The rule by which equipment states that change characters' numbers take their value
/// from the ratio and the blackboard: way 2 takes A(name), way 3 `m_ratio` x A(name),
/// way 4 A(name) x A(other name); the result is clamped to [`m_min`, `m_max`], so a file
/// must give `m_max` for a positive result.
struct EquipmentStatRule {
    float m_ratio = 0;
    float m_min = 0;
    float m_max = 0;
    std::string m_attributeName;
    std::string m_attributeOtherName;
    int m_calcuWay = 1;

    void Read(const data::JsonValue& json, const std::string& source);
    float Value(const EquipmentAction& action) const;
};

/// The bounds of the blackboard rules: empty is minus (`m_min`) or plus (`m_max`)
/// infinity, a decimal number is itself, any other text names an attribute.
struct EquipmentBlackboardBounds {
    std::string m_min;
    std::string m_max;

    void Read(const data::JsonValue& json, const std::string& source);
    float Clamp(const EquipmentAction& action, float v) const;
    static float Bound(const EquipmentAction& action, const std::string& text, bool isMax);
};

/// Adds to `m_attributeName`: `m_ratio`, or way 3 `m_ratio` + A(other), way 2 A(other).
struct EquipmentAddRule : EquipmentBlackboardBounds {
    float m_ratio = 0;
    std::string m_attributeName;
    std::string m_attributeNameOther;
    int m_calcuWay = 1;

    void Read(const data::JsonValue& json, const std::string& source);
    /// The new value of `m_attributeName`.
    float NewValue(const EquipmentAction& action) const;
};

/// Sets `m_attributeName`: `m_ratio`, or way 2 A(other 1), way 3 A(other 1) x A(other 2).
struct EquipmentSetRule : EquipmentBlackboardBounds {
    float m_ratio = 0;
    std::string m_attributeName;
    std::string m_otherAttributeName1;
    std::string m_otherAttributeName2;
    int m_calcuWay = 1;

    void Read(const data::JsonValue& json, const std::string& source);
    float NewValue(const EquipmentAction& action) const;
};
