#pragma once
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {

class Canvas;
class Graphic;
class SceneObject;

/// The UI hit test behind the event system: graphics that are raycast targets, active and
/// enabled, under a canvas with a raycaster, whose rectangle holds the screen point and
/// whose hit filters (`RaycastFilter`) take it. The
/// topmost wins: the higher sorting layer, then the higher sorting order, then the later in
/// draw order.
class UIRaycast {
public:
    static SceneObject* Hit(Vector2 screenPoint);
    /// Root canvases that show, in draw order (sorting layer, sorting order, then hierarchy order).
    static std::vector<Canvas*> RootCanvasesInDrawOrder();
    /// Every graphic that is drawn under `root`, in draw order.
    static std::vector<Graphic*> DrawnGraphics(Canvas* root);
    /// Whether every enabled hit filter on the graphic's object takes the point.
    static bool Accepts(const Graphic& g, Vector2 screenPoint);
};

}  // namespace engine
