#include "engine/ui/PointerClicks.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/UITestHooks.h"

namespace engine {
namespace {

constexpr int kMousePointer = -1;

struct Click {
    Ref<SceneObject> object;
    std::string path;
};

Click& LastClick() {
    static Click last;
    return last;
}

Button* ClickHandlerAt(SceneObject* hit) {
    for (Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent())
        if (auto* b = t->gameObject()->GetComponent<Button>(); b && b->isActiveAndEnabled()) return b;
    return nullptr;
}

}  // namespace

SceneObject* PointerClicks::lastClicked() {
    return LastClick().object.get();
}
const std::string& PointerClicks::lastClickedPath() {
    return LastClick().path;
}
void PointerClicks::ForgetLastClick() {
    LastClick() = {};
}

void PointerClicks::Process(const EventSystem::Raycaster& raycast) {
    if (!raycast) return;
    for (int i = 0; i < Input::touchCount(); ++i) {
        const Touch t = Input::GetTouch(i);
        if (t.phase == TouchPhase::Began)
            Press(t.fingerId, t.position, raycast);
        else if (t.phase == TouchPhase::Ended)
            Release(t.fingerId, t.position, raycast);
        else if (t.phase == TouchPhase::Canceled)
            pressed_.erase(t.fingerId);
    }
    const Vector3 mouse = Input::mousePosition();
    if (Input::GetMouseButtonDown(0)) Press(kMousePointer, {mouse.x, mouse.y}, raycast);
    if (Input::GetMouseButtonUp(0)) Release(kMousePointer, {mouse.x, mouse.y}, raycast);
}

void PointerClicks::Press(int pointerId, Vector2 at, const EventSystem::Raycaster& raycast) {
    Button* handler = ClickHandlerAt(raycast(at));
    pressed_[pointerId] = handler ? handler->gameObject() : nullptr;
}

void PointerClicks::Release(int pointerId, Vector2 at, const EventSystem::Raycaster& raycast) {
    auto it = pressed_.find(pointerId);
    if (it == pressed_.end()) return;
    SceneObject* pressedOn = it->second.get();
    pressed_.erase(it);
    Button* handler = ClickHandlerAt(raycast(at));
    if (!pressedOn || !handler || handler->gameObject() != pressedOn) return;
    const std::string path = UITestHooks::PathOf(pressedOn);
    if (handler->Press()) LastClick() = {pressedOn, path};
}

}  // namespace engine
