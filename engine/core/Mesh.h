#pragma once
#include <vector>

#include "engine/math/Bounds.h"

namespace engine {

/// Mesh geometry as far as the game reads it: vertices, texture coordinates and the
/// local bounds, which are only brought up to date by `RecalculateBounds`.
class Mesh {
public:
    const std::vector<Vector3>& vertices() const { return vertices_; }
    void SetVertices(std::vector<Vector3> v) { vertices_ = std::move(v); }
    const std::vector<Vector2>& uv() const { return uv_; }
    void SetUv(std::vector<Vector2> v) { uv_ = std::move(v); }

    const Bounds& bounds() const { return bounds_; }
    void SetBounds(const Bounds& b) { bounds_ = b; }
    /// The box around the vertices (empty box at the origin when there are none).
    void RecalculateBounds();

private:
    std::vector<Vector3> vertices_;
    std::vector<Vector2> uv_;
    Bounds bounds_;
};

}  // namespace engine
