#pragma once
#include <string>
#include <vector>

#include "config/ConfigRow.h"
#include "config/EnemyGroup.h"
#include "config/WaveRhythmColumns.h"

/// One wave's content in the mining mode: groups in the wave-column syntax, with HP factors and
/// attack additions on the soldiers' own values (HP lists before attack lists).
struct MinerWavePoolConfig : ConfigRow<MinerWavePoolConfig>, WaveRhythmColumns {
    int ID = 0;
    int StageName = 0;
    std::string BG;
    std::string NorEnemyLvList;
    std::string MidEnemyLvList;
    std::string SeniorEnemyLvList;
    std::string BoosEnemyLvList;
    std::string NorEnemyNumList;
    std::string MidEnemyNumList;
    std::string SeniorEnemyNumList;
    std::string BoosEnemyNumList;
    std::string NorEnemyHPList;
    std::string MidEnemyHPList;
    std::string SeniorEnemyHPList;
    std::string BoosEnemyHPList;
    std::string NorEnemyAttackList;
    std::string MidEnemyAttackList;
    std::string SeniorEnemyAttackList;
    std::string BoosEnemyAttackList;
    config::IntIntMap Reward;
    config::IntIntMap RewardExtra;
    config::IntList Buff;
    static const config::Fields<Self>& ConfigColumns();

    /// The tier of group `group` (from 1); a tier with an empty id list is never chosen.
    config::WaveTier TierOf(int group) const;
    config::EnemyGroupCells Cells(config::WaveTier tier) const;
    /// The kinds of `tier` with their HP factors and attack additions; faults are logged as
    /// for the main stages.
    std::vector<config::EnemyKindOf<float>> Group(config::WaveTier tier) const;
    /// A soldier's attack in this mode: its own plus the addition, rounded half to even.
    static int EnemyAttack(int soldierAttack, float addition);
    /// A soldier's HP in this mode: its own times the factor, rounded half to even.
    static int EnemyHp(int soldierHp, float factor);
};

extern template class ConfigRow<MinerWavePoolConfig>;
