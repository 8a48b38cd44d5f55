#include "battle/buffs/BuffElementSlots.h"

#include "battle/SGameManager.h"
#include "data/battledata/BuffData.h"

#include "battle/buffs/AttackBuffElements.h"
#include "battle/buffs/ContinuousDamageBuffData.h"
#include "battle/buffs/HpBuffElements.h"
#include "battle/buffs/ShieldBuffElements.h"
#include "battle/buffs/SpeedBuffElements.h"

void BuffElementSlots::Regist() {
    BuffData::IsEditorPreview = [] { return SGameManager::Instance().IsEditor; };

    Regist<AddHPBuffData>(AddHPBuffData::KindName);
    Regist<AddMaxHPPreBuffData>(AddMaxHPPreBuffData::KindName);
    Regist<ChangeHPPercBuffData>(ChangeHPPercBuffData::KindName);
    Regist<ChangeMaxHPBuffData>(ChangeMaxHPBuffData::KindName);
    Regist<ChangeMaxHPPercBuffData>(ChangeMaxHPPercBuffData::KindName);
    Regist<SetHpBuffData>(SetHpBuffData::KindName);
    Regist<UpHouseRestoreHPSpeedBuffData>(UpHouseRestoreHPSpeedBuffData::KindName);
    Regist<LimitHouseRecoveryBuffData>(LimitHouseRecoveryBuffData::KindName);
    Regist<ContinuousDamageBuffData>(ContinuousDamageBuffData::KindName);
    Regist<AddShieldBuffData>(AddShieldBuffData::KindName);
    Regist<AddShieldByLevelPowerBuffData>(AddShieldByLevelPowerBuffData::KindName);
    Regist<AddShieldValueBuffData>(AddShieldValueBuffData::KindName);
    Regist<AttackPercBuffData>(AttackPercBuffData::KindName);
    Regist<SetAttackOfBuffFromPreBuffData>(SetAttackOfBuffFromPreBuffData::KindName);
    Regist<ChangeCriticalBuffData>(ChangeCriticalBuffData::KindName);
    Regist<ChangeCriticalProbBuffData>(ChangeCriticalProbBuffData::KindName);
    Regist<ChangeSpeedNumBuffData>(ChangeSpeedNumBuffData::KindName);
    Regist<ChangeSpeedPrecBuffData>(ChangeSpeedPrecBuffData::KindName);
    Regist<BackMoveBuffData>(BackMoveBuffData::KindName);
    Regist<MoveOfDirBuffData>(MoveOfDirBuffData::KindName);
}
