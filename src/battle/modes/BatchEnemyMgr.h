#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "battle/ABBattleEnemyMgr.h"
#include "battle/CharacterContrBase.h"
#include "config/EnemyGroup.h"
#include "config/WaveRhythmColumns.h"
#include "engine/math/Rect.h"
#include "framework/MsgManager.h"

class ABGameMgr;
class BattleLevelData;

/// An enemy side that spawns the battle's enemies in timed batches from its wave texts,
/// keeps the live list, books the kills and wins the battle once the last batch is out
/// and no enemy is left. The modes differ in where their texts come from and in what a
/// kill books. One object per mode for the whole run: `Install` sets every per-battle
/// field again. Main thread only.
class BatchEnemyMgr : public ABBattleEnemyMgr {
public:
    /// What a mode does differently.
    struct Rules {
        /// The battle kind sent with each kill to achievements and pool tasks; 0 books no
        /// kill at all (no task, achievement, pool or kill-count progress).
        int killCode = 0;
        /// Kills of normal enemies and bosses also advance the stage chests and the wanted
        /// tasks.
        bool countsStageKills = false;
        /// New enemies take the buffs of `EnemyBridsBuffDic`.
        bool buffsNewEnemies = true;
        /// How the wave errors name the row, and whether attack and HP are read as 32-bit.
        config::WaveRowKind rowKind = config::WaveRowKind::Stage;
        bool thirtyTwoBit = false;
    };

    /// The battle's wave description as the mode reads it; views into rows and level data
    /// that stay alive for the battle.
    struct WaveSource {
        /// Periods, steps, pause and batch total; null when the battle has none.
        const WaveRhythmColumns* rhythm = nullptr;
        /// Group texts by `config::WaveTier`.
        std::array<config::EnemyGroupCells, 4> cells{};
        /// The row id quoted in data errors.
        int id = 0;
    };

    ABGameMgr* gameMsg = nullptr;
    /// Spawn areas; index = area number - 1.
    std::vector<engine::Rect> m_areaRects;
    int m_birdsPosNum = 0;
    std::vector<config::EnemyGroupEntry> m_NorEnemyGroups, m_MidEnemyGroups, m_SeniorEnemyGroups, m_BossEnemyGroups;
    std::vector<config::SpawnStep> m_NorEnemyInterval, m_MidEnemyInterval, m_SeniorEnemyInterval, m_BossEnemyInterval;
    /// Seconds of pause between batches.
    float m_createSpaceTime = 0;
    /// From the battle's start until the last batch is out or the battle ends.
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

    /// Reads the spawn areas and the waves of the battle being installed and listens for
    /// the start and the end of the fight. A battle without a wave description logs it
    /// and never spawns nor wins from this side.
    void Install() override;
    /// The enemy initialised, listed (one `EnemyBorn`) and buffed; null when its rows or
    /// template are missing.
    CharacterActionControl* CreateEnemyOne(int characterID, CharacterTP characterTP, engine::Vector3 _pos,
                                           std::int64_t _attack, std::int64_t _hp, int aLevel, int aStar) override;
    /// Listed once: a listed enemy is neither added again nor announced again.
    void AddEnemy(CharacterActionControl* soldierContr) override;
    void Uninstall() override;
    /// Books the death, then ends the battle as won when it was the last enemy after the
    /// last batch. Ignored once the list is empty (after the teardown).
    void EnemyDie(CharacterActionControl* characterContr) override;
    /// Ends a running pause (or the wait for the first batch): the next batch's first step
    /// spawns next frame. Nothing while a batch spawns or after the last one.
    void SetCDEnd();

    void OnStart(MsgArgs* msgArgs);
    void OnEndGame(MsgArgs* msgArgs);
    void OnUpdate();
    void CheckEnd();
    void OnEnemyEnd(int aType, const CharacterContrBase::EventArgs& args);

protected:
    explicit BatchEnemyMgr(Rules rules) : rules_(rules) {}

    /// Takes what the mode reads from the battle's description.
    virtual void ReadDescription(const BattleLevelData& data) = 0;
    /// Forgets it at the teardown.
    virtual void ForgetDescription() = 0;
    virtual WaveSource Source() const = 0;
    /// Factor on the drawn speed of new enemies.
    virtual float SpeedTimes() const { return 1; }

    /// Developer cheat: spawns every remaining batch at once, then lets every live enemy
    /// expire on its next frame, so each death is booked as usual.
    void DebugKillAllEnemy();

private:
    void ReadSpawnAreas(engine::Transform* sceneRoot);
    void ParseWaves(const WaveSource& source);
    std::vector<config::EnemyGroupEntry> StringToData(const WaveSource& source, config::WaveTier tier) const;
    std::vector<config::SpawnStep> StringToDataInterval(const WaveSource& source, config::WaveTier tier) const;
    /// The group and steps of the next batch.
    std::pair<const std::vector<config::EnemyGroupEntry>*, const std::vector<config::SpawnStep>*> GetGroup() const;
    void CreateEnemyBatch();
    void UpdataEnmeyCreate();
    /// False (logged) when the entry cannot be spawned: the batch goes on without it.
    bool CreateEntryEnemy(const config::EnemyGroupEntry& entry);
    void CompleteBatch();
    /// Ends the battle as won while it runs, once per battle.
    bool EndAsWon();
    void ScheduleSuccess();
    void Subscribe();
    void Unsubscribe();

    Rules rules_;
    bool hasWaves_ = false;
    bool won_ = false;
    bool successScheduled_ = false;
};
