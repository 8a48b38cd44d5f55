/*
 * Refuses a tap only when it lies inside the target image's current world rectangle.
 */
#include "guide/EventPenetrate.h"

#include "engine/ui/UiRect.h"

bool EventPenetrate::IsRaycastLocationValid(engine::Vector2 screenPoint) const {
    engine::Image* image = target.get();
    engine::UiRect* rect = image ? image->uiRect() : nullptr;
    return !rect || !rect->WorldRect().Contains(screenPoint);
}
