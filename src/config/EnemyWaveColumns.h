#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "config/EnemyGroup.h"
#include "config/WaveRhythmColumns.h"

/// The twenty-five enemy wave columns shared by the main stages, the character-fragment
/// levels and the skill previews: per tier the enemy ids, counts, attacks and HP (each a
/// "," list, quoted in the file), then the spacings and rhythms.
struct EnemyWaveColumns : WaveRhythmColumns {
    std::string NorEnemyIDList;
    std::string MidEnemyIDList;
    std::string SeniorEnemyIDList;
    std::string BoosEnemyIDList;
    std::string NorEnemyNumList;
    std::string MidEnemyNumList;
    std::string SeniorEnemyNumList;
    std::string BoosEnemyNumList;
    std::string NorEnemyAttackList;
    std::string MidEnemyAttackList;
    std::string SeniorEnemyAttackList;
    std::string BoosEnemyAttackList;
    std::string NorEnemyHPList;
    std::string MidEnemyHPList;
    std::string SeniorEnemyHPList;
    std::string BoosEnemyHPList;

    /// The tier of wave `wave` (from 1); a tier with an empty id list is never chosen.
    config::WaveTier TierOf(int wave) const;
    /// The cells of `tier`.
    config::EnemyGroupCells Cells(config::WaveTier tier) const;
    /// The group of `tier`, errors naming row `id`; an empty normal tier logs
    /// "普通敌人不可以为空".
    std::vector<config::EnemyKind> Group(config::WaveTier tier, int id) const;

    /// The twenty-five columns, for a row class that derives from this one.
    template <class Row>
    static std::vector<config::Field<Row>> Columns() {
        using Self = Row;
        std::vector<config::Field<Row>> fields{
            HD_FIELD(NorEnemyIDList),     HD_FIELD(MidEnemyIDList),        HD_FIELD(SeniorEnemyIDList),
            HD_FIELD(BoosEnemyIDList),    HD_FIELD(NorEnemyNumList),       HD_FIELD(MidEnemyNumList),
            HD_FIELD(SeniorEnemyNumList), HD_FIELD(BoosEnemyNumList),      HD_FIELD(NorEnemyAttackList),
            HD_FIELD(MidEnemyAttackList), HD_FIELD(SeniorEnemyAttackList), HD_FIELD(BoosEnemyAttackList),
            HD_FIELD(NorEnemyHPList),     HD_FIELD(MidEnemyHPList),        HD_FIELD(SeniorEnemyHPList),
            HD_FIELD(BoosEnemyHPList)};
        auto rhythm = WaveRhythmColumns::Columns<Row>();
        fields.insert(fields.end(), rhythm.begin(), rhythm.end());
        return fields;
    }
};
