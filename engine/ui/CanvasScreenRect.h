#pragma once
#include "engine/math/Rect.h"

namespace engine {

class Transform;

/// Screen pixels of `worldRect`, a rectangle drawn at `on`: seen through the world camera
/// of the root canvas above `on` when that canvas lies in the world, as it stands
/// otherwise (a screen-space canvas's world units are pixels).
Rect CanvasScreenRect(const Transform& on, Rect worldRect);

}  // namespace engine
