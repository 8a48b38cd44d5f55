#include "engine/core/Mesh.h"

namespace engine {

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = Bounds{};
        return;
    }
    Bounds b{vertices_.front(), Vector3::zero()};
    for (const Vector3& v : vertices_) b.Encapsulate(v);
    bounds_ = b;
}

}  // namespace engine
