#include "engine/ui/Graphic.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return RectTransform::Ensure(gameObject()); }

Rect Graphic::RaycastRect() const {
    Rect r = rectTransform()->WorldRect();
    const Vector3 scale = transform()->lossyScale();
    const float left = raycastPadding_.left * scale.x, right = raycastPadding_.right * scale.x;
    const float bottom = raycastPadding_.bottom * scale.y, top = raycastPadding_.top * scale.y;
    return Rect(r.x + left, r.y + bottom, r.width - left - right, r.height - bottom - top);
}

Rect Graphic::GetPixelAdjustedRect() const { return rectTransform()->rect(); }

Canvas* Graphic::canvas() const {
    for (Transform* t = transform(); t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>(); c && !c->IsPendingDestroy()) return c;
    return nullptr;
}

}  // namespace engine
