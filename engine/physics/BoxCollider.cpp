/*
 * Enters each collider in a shared instance list for its lifetime, which the ray queries walk, and
 * works out its box in world units on request.
 */
#include "engine/physics/BoxCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/InstanceList.h"
#include "engine/core/Transform.h"

namespace engine {

BoxCollider::BoxCollider() { InstanceList<BoxCollider>::Add(this); }
BoxCollider::~BoxCollider() { InstanceList<BoxCollider>::Remove(this); }

const std::vector<BoxCollider*>& BoxCollider::All() { return InstanceList<BoxCollider>::All(); }

Rect BoxCollider::WorldRect() const {
    const Vector3 scale = transform()->lossyScale();
    const Vector3 pos = transform()->position();
    const Vector2 center{pos.x + offset_.x * scale.x, pos.y + offset_.y * scale.y};
    // A mirrored object has a negative scale; without fabs the Rect would have xMax below xMin and
    // contain no point.
    return Rect::FromCenter(center, {size_.x * std::fabs(scale.x), size_.y * std::fabs(scale.y)});
}

}  // namespace engine
