#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/assets/Sprite.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Image::SetFillAmount(float f) { fillAmount_ = std::clamp(f, 0.0f, 1.0f); }

void Image::SetNativeSize() {
    Sprite* s = activeSprite();
    if (!s) return;
    RectTransform* rt = rectTransform();
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta({s->rect().width, s->rect().height});
}

}  // namespace engine
