/*
 * Answers which object lies under a pointer or a screen point, through one hit test shared by the
 * whole process. That test asks the UI first and the world's colliders second, unless another has
 * been set. Queries by pointer first turn the id into a position and need this system to be
 * running, while `Hit` skips both steps. Constructing a system also hooks up the pointer events,
 * and disabling one resets them.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/InstanceList.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/ColliderHitTester.h"
#include "engine/ui/PointerClicks.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UIRaycast.h"

namespace engine {
namespace {

// The UI covers the world: the world's colliders are asked only where no UI is hit.
SceneObject* UIThenColliders(Vector2 screenPoint) {
    if (SceneObject* ui = UIRaycast::Hit(screenPoint)) return ui;
    return ColliderHitTester::Hit(screenPoint);
}

// The UI and world raycasts until a test puts its own in.
EventSystem::Raycaster& CurrentRaycaster() {
    static EventSystem::Raycaster raycaster = UIThenColliders;
    return raycaster;
}

// Touches are matched by finger id, not by their index, since a finger may keep id 4 while it is
// the only touch. No match means the finger is not down.
std::optional<Vector2> PointerPosition(int pointerId) {
    if (pointerId == -1) return Vector2(Input::mousePosition());
    for (int i = 0; i < Input::touchCount(); ++i)
        if (Input::GetTouch(i).fingerId == pointerId) return Input::GetTouch(i).position;
    return std::nullopt;
}

}  // namespace

EventSystem::EventSystem() {
    InstanceList<EventSystem>::Add(this);
    PointerEvents::EnsureHooked();
}
EventSystem::~EventSystem() { InstanceList<EventSystem>::Remove(this); }

EventSystem* EventSystem::current() {
    for (EventSystem* s : InstanceList<EventSystem>::All())
        if (s->IsAlive() && s->IsRunning()) return s;
    return nullptr;
}

void EventSystem::SetRaycaster(Raycaster raycaster) { CurrentRaycaster() = std::move(raycaster); }
void EventSystem::Reset() {
    CurrentRaycaster() = UIThenColliders;
    PointerClicks::ForgetLastClick();
}

SceneObject* EventSystem::Hit(Vector2 screenPoint) {
    // Calling an empty std::function throws, so a null raycaster has to be caught before the call.
    return CurrentRaycaster() ? CurrentRaycaster()(screenPoint) : nullptr;
}

void EventSystem::OnDisable() { PointerEvents::Reset(); }

SceneObject* EventSystem::RaycastPointer(int pointerId) const {
    if (!IsAlive() || !IsRunning() || !CurrentRaycaster()) return nullptr;
    const auto at = PointerPosition(pointerId);
    return at ? CurrentRaycaster()(*at) : nullptr;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const { return RaycastPointer(pointerId) != nullptr; }

}  // namespace engine
