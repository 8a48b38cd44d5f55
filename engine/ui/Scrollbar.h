#pragma once
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"

namespace engine {

/// A scroll position control: `value` 0..1 along the bar, `size` 0..1 the share shown.
class Scrollbar : public Behaviour {
public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    Direction direction = Direction::LeftToRight;

    float value() const { return value_; }
    /// Clamped to 0..1; listeners hear a change.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float size() const { return size_; }
    void SetSize(float s);
    Delegate<void(float)>& onValueChanged() { return onValueChanged_; }

private:
    float value_ = 0;
    float size_ = 0.2f;
    Delegate<void(float)> onValueChanged_;
};

/// When a scroll view shows its scrollbars.
enum class ScrollbarVisibility { Permanent = 0, AutoHide = 1, AutoHideAndExpandViewport = 2 };

}  // namespace engine
