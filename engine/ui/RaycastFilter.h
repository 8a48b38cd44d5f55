#pragma once
#include "engine/math/Vector2.h"

namespace engine {

/// Narrows the hit test of the graphic on its object: a component that implements it
/// decides, for a point inside the graphic's rectangle, whether the graphic is hit. An
/// object may carry several; each must accept the point. A disabled one is ignored.
class RaycastFilter {
public:
    virtual ~RaycastFilter() = default;
    /// `screenPoint` in pixels from the lower left.
    virtual bool IsRaycastLocationValid(Vector2 screenPoint) const = 0;
};

}  // namespace engine
