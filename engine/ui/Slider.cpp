/*
 * Keeps the value in range by clamping again whenever the value or either bound is set.
 */
#include "engine/ui/Slider.h"

#include <algorithm>

namespace engine {

float Slider::Clamp(float v) const {
    // A range set upside down still bounds the value.
    return std::clamp(v, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
}

void Slider::SetValue(float v) { value_ = Clamp(v); }

void Slider::SetMinValue(float v) {
    minValue_ = v;
    value_ = Clamp(value_);
}

void Slider::SetMaxValue(float v) {
    maxValue_ = v;
    value_ = Clamp(value_);
}

float Slider::normalizedValue() const {
    const float span = maxValue_ - minValue_;
    // The signs cancel in an upside-down range: from 10 to 0, a value of 2.5 gives -7.5 / -10 =
    // 0.75.
    return span == 0 ? 0 : (value_ - minValue_) / span;
}

}  // namespace engine
