#pragma once
#include <cstdint>
#include <vector>

#include "battle/sides/ABBattleEnemyMgr.h"
#include "battle/characters/CharacterContrBase.h"
#include "battle/modes/EnemyBatchSpawner.h"
#include "battle/modes/EnemySpawnAreas.h"
#include "config/EnemyGroup.h"
#include "framework/MsgManager.h"

class ABGameMgr;
class BattleLevelData;

/// An enemy side that spawns the battle's enemies in timed batches from its wave texts,
/// keeps the live list, books the kills and wins the battle once the last batch is out
/// and no enemy is left. The modes differ in where their texts come from and in what a
/// kill books. One object per mode for the whole run: `Install` sets every per-battle
/// field again. Main thread only.
class BatchEnemyMgr : public ABBattleEnemyMgr, public EnemySpawnAreas, public EnemyBatchSpawner {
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

    ABGameMgr* gameMsg = nullptr;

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
    /// last batch. Ignored once the list is empty (after the teardown). A battle whose
    /// batches lost an entry (its rows, template, area or HP missing) or never listed an
    /// enemy is lost instead, once the last batch is out and the field is clear.
    void EnemyDie(CharacterActionControl* characterContr) override;
    using EnemyBatchSpawner::SetCDEnd;

    void OnStart(MsgArgs* msgArgs);
    void OnEndGame(MsgArgs* msgArgs);
    void OnUpdate();
    void CheckEnd();
    void OnEnemyEnd(int aType, const CharacterContrBase::EventArgs& args);

protected:
    explicit BatchEnemyMgr(Rules rules) : EnemyBatchSpawner(rules.rowKind), rules_(rules) {}

    /// Takes what the mode reads from the battle's description.
    virtual void ReadDescription(const BattleLevelData& data) = 0;
    /// Forgets it at the teardown.
    virtual void ForgetDescription() = 0;
    int BatchTotal() const override { return TargertNum; }
    std::vector<config::EnemyGroupEntry> StringToData(const WaveSource& source, config::WaveTier tier) const override;
    bool CreateEntryEnemy(const config::EnemyGroupEntry& entry) override { return SpawnEntry(*this, entry); }
    /// Announces the batch count.
    void BatchCompleted() override;
    /// Factor on the drawn speed of new enemies.
    virtual float SpeedTimes() const { return 1; }

    /// Developer cheat: spawns every remaining batch at once, then lets every live enemy
    /// expire on its next frame, so each death is booked as usual.
    void DebugKillAllEnemy();

private:
    /// Ends the battle as won while it runs, once per battle.
    bool EndAsWon();
    void ScheduleSuccess();
    /// Ends a battle without wave data, or whose waves were broken, as lost, as a fallen
    /// house would: what was designed was not beaten, so nothing is paid.
    void LoseWithoutEnemies();
    /// Ends the running battle as lost, with its line, when its waves lost an entry or
    /// never listed an enemy; false otherwise.
    bool EndAsBroken();
    void Subscribe();
    void Unsubscribe();

    Rules rules_;
    bool hasWaves_ = false;
    /// Enemies listed in this battle.
    int listed_ = 0;
    bool won_ = false;
    bool successScheduled_ = false;
    /// The pending success step's key; 0 when none is pending.
    std::int64_t successTag_ = 0;
};
