/*
 * Takes a scene root from the resource loader, keeps it across scene loads and leaves it hidden in
 * a known placement.
 */
#include "ui/core/SceneRoot.h"

#include "resources/RsLoadManager.h"

namespace SceneRoot {

engine::SceneObject* Load(const std::string& path) {
    engine::SceneObject* root = RsLoadManager::Instance().Get(path);
    if (!root) return nullptr;
    engine::KeepAcrossScenes(root);
    engine::Transform* t = root->transform();
    t->SetPosition({0, 0, 0});
    t->SetLocalScale({1, 1, 1});
    t->SetLocalRotation(engine::Quaternion::identity());
    root->SetActive(false);
    return root;
}

}  // namespace SceneRoot
