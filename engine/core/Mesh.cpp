/*
 * Computes a mesh's bounds and merges several meshes into one vertex, uv and triangle list.
 */
#include "engine/core/Mesh.h"

namespace engine {

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = Bounds{};
        return;
    }
    // Starts at a vertex, so the origin is not drawn into the box.
    Bounds b{vertices_.front(), Vector3::zero()};
    for (const Vector3& v : vertices_) b.Encapsulate(v);
    bounds_ = b;
}

void Mesh::CombineMeshes(std::span<const CombineInstance> combine) {
    // Built aside, because a part may be this very mesh.
    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
    std::vector<int> triangles;
    for (const CombineInstance& part : combine) {
        if (!part.mesh) continue;
        // Taken before the part's vertices are added: after a part of 4 vertices, index 2 of the
        // next becomes 6.
        const int base = static_cast<int>(vertices.size());
        for (const Vector3& v : part.mesh->vertices()) vertices.push_back(part.transform.MultiplyPoint3x4(v));
        // Every vertex keeps a uv, so the lists stay parallel when a part has none.
        for (std::size_t i = 0; i < part.mesh->vertices().size(); ++i)
            uv.push_back(i < part.mesh->uv().size() ? part.mesh->uv()[i] : Vector2::zero());
        for (int index : part.mesh->triangles()) triangles.push_back(base + index);
    }
    vertices_ = std::move(vertices);
    uv_ = std::move(uv);
    triangles_ = std::move(triangles);
    RecalculateBounds();
}

}  // namespace engine
