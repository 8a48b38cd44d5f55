/*
 * Sizes a raw image's rectangle to the pixels of the texture part it shows.
 */
#include "engine/ui/RawImage.h"

#include "engine/ui/UiRect.h"

namespace engine {

void RawImage::SetNativeSize() {
    Texture* t = texture();
    if (!t) return;
    UiRect* rt = uiRect();
    // Equal anchors take the parent's size out, so the size offset alone decides.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeOffset({static_cast<float>(t->width()) * uvRect_.width, static_cast<float>(t->height()) * uvRect_.height});
}

}  // namespace engine
