#pragma once
#include <map>
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventSystem.h"

namespace engine {

class SceneObject;

/// The input module's click pass, once per frame: a press picks the nearest enabled
/// button at or above the object under the pointer, and a release over that same
/// button clicks it. Touches and the primary mouse button are pointers alike.
class PointerClicks {
public:
    void Process(const EventSystem::Raycaster& raycast);
    /// Drops the presses in progress (the event system was switched off).
    void Clear() { pressed_.clear(); }

    /// The button object the last click reached, while it lives; null after `ForgetLastClick`.
    static SceneObject* lastClicked();
    /// Its path as it was at the click (the click may have destroyed it); empty when none.
    static const std::string& lastClickedPath();
    static void ForgetLastClick();

private:
    void Press(int pointerId, Vector2 at, const EventSystem::Raycaster& raycast);
    void Release(int pointerId, Vector2 at, const EventSystem::Raycaster& raycast);

    std::map<int, Ref<SceneObject>> pressed_;
};

}  // namespace engine
