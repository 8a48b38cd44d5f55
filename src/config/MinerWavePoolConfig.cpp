/*
 * Turns one row of wave content into enemy groups. TierOf picks a tier for a group number, Cells
 * gathers that tier's four text columns, and Group parses them into enemy kinds. The two static
 * functions then apply a parsed addition or factor to a soldier's own value.
 */
#include "config/MinerWavePoolConfig.h"

#include <cmath>

const config::Fields<MinerWavePoolConfig::Self>& MinerWavePoolConfig::ConfigColumns() {
    static const config::Fields<Self> fields{
        {HD_FIELD(ID), HD_FIELD(StageName), HD_FIELD(BG), HD_FIELD(NorEnemyLvList), HD_FIELD(MidEnemyLvList),
         HD_FIELD(SeniorEnemyLvList), HD_FIELD(BoosEnemyLvList), HD_FIELD(NorEnemyNumList), HD_FIELD(MidEnemyNumList),
         HD_FIELD(SeniorEnemyNumList), HD_FIELD(BoosEnemyNumList), HD_FIELD(NorEnemyHPList), HD_FIELD(MidEnemyHPList),
         HD_FIELD(SeniorEnemyHPList), HD_FIELD(BoosEnemyHPList), HD_FIELD(NorEnemyAttackList),
         HD_FIELD(MidEnemyAttackList), HD_FIELD(SeniorEnemyAttackList), HD_FIELD(BoosEnemyAttackList)},
        WaveRhythmColumns::Columns<Self>(),
        {HD_FIELD(Reward), HD_FIELD(RewardExtra), HD_FIELD(Buff)}};
    return fields;
}

config::WaveTier MinerWavePoolConfig::TierOf(int group) const {
    // The normal tier has no flag of its own; only the other three report whether they have ids.
    return ChooseTier(group, !MidEnemyLvList.empty(), !SeniorEnemyLvList.empty(), !BoosEnemyLvList.empty());
}

// The order is levels, numbers, attack, HP, while the row declares HP before attack. All are
// strings, so a swapped pair would still compile.
config::EnemyGroupCells MinerWavePoolConfig::Cells(config::WaveTier tier) const {
    switch (tier) {
        case config::WaveTier::Mid:
            return {MidEnemyLvList, MidEnemyNumList, MidEnemyAttackList, MidEnemyHPList};
        case config::WaveTier::Senior:
            return {SeniorEnemyLvList, SeniorEnemyNumList, SeniorEnemyAttackList, SeniorEnemyHPList};
        case config::WaveTier::Boos:
            return {BoosEnemyLvList, BoosEnemyNumList, BoosEnemyAttackList, BoosEnemyHPList};
        case config::WaveTier::Nor:
            break;
    }
    // The normal tier leaves the switch to reach this return.
    return {NorEnemyLvList, NorEnemyNumList, NorEnemyAttackList, NorEnemyHPList};
}

std::vector<config::EnemyKindOf<float>> MinerWavePoolConfig::Group(config::WaveTier tier) const {
    return config::ParseTierGroup<float>(tier == config::WaveTier::Nor, Cells(tier), config::WaveRowKind::Miner, ID);
}

// The default rounding mode rounds halves to even.
int MinerWavePoolConfig::EnemyAttack(int soldierAttack, float addition) {
    return static_cast<int>(std::nearbyint(static_cast<double>(soldierAttack) + addition));
}

int MinerWavePoolConfig::EnemyHp(int soldierHp, float factor) {
    // The product is taken in double, since a float cannot hold every int above 16777216. A factor
    // of 0.5 turns 5 into 2 and 7 into 4.
    return static_cast<int>(std::nearbyint(static_cast<double>(factor) * soldierHp));
}

template class ConfigRow<MinerWavePoolConfig>;
