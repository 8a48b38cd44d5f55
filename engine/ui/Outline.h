#pragma once
#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

/// The outline effect around a graphic on the same object, in one colour.
class Outline : public Behaviour {
public:
    const Color& effectColor() const { return effectColor_; }
    void SetEffectColor(const Color& color) { effectColor_ = color; }

private:
    Color effectColor_{0, 0, 0, 0.5f};
};

}  // namespace engine
