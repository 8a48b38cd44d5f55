#pragma once
#include "engine/assets/Texture.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// A graphic showing a part of a texture (a loaded image or a camera's render target):
/// `uvRect` is that part in texture coordinates, (0, 0, 1, 1) the whole.
class RawImage : public Graphic {
public:
    /// Null shows nothing; the texture is held weakly.
    Texture* texture() const { return texture_.get(); }
    void SetTexture(Texture* t) { texture_ = t; }
    Rect uvRect() const { return uvRect_; }
    void SetUvRect(Rect r) { uvRect_ = r; }

    /// The rectangle takes the pixel size of the shown part; nothing without a texture.
    void SetNativeSize();

private:
    Ref<Texture> texture_;
    Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine
