/*
 * Connects a skill element to the skill holding it by following the back links; while one of them
 * is unset there is no owner, and a level text is silently dropped.
 */
#include "data/battledata/BattleSkillElementBase.h"

#include "data/battledata/BattleSkillData.h"

BattleSkillData* BattleSkillElementBase::OwnerSkill() const {
    if (!BulletData || !BulletData->OfLauncherData) return nullptr;
    return BulletData->OfLauncherData->OfSkill;
}

void BattleSkillElementBase::AddUpDes(const std::string& text) const {
    if (BattleSkillData* skill = OwnerSkill()) skill->AddUpDes(text);
}

void BattleSkillElementBase::CheckChain(const ElementPlace& place) {
    BattleDataValue::CheckSelfChain(place, TypeName, IsAtionOne, StarMsgIndex, "NextMsgIndex", NextMsgIndex);
}
