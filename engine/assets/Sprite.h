#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Asset.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

/// An area of a texture with a pivot (relative to the area, (0.5, 0.5) the centre).
class Sprite : public Asset {
public:
    Sprite(Texture2D* texture, Rect rect, Vector2 pivot, float pixelsPerUnit = 100)
        : texture_(texture), rect_(rect), pivot_(pivot), pixelsPerUnit_(pixelsPerUnit) {}
    static Sprite* Create(Texture2D* texture, Rect rect, Vector2 pivot, float pixelsPerUnit = 100);

    Texture2D* texture() const { return texture_.get(); }
    Rect rect() const { return rect_; }
    Vector2 pivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    /// The local bounds in world units (pixel size over pixels per unit, around the pivot).
    Bounds bounds() const;
    /// Shares the texture: a copy is a new area description, not new pixels.
    std::unique_ptr<Asset> CopyContent() const override;

    /// A loose sprite file: {"width": 64, "height": 64, "pivot": [0.5, 0.5],
    /// "pixelsPerUnit": 100}, every key optional; null with a log line when invalid.
    static std::unique_ptr<Sprite> FromJson(std::string name, std::string_view text);

private:
    Ref<Texture2D> texture_;
    Rect rect_;
    Vector2 pivot_;
    float pixelsPerUnit_;
};

}  // namespace engine
