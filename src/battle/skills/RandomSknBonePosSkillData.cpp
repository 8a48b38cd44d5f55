#include "battle/skills/RandomSknBonePosSkillData.h"

#include <string>

#include "battle/characters/CharacterContrBase.h"
#include "battle/skills/BattleSkillBulletControl.h"
#include "battle/skills/SkillPlacement.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "framework/Log.h"

std::shared_ptr<BattleSkillActionInterface> RandomSknBonePosSkillData::GetAction() {
    return RandomSknBonePosSkillAction::GetAction(this);
}

void RandomSknBonePosSkillAction::RealizationElement() {
    BattleSkillBulletControl* bullet = Bullet();
    const CharacterContrBase* caster = bullet ? bullet->FromCharacter.get() : nullptr;
    targetPosTrans = SkillPlacement::SkeletonChild(caster, data->BoneName);
    engine::Transform* handle = targetPosTrans.get();
    if (!handle) {
        Log::Error(std::string(RandomSknBonePosSkillData::NoHandleError) + data->BoneName, LogColor::red);
        RealizationElementEnd();
        return;
    }
    const auto glide = SkillPlacement::StartRandomHandleMove(*caster, *handle, *data, RandomSknBonePosSkillData::NoFloorError);
    if (glide) targerPos = glide->goal;
    if (!glide || glide->done) {
        RealizationElementEnd();
        return;
    }
    direc = glide->direc;
    bullet->UpdateAction.Remove(this, &RandomSknBonePosSkillAction::OnMove);
    bullet->UpdateAction.Add(this, &RandomSknBonePosSkillAction::OnMove);
    if (!data->IsEndNext) RealizationElementEnd();
}

void RandomSknBonePosSkillAction::OnMove() {
    BattleSkillBulletControl* bullet = Bullet();
    if (!bullet) return;
    engine::Transform* handle = targetPosTrans.get();
    if (handle && !SkillPlacement::GlideStep(*handle, targerPos, direc, data->MoveSpeed, engine::Time::deltaTime()))
        return;
    bullet->UpdateAction.Remove(this, &RandomSknBonePosSkillAction::OnMove);
    if (handle && data->IsEndNext) RealizationElementEnd();
}

void RandomSknBonePosSkillAction::OnStop(bool) {
    if (BattleSkillBulletControl* bullet = Bullet())
        bullet->UpdateAction.Remove(this, &RandomSknBonePosSkillAction::OnMove);
}
