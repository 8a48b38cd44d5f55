#pragma once
#include "engine/core/Component.h"
#include "engine/assets/Material.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"

namespace engine {

/// Draws a sprite in the world at its object's transform.
class SpriteRenderer : public Behaviour {
public:
    Sprite* sprite() const { return sprite_.get(); }
    void SetSprite(Sprite* s) { sprite_ = s; }
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    /// World bounds: the sprite's bounds scaled and moved by the transform; empty without a sprite.
    Bounds bounds() const;
    /// The renderer's own material: made empty on first use when none was set, so that
    /// values set on it ("_GrayScale") reach this renderer only. Owned by the asset store.
    Material* material();
    void SetMaterial(Material* m) { material_ = m; }

private:
    Ref<Sprite> sprite_;
    Ref<Material> material_;
    Color color_{1, 1, 1, 1};
};

}  // namespace engine
