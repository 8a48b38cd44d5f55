#pragma once
#include "engine/assets/Material.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

/// Draws its object's mesh filter with one shared material; headless it only holds it.
class MeshRenderer : public Behaviour {
public:
    Material* sharedMaterial() const { return sharedMaterial_.get(); }
    void SetSharedMaterial(Material* m) { sharedMaterial_ = m; }

private:
    Ref<Material> sharedMaterial_;
};

}  // namespace engine
