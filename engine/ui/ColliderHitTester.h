#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace engine {

class SceneObject;

/// Put on a camera, it lets the pointer events reach the 2D colliders that camera sees:
/// a screen point becomes the camera's ray, and the nearest collider it crosses on a layer
/// of `eventMask`, within the far plane, is the hit. The UI comes first: the event system
/// asks these only where no UI graphic is hit.
class ColliderHitTester : public Behaviour {
public:
    /// One bit per layer index; every layer by default.
    int eventMask = -1;

    /// The nearest collider's object under the screen point over every running tester,
    /// the cameras of higher depth first; null when none is hit.
    static SceneObject* Hit(Vector2 screenPoint);
};

}  // namespace engine
