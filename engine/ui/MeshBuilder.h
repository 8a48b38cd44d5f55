#pragma once
#include <array>
#include <vector>

#include "engine/ui/UIMeshVertex.h"

namespace engine {

/// The vertices and triangles a mesh graphic hands to the canvas.
class MeshBuilder {
public:
    void Clear() {
        verts_.clear();
        indices_.clear();
    }
    int currentVertCount() const { return static_cast<int>(verts_.size()); }
    void AddVert(Vector3 position, ColorBytes color, Vector2 uv) { verts_.push_back({position, {}, {}, color, uv}); }
    void AddVert(const UIMeshVertex& v) { verts_.push_back(v); }
    void AddTriangle(int i0, int i1, int i2) { indices_.insert(indices_.end(), {i0, i1, i2}); }
    /// Four vertices as the triangles 0-1-2 and 2-3-0.
    void AddQuad(const std::array<UIMeshVertex, 4>& quad);

    const std::vector<UIMeshVertex>& vertices() const { return verts_; }
    const std::vector<int>& indices() const { return indices_; }

private:
    std::vector<UIMeshVertex> verts_;
    std::vector<int> indices_;
};

}  // namespace engine
