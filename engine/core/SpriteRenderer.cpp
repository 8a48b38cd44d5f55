/*
 * Computes a sprite's world box from its transform and creates the renderer's material on demand.
 */
#include "engine/core/SpriteRenderer.h"

#include <cmath>

#include "engine/assets/Material.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Transform.h"

namespace engine {

Bounds SpriteRenderer::bounds() const {
    const Vector3 pos = transform()->position();
    if (!sprite_) return Bounds(pos, Vector3());
    const Bounds local = sprite_->bounds();
    const Vector3 s = transform()->lossyScale();
    // A negative scale mirrors the centre but must not give a negative size: width 2 at scale -3
    // becomes 6.
    const Vector3 size = Vector3::Scale(local.size(), s);
    return Bounds(pos + Vector3::Scale(local.center, s), {std::abs(size.x), std::abs(size.y), std::abs(size.z)});
}

Material* SpriteRenderer::material() {
    if (!material_) material_ = Material::Create(nullptr);
    return material_.get();
}

}  // namespace engine
