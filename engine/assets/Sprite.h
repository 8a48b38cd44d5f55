#pragma once
#include "engine/assets/Asset.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

/// An area of a texture with a pivot (relative to the area, (0.5, 0.5) the centre).
class Sprite : public Asset {
public:
    Sprite(Texture2D* texture, Rect rect, Vector2 pivot) : texture_(texture), rect_(rect), pivot_(pivot) {}
    static Sprite* Create(Texture2D* texture, Rect rect, Vector2 pivot);

    Texture2D* texture() const { return texture_.get(); }
    Rect rect() const { return rect_; }
    Vector2 pivot() const { return pivot_; }

private:
    Ref<Texture2D> texture_;
    Rect rect_;
    Vector2 pivot_;
};

}  // namespace engine
