#pragma once
#include <any>

#include "battle/level/BattleLevelData.h"
#include "battle/modes/BatchEnemyMgr.h"
#include "config/EnemyWaveColumns.h"

/// An enemy side whose waves are the columns of the battle's configuration row (the
/// description's `customConfig`).
template <class Row>
class RowBatchEnemyMgr : public BatchEnemyMgr {
public:
    /// The battle's row; null outside a battle or when the row is missing.
    const Row* curStageConfig = nullptr;

protected:
    using BatchEnemyMgr::BatchEnemyMgr;

    void ReadDescription(const BattleLevelData& data) override {
        const Row* const* row = std::any_cast<const Row*>(&data.customConfig);
        curStageConfig = row ? *row : nullptr;
    }
    void ForgetDescription() override { curStageConfig = nullptr; }
    WaveSource Source() const override {
        if (!curStageConfig) return {};
        const EnemyWaveColumns& w = *curStageConfig;
        return {&w,
                {w.Cells(config::WaveTier::Nor), w.Cells(config::WaveTier::Mid), w.Cells(config::WaveTier::Senior),
                 w.Cells(config::WaveTier::Boos)},
                curStageConfig->ID};
    }
};
