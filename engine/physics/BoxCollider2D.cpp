#include "engine/physics/BoxCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {
namespace {
std::vector<BoxCollider2D*>& Registry() {
    static std::vector<BoxCollider2D*> colliders;
    return colliders;
}
}  // namespace

BoxCollider2D::BoxCollider2D() { Registry().push_back(this); }
BoxCollider2D::~BoxCollider2D() { std::erase(Registry(), this); }

const std::vector<BoxCollider2D*>& BoxCollider2D::All() { return Registry(); }

Rect BoxCollider2D::WorldRect() const {
    const Vector3 scale = transform()->lossyScale();
    const Vector3 pos = transform()->position();
    const Vector2 center{pos.x + offset_.x * scale.x, pos.y + offset_.y * scale.y};
    return Rect::FromCenter(center, {size_.x * std::fabs(scale.x), size_.y * std::fabs(scale.y)});
}

}  // namespace engine
