#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace engine {

/// Sizes its own rectangle to what its content asks for, per axis.
class SizeFitter : public Behaviour {
public:
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    SizeFitter();
    ~SizeFitter() override;

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    /// Resizes the rectangle now (the layout pass calls it before the group below places
    /// the children).
    void SetLayout();
    static const std::vector<SizeFitter*>& All();
};

}  // namespace engine
