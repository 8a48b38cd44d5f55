#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Bounds.h"

namespace engine {

/// A skinned mesh's box, given in the space of its root bone.
class SkinnedMesh : public Component {
public:
    const Bounds& localBounds() const { return localBounds_; }
    void SetLocalBounds(const Bounds& b) { localBounds_ = b; }
    /// Null when unset or destroyed.
    Transform* rootBone() const { return rootBone_.get(); }
    void SetRootBone(Transform* t) { rootBone_ = t; }

private:
    Bounds localBounds_;
    Ref<Transform> rootBone_;
};

}  // namespace engine
