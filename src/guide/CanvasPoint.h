#pragma once
#include "engine/math/Vector2.h"

namespace engine {
class Transform;
}  // namespace engine

/// A screen point in the local coordinates of `rect`'s plane: an overlay canvas is seen
/// straight on, any other through the UI camera. Zero when the plane is not hit.
engine::Vector2 CanvasPoint(const engine::Transform* rect, engine::Vector2 screen);
