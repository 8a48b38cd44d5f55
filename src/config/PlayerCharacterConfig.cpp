/*
 * Names the forty columns of a role's star stage and instantiates the row base for them. The list
 * is built on the first ConfigColumns call and handed out by reference afterwards, so callers
 * share one object.
 */
#include "config/PlayerCharacterConfig.h"

const config::Fields<PlayerCharacterConfig::Self>& PlayerCharacterConfig::ConfigColumns() {
    // The order follows the member declarations in the header, which makes the two easy to compare
    // when a column is added.
    static const config::Fields<Self> fields{HD_FIELD(ID), HD_FIELD(Name), HD_FIELD(Des), HD_FIELD(Des1), HD_FIELD(Quality), HD_FIELD(LocateTP), HD_FIELD(Icon), HD_FIELD(Prefab), HD_FIELD(Attack), HD_FIELD(CriticalPossibility), HD_FIELD(CriticalHit), HD_FIELD(LevelAddCoefficient), HD_FIELD(StarAddCoefficient), HD_FIELD(Hp), HD_FIELD(FragID), HD_FIELD(UnlockFrag), HD_FIELD(UpgradeBaseFrag), HD_FIELD(UpgradeFragAdd), HD_FIELD(UpgradeFragStageLen), HD_FIELD(UpgradeFragStageAdd), HD_FIELD(UpgradeBaseCoin), HD_FIELD(UpgradeCoinAdd), HD_FIELD(UpgradeCoinStageLen), HD_FIELD(UpgradeCoinStageAdd), HD_FIELD(UpstarItemID), HD_FIELD(UpstarItemBase), HD_FIELD(UpstarItemAdd), HD_FIELD(UpstarItemStageLen), HD_FIELD(UpstarItemStageAdd), HD_FIELD(UpstarNeedLevelBase), HD_FIELD(PowerCoefficient), HD_FIELD(ActionID), HD_FIELD(IsSellFrag), HD_FIELD(FuncOpen), HD_FIELD(FuncOpenOld), HD_FIELD(PassiveSkills), HD_FIELD(PassiveSkillsExtra), HD_FIELD(PassiceBaseProb), HD_FIELD(PassiceUprob), HD_FIELD(EquipmentID)};
    return fields;
}

template class ConfigRow<PlayerCharacterConfig>;
