#pragma once
#include <string>

#include "engine/math/Vector2.h"

namespace engine {
class SceneObject;
}

/// What a tap at the screen point of something the console lists would reach.
struct TapReach {
    enum class Kind { Yes, OffScreen, UnderUi, UnderObject, Missed };
    Kind kind = Kind::Yes;
    std::string cover;  // UnderUi, UnderObject: the path of what takes the tap there

    /// A finger reaches only what lies on the screen.
    static bool OnScreen(engine::Vector2 at);
    /// Whether a press at `at` would go to the UI control on `control`: what the hit test
    /// finds there is the control or lies under it, and no handler below the control takes
    /// the press first.
    static TapReach OfControl(engine::SceneObject* control, engine::Vector2 at);
    /// How a listing marks it after the point; nothing when a tap reaches it.
    std::string Note() const;
};
