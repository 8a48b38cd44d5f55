#include "engine/ui/Graphic.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return RectTransform::Ensure(gameObject()); }

Canvas* Graphic::canvas() const {
    for (Transform* t = transform(); t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>(); c && !c->IsPendingDestroy()) return c;
    return nullptr;
}

}  // namespace engine
