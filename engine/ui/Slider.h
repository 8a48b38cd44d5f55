#pragma once
#include "engine/core/Component.h"

namespace engine {

/// A bar whose value runs from `minValue` to `maxValue`; the value always stays in that
/// range, also when the range moves under it.
class Slider : public Behaviour {
public:
    float value() const { return value_; }
    void SetValue(float v);
    float minValue() const { return minValue_; }
    void SetMinValue(float v);
    float maxValue() const { return maxValue_; }
    void SetMaxValue(float v);
    /// The value's share of the range, 0 when the range is empty.
    float normalizedValue() const;

private:
    float Clamp(float v) const;

    float value_ = 0;
    float minValue_ = 0;
    float maxValue_ = 1;
};

}  // namespace engine
