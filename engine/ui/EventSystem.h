#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace engine {

class SceneObject;

/// The UI event system: where the pointers are over the UI; while one is enabled the
/// pointer events (`PointerEvents`) reach the handlers under the pointers. The hit test is
/// the UI raycast over canvases and graphics (`UIRaycast`), then the 2D colliders seen by
/// cameras that carry a `ColliderHitTester`; tests may plug in their own.
class EventSystem : public Behaviour {
public:
    /// The topmost UI object under a screen point, or null.
    using Raycaster = std::function<SceneObject*(Vector2 screenPoint)>;

    EventSystem();
    ~EventSystem() override;

    /// The first enabled event system on an active object, or null.
    static EventSystem* current();

    /// The process-wide UI hit test; null means nothing is UI. An engine reset restores the UI raycast.
    static void SetRaycaster(Raycaster raycaster);
    static void Reset();

    /// Whether the pointer (a finger id, or -1 for the mouse) is over a UI object now.
    /// False while this event system is disabled and for a finger not down.
    bool IsPointerOverGameObject(int pointerId = -1) const;
    /// The UI object under the pointer, or null (also while disabled).
    SceneObject* RaycastPointer(int pointerId) const;
    /// The hit test at a screen point, whether or not an event system is enabled.
    static SceneObject* Hit(Vector2 screenPoint);

protected:
    /// Drops the presses and drags in progress.
    void OnDisable() override;
};

}  // namespace engine
