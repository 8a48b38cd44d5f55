/*
 * Hands effect objects back to the loader, parents them under the battle's skill root and trims
 * template paths.
 */
#include "battle/skills/SkillVfx.h"

#include "battle/skills/BattleSkillManager.h"
#include "resources/RsLoadManagerSystem.h"

void SkillVfx::Release(engine::SceneObject* obj) {
    if (!obj || !obj->IsAlive() || obj->IsPendingDestroy()) return;
    RsLoadManagerSystem::Destroy(obj);
}

engine::Transform* SkillVfx::SkillRoot() {
    return BattleSkillManager::Instance().SkillRoot.get();
}

void SkillVfx::LeaveInWorld(engine::Transform* t) {
    if (t) t->SetParent(SkillRoot(), true);
}

void SkillVfx::StripTemplateExtension(std::string& path) {
    constexpr std::string_view ext = ".json";
    // Case-sensitive, and one extension at most: "fx/hit.json" becomes "fx/hit", while a path
    // shorter than the extension stays as it is.
    if (path.size() >= ext.size() && path.compare(path.size() - ext.size(), ext.size(), ext) == 0)
        path.resize(path.size() - ext.size());
}
