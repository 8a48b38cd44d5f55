#pragma once
#include <string>
#include <string_view>

#include "engine/math/Vector2.h"

namespace engine {

class SceneObject;

/// What tests and the app's console use to look at and touch the UI.
class UITestHooks {
public:
    /// For each showing canvas in draw order, its texts, images (by sprite name) and
    /// buttons (interactable or not) by path, one per line.
    static std::string VisibleScreen();
    /// A tap at the centre of the object at `path` (a full path from a scene root).
    /// Answers the object of the button that took it, or null.
    static SceneObject* Tap(std::string_view path);
    /// A tap at a screen point through the UI raycast; needs an enabled event system.
    static SceneObject* TapPoint(Vector2 screenPoint);
    /// The path of an object from its scene root ("Canvas/Panel/Button").
    static std::string PathOf(const SceneObject* obj);
};

}  // namespace engine
