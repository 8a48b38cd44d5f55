#include "battle/buffs/BuffElementSlots.h"

#include "battle/SGameManager.h"
#include "data/battledata/BuffData.h"
#include "battle/buffs/CooldownBuffElements.h"
#include "battle/buffs/PresentationBuffElements.h"
#include "battle/buffs/ReboundBuffElements.h"
#include "battle/buffs/ResistanceBuffElements.h"
#include "battle/buffs/ShowBattleTipTextBuffElement.h"
#include "battle/buffs/StateBuffElements.h"

namespace {

template <class... Kinds>
void RegistKinds() {
    (BuffElementSlots::Regist<Kinds>(Kinds::KindName), ...);
}

}  // namespace

void BuffElementSlots::Regist() {
    BuffData::IsEditorPreview = [] { return SGameManager::Instance().IsEditor; };
    // Cool-downs, rebound, resistance, presentation; states, blocks, camp and battle-wide values.
    RegistKinds<NorSkillCDPercBuffData, MaxSkillCDPercBuffData, OtherSkillCDPrecBuffData, ChangeBigSkillCDSpeedBuffData,
                RomdonDelCDPreBuffData, HurtReboundBuffData, HurtReboundValueBuffData, ReboundFromActtackProBuffData,
                ReboundSelfActtackProBuffData, SetRebountValueRatioBuffData, ResistanceStateBuffData,
                CheckResistanceStateBuffData, ResistanceMassiveHurtBuffData, ResistanceNormalHurtBuffData,
                ChangeAniScaleBuffData, ChangeFromIdleAniBuffData, ChangeFromWalkAniBuffData, ChangePrefabColorBuffData,
                ChangeSkillIconStateBuffData, ChangeSkinBuffData, CreateVfxOfHangBuffData, PlayAniOfHangBuffData, ShowBattleTipTextBuffData,
                AddStateBuffData, AttackStateBuffData, MoveStateBuffData, ChangeAtrrTPBuffData,
                SetHouseInvincibleBuffData, SuccessCoinPreBuffData, MinerExpUpBuffData>();
}
