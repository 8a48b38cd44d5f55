/*
 * Connects buff data to the running battle in one call: it installs the editor-preview hook on
 * BuffData and puts the element classes named in two type lists into BattleElementRegistry. Both
 * lists expand through one helper, so a class and the name it is filed under stay paired in its
 * own KindName. A new element kind is added by including its header and naming the class in one of
 * the lists.
 */
#include "battle/buffs/BuffElementSlots.h"

#include "battle/SGameManager.h"
#include "data/battledata/BuffData.h"
#include "battle/buffs/AttackBuffElements.h"
#include "battle/buffs/ContinuousDamageBuffData.h"
#include "battle/buffs/HpBuffElements.h"
#include "battle/buffs/ShieldBuffElements.h"
#include "battle/buffs/SpeedBuffElements.h"
#include "battle/buffs/CooldownBuffElements.h"
#include "battle/buffs/PresentationBuffElements.h"
#include "battle/buffs/ReboundBuffElements.h"
#include "battle/buffs/ResistanceBuffElements.h"
#include "battle/buffs/ShowBattleTipTextBuffElement.h"
#include "battle/buffs/StateBuffElements.h"

namespace {

// Folds over the comma operator, so the classes register from left to right, each under its own
// KindName. The explicit template argument selects the one-argument Regist, not the parameterless
// one that calls this helper.
template <class... Kinds>
void RegistKinds() {
    (BuffElementSlots::Regist<Kinds>(Kinds::KindName), ...);
}

}  // namespace

// The two lists are split by theme only; both calls do the same work.
void BuffElementSlots::Regist() {
    // The lambda captures nothing and asks SGameManager when it is called, so the answer follows
    // IsEditor at that moment rather than at registration.
    BuffData::IsEditorPreview = [] { return SGameManager::Instance().IsEditor; };
    // HP, shields, attack and speed.
    RegistKinds<AddHPBuffData, AddMaxHPPreBuffData, ChangeHPPercBuffData, ChangeMaxHPBuffData, ChangeMaxHPPercBuffData,
                SetHpBuffData, UpHouseRestoreHPSpeedBuffData, LimitHouseRecoveryBuffData, ContinuousDamageBuffData,
                AddShieldBuffData, AddShieldByLevelPowerBuffData, AddShieldValueBuffData, AttackPercBuffData,
                SetAttackOfBuffFromPreBuffData, ChangeCriticalBuffData, ChangeCriticalProbBuffData, ChangeSpeedNumBuffData,
                ChangeSpeedPrecBuffData, BackMoveBuffData, MoveOfDirBuffData>();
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
