#pragma once
#include <memory>
#include <span>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"

namespace engine {

/// Mesh geometry as far as the game reads it: vertices, texture coordinates and the
/// local bounds, which are only brought up to date by `RecalculateBounds`.
class Mesh;

/// One mesh of a merge and the matrix that takes it into the merged mesh's space.
struct CombineInstance {
    std::shared_ptr<Mesh> mesh;
    Matrix4x4 transform = Matrix4x4::identity();
};

class Mesh {
public:
    const std::vector<Vector3>& vertices() const { return vertices_; }
    void SetVertices(std::vector<Vector3> v) { vertices_ = std::move(v); }
    const std::vector<Vector2>& uv() const { return uv_; }
    void SetUv(std::vector<Vector2> v) { uv_ = std::move(v); }

    /// Vertex indices, three per triangle.
    const std::vector<int>& triangles() const { return triangles_; }
    void SetTriangles(std::vector<int> t) { triangles_ = std::move(t); }
    /// Replaces this mesh with the meshes of `combine`, their vertices taken through
    /// their matrices, as one sub-mesh; null meshes are skipped.
    void CombineMeshes(std::span<const CombineInstance> combine);
    const Bounds& bounds() const { return bounds_; }
    void SetBounds(const Bounds& b) { bounds_ = b; }
    /// The box around the vertices (empty box at the origin when there are none).
    void RecalculateBounds();

private:
    std::vector<Vector3> vertices_;
    std::vector<Vector2> uv_;
    std::vector<int> triangles_;
    Bounds bounds_;
};

}  // namespace engine
