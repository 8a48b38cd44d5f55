#pragma once
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "config/EnemyGroup.h"
#include "config/WaveRhythmColumns.h"

/// The timed batches of one wave description: it parses the four tiers' groups and spawn
/// rhythms, picks each batch's tier, spawns the batch step by step and pauses between
/// batches. The owner feeds it a frame at a time with `StepBatches`, says where the texts
/// come from and how an entry becomes an enemy, and hears of each finished batch. Main
/// thread only.
class EnemyBatchSpawner {
public:
    /// A wave description as the owner reads it; views into rows and level data that stay
    /// alive while it spawns.
    struct WaveSource {
        /// Periods, steps, pause and batch total; null when there is none.
        const WaveRhythmColumns* rhythm = nullptr;
        /// Group texts by `config::WaveTier`.
        std::array<config::EnemyGroupCells, 4> cells{};
        /// The row id quoted in data errors.
        int id = 0;
    };

    /// A wave entry that gave no enemy: the batch it was due in (from 1) and its soldier
    /// id (0 when the id itself did not read).
    struct LostEntry {
        int batch = 0;
        int id = 0;
    };

    virtual ~EnemyBatchSpawner() = default;

    /// The first entry of this description that gave no enemy (a missing soldier, action
    /// or character row or template, an area or HP it cannot have); nothing while every
    /// entry came.
    const std::optional<LostEntry>& FirstLost() const { return firstLost_; }
    /// The line of a battle of stage `stage` that ends lost since its waves lost `lost`,
    /// or (without it) described no enemy at all.
    static void ReportBrokenWaves(int stage, const std::optional<LostEntry>& lost);

    std::vector<config::EnemyGroupEntry> m_NorEnemyGroups, m_MidEnemyGroups, m_SeniorEnemyGroups, m_BossEnemyGroups;
    std::vector<config::SpawnStep> m_NorEnemyInterval, m_MidEnemyInterval, m_SeniorEnemyInterval, m_BossEnemyInterval;
    /// Seconds of pause between batches.
    float m_createSpaceTime = 0;
    /// Batches go on; false once the last is out or the spawning stopped.
    bool isCanCreate = false;
    /// Batches completely spawned.
    int CurCreateCount = 0;
    /// Seconds left of the pause before the next batch; exactly -1 while a batch spawns
    /// and after the last one.
    float m_curCreateEnmeyLeftTime = -1;
    /// The batch being spawned; none between batches.
    std::optional<std::vector<config::EnemyGroupEntry>> curGroup;
    std::vector<config::SpawnStep> curIntervalArray;
    int curInGroupIndex = 0;
    int curGroupLeftCreateNum = 0;
    int curSpaceIndex = 0;
    float curInGroupSpaceLeftTime = 0;

protected:
    explicit EnemyBatchSpawner(config::WaveRowKind rowKind) : rowKind_(rowKind) {}

    virtual WaveSource Source() const = 0;
    /// The batches of one description.
    virtual int BatchTotal() const = 0;
    /// The group of `tier` as the owner's table reads it.
    virtual std::vector<config::EnemyGroupEntry> StringToData(const WaveSource& source, config::WaveTier tier) const = 0;
    /// False (logged) when the entry cannot be spawned: the batch goes on without it.
    virtual bool CreateEntryEnemy(const config::EnemyGroupEntry& entry) = 0;
    /// After `CurCreateCount` grew; `isCanCreate` is already false after the last batch.
    virtual void BatchCompleted() = 0;

    /// Parses every tier of `source`: the groups first, then the rhythms, in the designers'
    /// order.
    void ParseWaves(const WaveSource& source);
    /// Clears every parsed tier.
    void ClearWaves();
    /// The first batch starts on the next step.
    void BeginBatches();
    /// One frame of the batches: the pause, or the running batch's next step.
    void StepBatches();
    /// Ends a running pause (or the wait for the first batch): the next batch's first step
    /// spawns next frame. Nothing while a batch spawns or after the last one.
    void SetCDEnd();
    std::vector<config::SpawnStep> StringToDataInterval(const WaveSource& source, config::WaveTier tier) const;
    /// The group and steps of the next batch.
    std::pair<const std::vector<config::EnemyGroupEntry>*, const std::vector<config::SpawnStep>*> GetGroup() const;
    void CreateEnemyBatch();
    void UpdataEnmeyCreate();

private:
    void CompleteBatch();
    config::WaveTier NextTier() const;
    void Lose(int id);

    config::WaveRowKind rowKind_;
    /// By tier: the id of the first entry the parse left out (0 when it did not read), or
    /// nothing.
    std::array<std::optional<int>, 4> cutAt_{};
    std::optional<LostEntry> firstLost_;
};
