/*
 * Glides a handle of the caster's skeleton on the bullet's update event. Begin picks the
 * destination, and a result other than Moving ends the step there. Otherwise OnMove runs on each
 * update until Step returns true, while the step passes on at the start or, with IsEndNext, after
 * the glide.
 */
#include "battle/skills/RandomSknBonePosSkillData.h"

#include <string>

#include "battle/characters/CharacterContrBase.h"
#include "battle/skills/BattleSkillBulletControl.h"
#include "battle/skills/SkillPlacement.h"
#include "engine/core/Transform.h"

std::shared_ptr<BattleSkillActionInterface> RandomSknBonePosSkillData::GetAction() {
    return RandomSknBonePosSkillAction::GetAction(this);
}

void RandomSknBonePosSkillAction::RealizationElement() {
    BattleSkillBulletControl* bullet = Bullet();
    const CharacterContrBase* caster = bullet ? bullet->FromCharacter.get() : nullptr;
    using Start = SkillPlacement::RandomHandleGlide::Start;
    if (Begin(caster, *data, RandomSknBonePosSkillData::NoHandleError, RandomSknBonePosSkillData::NoFloorError) !=
        Start::Moving) {
        RealizationElementEnd();
        return;
    }
    // Removing first keeps a single subscription when the action starts again during a glide; two
    // would advance the handle twice per update.
    bullet->UpdateAction.Remove(this, &RandomSknBonePosSkillAction::OnMove);
    bullet->UpdateAction.Add(this, &RandomSknBonePosSkillAction::OnMove);
    if (!data->IsEndNext) RealizationElementEnd();
}

void RandomSknBonePosSkillAction::OnMove() {
    BattleSkillBulletControl* bullet = Bullet();
    if (!bullet || !Step(data->MoveSpeed)) return;
    bullet->UpdateAction.Remove(this, &RandomSknBonePosSkillAction::OnMove);
    if (targetPosTrans.get() && data->IsEndNext) RealizationElementEnd();
}

void RandomSknBonePosSkillAction::OnStop(bool) {
    if (BattleSkillBulletControl* bullet = Bullet())
        bullet->UpdateAction.Remove(this, &RandomSknBonePosSkillAction::OnMove);
}
