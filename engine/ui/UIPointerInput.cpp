/*
 * Forwards the query to the EventSystem on the same object, looked up at each call, and gives null
 * while not running.
 */
#include "engine/ui/UIPointerInput.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/EventSystem.h"

namespace engine {

SceneObject* UIPointerInput::CurrentRaycastObject(int pointerId) const {
    if (!IsRunning()) return nullptr;
    auto* system = gameObject()->GetComponent<EventSystem>();
    return system ? system->RaycastPointer(pointerId) : nullptr;
}

}  // namespace engine
