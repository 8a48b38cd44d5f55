/*
 * Clamps each value into 0..1 before storing it, and SetValue compares after clamping, so setting
 * 1.5 while at 1 stays silent.
 */
#include "engine/ui/Scrollbar.h"

#include <algorithm>

namespace engine {

void Scrollbar::SetValue(float v) {
    v = std::clamp(v, 0.0f, 1.0f);
    if (v == value_) return;
    value_ = v;
    onValueChanged_.Invoke(v);
}

void Scrollbar::SetValueWithoutNotify(float v) { value_ = std::clamp(v, 0.0f, 1.0f); }

void Scrollbar::SetSize(float s) { size_ = std::clamp(s, 0.0f, 1.0f); }

}  // namespace engine
