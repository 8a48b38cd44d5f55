/*
 * Ties the wave columns of a row to the shared parser: TierOf picks a tier, Cells gathers its four
 * lists, and Group parses them with stage-style errors.
 */
#include "config/EnemyWaveColumns.h"

config::WaveTier EnemyWaveColumns::TierOf(int wave) const {
    return ChooseTier(wave, !MidEnemyIDList.empty(), !SeniorEnemyIDList.empty(), !BoosEnemyIDList.empty());
}

// The views point into this row's strings, so they hold only while the row lives and its columns
// stay unchanged.
config::EnemyGroupCells EnemyWaveColumns::Cells(config::WaveTier tier) const {
    switch (tier) {
        case config::WaveTier::Mid:
            return {MidEnemyIDList, MidEnemyNumList, MidEnemyAttackList, MidEnemyHPList};
        case config::WaveTier::Senior:
            return {SeniorEnemyIDList, SeniorEnemyNumList, SeniorEnemyAttackList, SeniorEnemyHPList};
        case config::WaveTier::Boos:
            return {BoosEnemyIDList, BoosEnemyNumList, BoosEnemyAttackList, BoosEnemyHPList};
        case config::WaveTier::Nor:
            break;
    }
    // Reached by Nor through its break.
    return {NorEnemyIDList, NorEnemyNumList, NorEnemyAttackList, NorEnemyHPList};
}

std::vector<config::EnemyKind> EnemyWaveColumns::Group(config::WaveTier tier, int id) const {
    return config::ParseTierGroup<std::int64_t>(tier == config::WaveTier::Nor, Cells(tier), config::WaveRowKind::Stage,
                                                id);
}
