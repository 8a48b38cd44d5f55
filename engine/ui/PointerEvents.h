#pragma once
#include "engine/ui/EventHandlers.h"

namespace engine {

class SceneObject;

/// Sends the pointers of each frame's input phase to the UI handlers while an event
/// system is enabled: down, up and click; potential drag, begin, move and end of a drag
/// (the primary button only, to the object that took the press, once the pointer has moved
/// `DragThreshold` pixels); the wheel to the scroll handler under the mouse.
class PointerEvents {
public:
    static constexpr float DragThreshold = 10;

    /// Registers the dispatch after the device update of the input phase.
    static void EnsureHooked();
    static void Reset();

    /// The nearest enabled component at or above `obj` that handles `T`, or null.
    template <class T>
    static T* FindHandler(SceneObject* obj, SceneObject** owner = nullptr);

private:
    static void Process();
};

}  // namespace engine

#include "engine/core/SceneObject.h"

namespace engine {

template <class T>
T* PointerEvents::FindHandler(SceneObject* obj, SceneObject** owner) {
    for (Transform* t = obj ? obj->transform() : nullptr; t; t = t->parent()) {
        for (Component* c : t->gameObject()->GetComponents<Component>()) {
            auto* b = c->AsBehaviour();
            if (b && !b->IsRunning()) continue;
            if (auto* h = dynamic_cast<T*>(c)) {
                if (owner) *owner = t->gameObject();
                return h;
            }
        }
    }
    return nullptr;
}

}  // namespace engine
