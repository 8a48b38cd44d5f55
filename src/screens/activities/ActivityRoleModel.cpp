/*
 * Swaps the model under a pivot: the old one is detached, a new instance is loaded and parented,
 * and its skeleton is set looping.
 */
#include "screens/activities/ActivityRoleModel.h"

#include "engine/anim/SkeletonPlayer.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "resources/RsLoadManager.h"
#include "ui/RoleModelStage.h"

namespace ActivityRoleModel {

engine::SkeletonPlayer* Place(engine::Transform* pivot, const std::string& path, const std::string& animation,
                              const std::string& alternative) {
    if (!pivot) return nullptr;
    // Just the first child is replaced; further children of the pivot stay.
    if (pivot->childCount() > 0) {
        // Out of the pivot at once: its destruction waits for the end of the frame.
        engine::Transform* old = pivot->GetChild(0);
        old->SetParent(nullptr, false);
        engine::Destroy(old->gameObject());
    }
    engine::SceneObject* model = path.empty() ? nullptr : RsLoadManager::Instance().Get(path);
    if (!model) return nullptr;
    model->transform()->SetParent(pivot, false);
    engine::SkeletonPlayer* skeleton = RoleModelStage::Skeleton(model);
    // A model without a skeleton stays under the pivot although the caller gets null, so null does
    // not mean that nothing is shown.
    if (!skeleton) return nullptr;
    skeleton->Initialize(true);
    const bool other = !alternative.empty() && skeleton->HasAnimation(alternative);
    skeleton->SetAnimation(0, other ? alternative : animation, true);
    return skeleton;
}

}  // namespace ActivityRoleModel
