/*
 * Stages a role's model on an anchor. Place turns the role id into a prefab path and leaves the
 * rest to PlaceTemplate; PlaySkillThenIdle finds the skeleton through Skeleton and chains the two
 * animations. The caller ends the model's use with GiveBack.
 */
#include "ui/RoleModelStage.h"

#include <string>

#include "data/roles/CharacterManager.h"
#include "engine/anim/SkeletonPlayer.h"
#include "resources/RsLoadManager.h"
#include "resources/RsLoadManagerSystem.h"
#include "ui/core/EngineHelper.h"

namespace RoleModelStage {

engine::SceneObject* PlaceTemplate(engine::Transform* anchor, const std::string& path) {
    engine::SceneObject* instance = path.empty() ? nullptr : RsLoadManager::Instance().Get(path);
    if (!instance) return nullptr;
    EngineHelper::AddChildNodeToParentNode(anchor, instance->transform());
    return instance;
}

engine::SceneObject* Place(engine::Transform* anchor, int roleId) {
    return PlaceTemplate(anchor, CharacterManager::Instance().GetPlayerCharacterPrefabPath(roleId, true, false, true));
}

void GiveBack(engine::Ref<engine::SceneObject>& model) {
    if (model) RsLoadManagerSystem::Destroy(model.get());
    // Emptied after the return, so a second call with the same reference destroys nothing.
    model = nullptr;
}

engine::SkeletonPlayer* Skeleton(engine::SceneObject* model) {
    if (!model) return nullptr;
    if (engine::Transform* ani = model->transform()->Find("Ani"))
        if (auto* s = ani->gameObject()->GetComponent<engine::SkeletonPlayer>()) return s;
    // Also reached when "Ani" exists but carries no skeleton player itself.
    return model->GetComponentInChildren<engine::SkeletonPlayer>(true);
}

void PlaySkillThenIdle(engine::SceneObject* model) {
    engine::SkeletonPlayer* s = Skeleton(model);
    if (!s) return;
    s->Initialize(false);
    if (engine::TrackPlay* skill = s->SetAnimation(0, "skill", false)) {
        // The model may be destroyed before the skill ends, so the callback holds a Ref and tests
        // it instead of keeping the raw pointer.
        engine::Ref<engine::SkeletonPlayer> held(s);
        skill->complete.Add([held](engine::TrackPlay&) {
            if (held) held->SetAnimation(0, "idle", true);
        });
    }
}

}  // namespace RoleModelStage
