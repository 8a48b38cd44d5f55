#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

std::vector<EventSystem*>& All() {
    static std::vector<EventSystem*> systems;
    return systems;
}

EventSystem::Raycaster& CurrentRaycaster() {
    static EventSystem::Raycaster raycaster;
    return raycaster;
}

std::optional<Vector2> PointerPosition(int pointerId) {
    if (pointerId == -1) return Vector2(Input::mousePosition());
    for (int i = 0; i < Input::touchCount(); ++i)
        if (Input::GetTouch(i).fingerId == pointerId) return Input::GetTouch(i).position;
    return std::nullopt;
}

}  // namespace

EventSystem::EventSystem() { All().push_back(this); }
EventSystem::~EventSystem() { std::erase(All(), this); }

EventSystem* EventSystem::current() {
    for (EventSystem* s : All())
        if (s->IsAlive() && s->isActiveAndEnabled()) return s;
    return nullptr;
}

void EventSystem::SetRaycaster(Raycaster raycaster) { CurrentRaycaster() = std::move(raycaster); }
void EventSystem::Reset() { CurrentRaycaster() = nullptr; }

SceneObject* EventSystem::RaycastPointer(int pointerId) const {
    if (!IsAlive() || !isActiveAndEnabled() || !CurrentRaycaster()) return nullptr;
    const auto at = PointerPosition(pointerId);
    return at ? CurrentRaycaster()(*at) : nullptr;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const { return RaycastPointer(pointerId) != nullptr; }

}  // namespace engine
