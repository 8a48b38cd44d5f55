/*
 * Answers the size a rectangle wants along an axis (0 x, 1 y). A running group decides first, then
 * a running text; otherwise the current size stands, and a null rectangle wants 0.
 */
#include "engine/ui/LayoutSizes.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Text.h"

namespace engine {

float LayoutSizes::GetPreferredSize(const UiRect* rect, int axis) {
    if (!rect) return 0;
    SceneObject* obj = rect->gameObject();
    if (auto* group = obj->GetComponent<LayoutGroup>(); group && group->IsRunning())
        return group->PreferredSize(axis);
    if (auto* text = obj->GetComponent<Text>(); text && text->IsRunning())
        return axis == 0 ? text->preferredWidth() : text->preferredHeight();
    return axis == 0 ? rect->rect().width : rect->rect().height;
}

}  // namespace engine
