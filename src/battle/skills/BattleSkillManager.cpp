#include "battle/skills/BattleSkillManager.h"

#include "battle/CharacterContrBase.h"
#include "battle/SGameManager.h"
#include "battle/skills/BattleSkillControl.h"
#include "engine/core/SceneObject.h"

void BattleSkillManager::Install() {
    isInite = true;
    if (auto* o = engine::SceneObject::Find("@SkillRoot")) SkillRoot = o->transform();
    if (auto* o = engine::SceneObject::Find("@BuffRoot")) BuffRoot = o->transform();
}

void BattleSkillManager::Uninstall() {
    isInite = false;
    SkillControlPool.clear();
}

BattleSkillControl* BattleSkillManager::GetSkillControlFromPool(int configId) {
    auto& list = SkillControlPool[configId];
    while (!list.empty()) {
        engine::Ref<BattleSkillControl> spare = list.front();
        list.erase(list.begin());
        if (spare) return spare.get();
    }
    auto* object = engine::SceneObject::Create("SkillContrl");
    object->SetActive(false);
    return object->AddComponent<BattleSkillControl>();
}

void BattleSkillManager::RemveSkill(int configId, BattleSkillControl* cast) {
    if (!cast || !isInite) return;
    auto& list = SkillControlPool[configId];
    if (static_cast<int>(list.size()) < maxSkill) list.emplace_back(cast);
}

void BattleSkillManager::CreateSkill(CharacterContrBase* character) {
    if (character && SGameManager::Instance().GameIsStart) character->CreateNorSkill(character->NorSkillID(), 0);
}
