#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {

class SceneObject;

/// What tests and the app's console use to look at and touch the UI.
class UITestHooks {
public:
    /// One line of the visible screen: a text, an image, a button or a toggle on a drawn graphic.
    struct VisibleItem {
        enum class Kind { Text, Image, Button, Toggle };
        Kind kind;
        SceneObject* object;
        std::string value;  // the text, the sprite or texture name ("(none)"), or a toggle's "on"/"off"
        bool interactable = true;
    };

    /// A root canvas that shows, with its items in draw order.
    struct VisibleCanvas {
        SceneObject* canvas;
        std::vector<VisibleItem> items;
    };

    /// Every root canvas that shows, in draw order.
    static std::vector<VisibleCanvas> VisibleCanvases();
    /// For each showing canvas in draw order, its texts, images (by sprite name), buttons
    /// and toggles (on or off, interactable or not) by path, one per line.
    static std::string VisibleScreen();
    /// A tap at the centre of the object at `path` (a full path from a scene root).
    /// Answers the object of the button that took it, or null.
    static SceneObject* Tap(std::string_view path, double frameSeconds = 1.0 / 30);
    /// A tap at a screen point as a player's: the pointer goes down and up through input
    /// injection (a touch on the phone platforms, the primary mouse button elsewhere),
    /// stepping the loop two frames of `frameSeconds`, and the event system clicks what
    /// its raycast finds. Answers the object of the button that took it, or null.
    static SceneObject* TapPoint(Vector2 screenPoint, double frameSeconds = 1.0 / 30);
    /// Where a tap on the object lands: the centre of its rectangle in screen pixels;
    /// false for an object without a UI rectangle.
    static bool CenterOf(const SceneObject* obj, Vector2& screenPoint);
    /// The path of an object from its scene root ("Canvas/Panel/Button").
    static std::string PathOf(const SceneObject* obj);
};

}  // namespace engine
