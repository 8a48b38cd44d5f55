/*
 * Clamps the fill amount and resizes an image to its shown sprite.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/assets/Sprite.h"
#include "engine/ui/UiRect.h"

namespace engine {

void Image::SetFillAmount(float f) { fillAmount_ = std::clamp(f, 0.0f, 1.0f); }

void Image::SetNativeSize() {
    Sprite* s = activeSprite();
    if (!s) return;
    UiRect* rt = uiRect();
    // With both anchors at one point, the size offset is the whole size.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeOffset({s->rect().width, s->rect().height});
}

}  // namespace engine
