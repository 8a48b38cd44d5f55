/*
 * Works out a graphic's rectangles and finds the canvas it belongs to by walking up its parents.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScreenRect.h"
#include "engine/ui/UiRect.h"

namespace engine {

UiRect* Graphic::uiRect() const { return UiRect::Ensure(gameObject()); }

Rect Graphic::RaycastRect() const {
    Rect r = uiRect()->WorldRect();
    // The padding is in local units and the rectangle in world units. At scale 2, paddings of 10
    // left and 20 right move the left edge by 20 and cut a width of 200 to 140.
    const Vector3 scale = transform()->lossyScale();
    const float left = raycastPadding_.left * scale.x, right = raycastPadding_.right * scale.x;
    const float bottom = raycastPadding_.bottom * scale.y, top = raycastPadding_.top * scale.y;
    return CanvasScreenRect(*transform(), Rect(r.x + left, r.y + bottom, r.width - left - right, r.height - bottom - top));
}

Rect Graphic::GetPixelAdjustedRect() const { return uiRect()->rect(); }

Canvas* Graphic::canvas() const {
    // Nothing derives from a canvas: its exact type is a cheaper test than a cast.
    for (Transform* t = transform(); t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponentExact<Canvas>(); c && !c->IsPendingDestroy()) return c;
    return nullptr;
}

}  // namespace engine
