#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Mesh.h"

namespace engine {

/// Holds the mesh an object draws; meshes are shared between filters.
class MeshHolder : public Component {
public:
    const std::shared_ptr<Mesh>& sharedMesh() const { return sharedMesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> m) { sharedMesh_ = std::move(m); }

private:
    std::shared_ptr<Mesh> sharedMesh_;
};

}  // namespace engine
