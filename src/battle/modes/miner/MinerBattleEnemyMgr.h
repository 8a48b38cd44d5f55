#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "battle/sides/ABBattleEnemyMgr.h"
#include "battle/characters/CharacterContrBase.h"
#include "battle/modes/EnemyBatchSpawner.h"
#include "battle/modes/EnemySpawnAreas.h"
#include "config/MinerSatageConfig.h"
#include "data/progression/MinerBattleData.h"
#include "framework/MsgArgs.h"
#include "framework/Singleton.h"

class MinerGameMgr;
struct MinerWaveConfig;
struct MinerWavePoolConfig;

/// The mining mode's enemy side: a run of numbered waves against one house. Each wave
/// draws its content from the wave's pool and spawns it in batches; a wave is over when
/// its batches are out and no enemy is left, and the next starts at once. Every wave end
/// hands the run's snapshot to the description's `onCustom`. Ordinary kills give run
/// experience that buys buff choices at the stage's thresholds. The run is won when the
/// stage's last wave is over. One object for the whole game; main thread only.
class MinerBattleEnemyMgr : public ABBattleEnemyMgr,
                            public EnemySpawnAreas,
                            public NuvoFramework::Singleton::Singleton<MinerBattleEnemyMgr> {
public:
    static constexpr int KillCode = 5;
    static constexpr const char* SelectedBuffPath = "Prefabs/UI/Miner/Canvas_MinerSceneSelectedBuff";

    /// The batches of the current wave.
    class WaveTool : public EnemyBatchSpawner {
    public:
        explicit WaveTool(MinerBattleEnemyMgr& owner);
        ~WaveTool() override;

        /// Running a wave.
        bool isInstall = false;
        MinerBattleEnemyMgr* enemyMgr;
        /// The wave's row and the content drawn from its pool; null when missing.
        const MinerWaveConfig* minerWaveConfig = nullptr;
        const MinerWavePoolConfig* curMinerContentConfig = nullptr;

        /// Starts wave `aWave` (from 0) of stage `aStageID`: its first batch comes on the
        /// frame after the next. Nothing while a wave runs. A wave without a row or content
        /// logs it and spawns nothing: it ends as soon as the field is clear.
        void Install(int aStageID, int aWave);
        void UnInstall();
        void IniteAnalysisConfig();
        void OnUpdate();
        /// After the last batch: once the field is clear in a running game, the next wave.
        void CheckNextWave();
        using EnemyBatchSpawner::SetCDEnd;

    protected:
        WaveSource Source() const override;
        int BatchTotal() const override;
        /// Attack additions and HP factors on the soldiers' own values.
        std::vector<config::EnemyGroupEntry> StringToData(const WaveSource& source,
                                                          config::WaveTier tier) const override;
        bool CreateEntryEnemy(const config::EnemyGroupEntry& entry) override;
        void BatchCompleted() override;

    private:
        void WatchClear();
        void Unhook();
    };

    MinerBattleEnemyMgr();
    ~MinerBattleEnemyMgr() override;

    MinerGameMgr* gameMsg = nullptr;
    /// The run's snapshot, shared with the game manager.
    std::shared_ptr<MinerBattleData> battleData;
    std::optional<MinerSatageConfig> curStageConfig;
    WaveTool waveTool;
    /// From the battle's start until the last wave is over or the battle ends.
    bool isCanCreate = false;
    /// Waves completed in this run.
    int CurWave = 0;
    int oneSoldierExpOr = 0;
    /// Bonus fraction on the experience per kill; buffs raise and lower it.
    float oneSoldierExpAddPre = 0;
    /// A buff choice is on screen; the choice clears it.
    bool IsShowSelectedBuff = false;

    /// Experience per ordinary kill: the stage's plus its bonus, rounded half to even.
    int OneSoldierExp() const;
    /// Adds `aAddPre` to the experience bonus; a negative value takes it back. Nothing
    /// else resets it.
    void AddSoldierExpPre(float aAddPre) { oneSoldierExpAddPre += aAddPre; }

    /// Takes the run and the stage from the mining game manager and listens for the start
    /// and the end of the fight; the waves parse their own content when they start.
    void Install() override;
    /// The enemy listed (one `EnemyBorn`) and given the enemies' buffs.
    CharacterActionControl* CreateEnemyOne(int characterID, CharacterTP characterTP, engine::Vector3 _pos,
                                           std::int64_t _attack, std::int64_t _hp, int aLevel, int aStar) override;
    /// Listed once: a listed enemy is neither added again nor announced again.
    void AddEnemy(CharacterActionControl* soldierContr) override;
    /// Ends the waves and removes every enemy. An open buff choice is forgotten, so the
    /// next battle of the run offers it again.
    void Uninstall() override;
    /// Books the kill, gives its experience, then wins when it was the last enemy after
    /// the last wave. Ignored once the list is empty (after the teardown). A battle whose
    /// waves lost an entry (its rows, template, area or HP missing, or a wave its content)
    /// is lost instead, once the last wave is over.
    void EnemyDie(CharacterActionControl* characterContr) override;

    /// Ends the current wave and starts the next, or ends the waves after the last.
    void NextWave();
    /// Offers a buff choice when the run's experience has reached the next threshold.
    void CheckShowSelectedBuff();

    void OnStart(MsgArgs* msgArgs);
    void OnEndGame(MsgArgs* msgArgs);
    void CheckEnd();
    void OnEnemyEnd(int aType, const CharacterContrBase::EventArgs& args);

private:
    bool EndAsWon();
    /// Ends the running battle as lost, with its line, when a wave lost an entry; false
    /// otherwise.
    bool EndAsBroken();
    void ScheduleSuccess();
    void Unhook();
    /// Keeps the first wave entry of the battle that gave no enemy (wave from 1).
    void NoteLost(int wave, int id);

    /// The first entry of this battle that gave no enemy: its wave and soldier (or wave) id.
    std::optional<EnemyBatchSpawner::LostEntry> lost_;

    bool won_ = false;
    bool successScheduled_ = false;
    /// The delayed success step's key, cancelled when the battle goes first.
    std::int64_t successTag_ = 0;
};
