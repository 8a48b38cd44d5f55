#include "config/EnemyWaveColumns.h"

#include "framework/Log.h"

config::WaveTier EnemyWaveColumns::TierOf(int wave) const {
    return ChooseTier(wave, !MidEnemyIDList.empty(), !SeniorEnemyIDList.empty(), !BoosEnemyIDList.empty());
}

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
    return {NorEnemyIDList, NorEnemyNumList, NorEnemyAttackList, NorEnemyHPList};
}

std::vector<config::EnemyKind> EnemyWaveColumns::Group(config::WaveTier tier, std::string_view owner, int id) const {
    if (tier == config::WaveTier::Nor && NorEnemyIDList.empty()) {
        Log::Error(std::string(owner) + " " + std::to_string(id) + " 普通敌人不可以为空", LogColor::green);
        return {};
    }
    return config::ParseEnemyGroup<std::int64_t>(Cells(tier), owner, id);
}
