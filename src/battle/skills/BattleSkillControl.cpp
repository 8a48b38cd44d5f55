#include "battle/skills/BattleSkillControl.h"

#include <utility>

#include "battle/CharacterContrBase.h"
#include "battle/skills/BattleSkillManager.h"
#include "data/battledata/BattleSkillData.h"

void BattleSkillControl::IniteData(std::shared_ptr<BattleSkillData> data, int configId, int level) {
    SkillData = std::move(data);
    SkillConfigID = configId;
    SkillLevel = level;
    isDestroy = false;
}

void BattleSkillControl::StartLuancher(CharacterContrBase* caster) {
    if (!caster || caster->isDead() || isDestroy || !SkillData) {
        RecoveryDestroy();
        return;
    }
    FromCharacter = caster;
    CampType = caster->CampType;
}

void BattleSkillControl::RecoveryDestroy() {
    if (FormRemoveSkill) FormRemoveSkill(this);
}

void BattleSkillControl::FromCharacterRecoveryDestroy() {
    if (isDestroy) return;
    isDestroy = true;
    if (DestroyAcion) std::exchange(DestroyAcion, nullptr)(this);
    FormRemoveSkill = nullptr;
    FromCharacter = nullptr;
    const int configId = SkillConfigID;
    SkillConfigID = -1;
    SkillLevel = -1;
    if (SkillData) BattleSkillData::Recovery(std::exchange(SkillData, nullptr));
    BattleSkillManager::Instance().RemveSkill(configId, this);
}
