#pragma once
#include "engine/core/Component.h"

namespace engine {

class SceneObject;

/// The input module beside the event system: it knows the object each pointer is over.
class UIPointerInput : public Behaviour {
public:
    /// The current raycast object of a pointer (finger id, or -1 for the mouse); null
    /// when nothing is hit or no enabled event system sits on this object.
    SceneObject* CurrentRaycastObject(int pointerId) const;
};

}  // namespace engine
