#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Rect.h"

namespace engine {

/// A flat box in the plane z = its object's z. Only position and scale move it;
/// rotation is not applied.
class BoxCollider : public Behaviour {
public:
    BoxCollider();
    ~BoxCollider() override;

    Vector2 size() const { return size_; }
    void SetSize(Vector2 s) { size_ = s; }
    Vector2 offset() const { return offset_; }
    void SetOffset(Vector2 o) { offset_ = o; }

    /// The box in world units.
    Rect WorldRect() const;
    /// Enabled and on an object active in the tree: only such colliders are hit.
    bool IsHittable() const { return IsAlive() && IsRunning(); }

    /// Every collider alive, in creation order (for the queries).
    static const std::vector<BoxCollider*>& All();

private:
    Vector2 size_ = Vector2::one();
    Vector2 offset_;
};

}  // namespace engine
