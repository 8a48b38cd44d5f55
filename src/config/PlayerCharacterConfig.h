/*
 * Holds one star stage of a role as plain data, with ConfigColumns naming the members for the row
 * base. Numbers start at zero and texts and lists start empty, so a member that nothing fills
 * keeps that value.
 */
#pragma once
#include <string>

#include "config/ConfigRow.h"

/// One star stage of a role: texts, art, battle values, costs and passive skills.
struct PlayerCharacterConfig : ConfigRow<PlayerCharacterConfig> {
    int ID = 0;
    int Name = 0;
    int Des = 0;
    int Des1 = 0;
    int Quality = 0;
    // Mining buff cards address roles by this value: MinerBuffConfig::LocateTPOf turns code 803
    // into position type 3.
    int LocateTP = 0;
    std::string Icon;
    std::string Prefab;
    int Attack = 0;
    float CriticalPossibility = 0;
    float CriticalHit = 0;
    float LevelAddCoefficient = 0;
    float StarAddCoefficient = 0;
    int Hp = 0;
    int FragID = 0;
    int UnlockFrag = 0;
    // The fragment, coin and star-up item costs share one layout: a base, an addition, a stage
    // length and a stage addition.
    int UpgradeBaseFrag = 0;
    int UpgradeFragAdd = 0;
    int UpgradeFragStageLen = 0;
    int UpgradeFragStageAdd = 0;
    int UpgradeBaseCoin = 0;
    int UpgradeCoinAdd = 0;
    int UpgradeCoinStageLen = 0;
    int UpgradeCoinStageAdd = 0;
    int UpstarItemID = 0;
    int UpstarItemBase = 0;
    int UpstarItemAdd = 0;
    int UpstarItemStageLen = 0;
    int UpstarItemStageAdd = 0;
    int UpstarNeedLevelBase = 0;
    float PowerCoefficient = 0;
    int ActionID = 0;
    int IsSellFrag = 0;
    int FuncOpen = 0;
    int FuncOpenOld = 0;
    config::IntList PassiveSkills;
    config::IntList PassiveSkillsExtra;
    float PassiceBaseProb = 0;
    float PassiceUprob = 0;
    int EquipmentID = 0;
    static const config::Fields<Self>& ConfigColumns();
};

extern template class ConfigRow<PlayerCharacterConfig>;
