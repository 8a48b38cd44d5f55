/*
 * Lists each collider under its own type, apart from the BoxCollider list that Raycast2D walks,
 * and derives its world box from position and scale.
 */
#include "engine/physics/BoxCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/InstanceList.h"
#include "engine/core/Transform.h"

namespace engine {

BoxCollider2D::BoxCollider2D() { InstanceList<BoxCollider2D>::Add(this); }
BoxCollider2D::~BoxCollider2D() { InstanceList<BoxCollider2D>::Remove(this); }

const std::vector<BoxCollider2D*>& BoxCollider2D::All() { return InstanceList<BoxCollider2D>::All(); }

Rect BoxCollider2D::WorldRect() const {
    const Vector3 scale = transform()->lossyScale();
    const Vector3 pos = transform()->position();
    // The offset keeps the sign of the scale, so mirroring moves the box to the other side.
    const Vector2 center{pos.x + offset_.x * scale.x, pos.y + offset_.y * scale.y};
    return Rect::FromCenter(center, {size_.x * std::fabs(scale.x), size_.y * std::fabs(scale.y)});
}

}  // namespace engine
