#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "data/BaseFuncManager.h"
#include "data/progression/InstanceSeats.h"
#include "data/progression/MinerBattleData.h"
#include "data/progression/MinerStage.h"
#include "engine/core/Delegate.h"
#include "engine/core/Routine.h"
#include "framework/MsgManager.h"

struct MinerSatageConfig;

namespace NuvoFramework::Persistent {

/// The saved state of the mining mode.
struct MinerLocalData : LocalDataRecord<MinerLocalData> {
    using Self = MinerLocalData;
    /// The open run as it stood at its last save; no run while its `StageID` is below 1.
    MinerBattleData minerBattleData;
    /// Stage id to (wave key to count): drops booked and not claimed yet. Key 0 is the
    /// normal drop, every other key a milestone wave of the stage's `SpecificDropKey`.
    std::map<int, std::map<int, int>> StageRewardDic;
    /// Stage id to (wave key to mark): 1 once the key's drop is claimed to the last one.
    std::map<int, std::map<int, int>> StageRewardClaimDic;
    /// Stage id to [wave of the latest run closed or left (0 after a re-arm), best wave].
    std::map<int, std::vector<int>> StageWaveRecordDic;
    /// Runs left today.
    int RemainingChallengeCount = 0;
    /// s: the local midnight after which the day's runs are refilled.
    std::int64_t RefreshChallengeCountTimeStamp = 0;
    /// Battle site (0 to 5) to role id.
    std::map<int, int> BattleRoleDic;
    HD_JSON_FIELDS(HD_JSON_FIELD(minerBattleData), HD_JSON_FIELD(StageRewardDic), HD_JSON_FIELD(StageRewardClaimDic),
                   HD_JSON_FIELD(StageWaveRecordDic), HD_JSON_FIELD(RemainingChallengeCount),
                   HD_JSON_FIELD(RefreshChallengeCountTimeStamp), HD_JSON_FIELD(BattleRoleDic))
};

/// The mining mode's data: the run snapshot handed from battle to battle, the drops booked
/// and claimed per stage and wave, the wave records, the daily runs, the buff offers
/// between waves and this mode's line-up. Nothing runs until feature 144 opens. The battle
/// itself is opened by the battle layer's starter with the snapshot these runs return.
/// Main thread only.
class MinerManager : public BaseFuncManager<MinerManager, MinerLocalData>, public InstanceRecordSeats<MinerManager> {
public:
    static constexpr int FUNC_ID = 144;
    static constexpr int FriendOpenFuncID = 117;

    void Install() override;
    /// Memory state goes, the record stays.
    void Uninstall() override;
    void FirstIniteData() override {}
    void UpVersion() override {}

    MinerLocalData& Data();

    /// Waves already booked when the current run was started or continued.
    int preWaveIdx = 0;
    engine::Delegate<void()> OnMinerDataChanged;
    engine::Delegate<void()> OnSelectRoleChanged;

    // Daily runs.
    /// The day's runs without carry-over, until the next local midnight.
    void RefreshRemainingChallengeCount();
    /// Spends at most `count` of the runs left; the number spent.
    int UseRemainingChallengeCount(int count);

    // Stages.
    /// One view per stage row of the mode, in table order; kept until `Uninstall`.
    const std::vector<MinerStage>& MinerStageList();
    /// The id of the last stage before the first locked one; -1 when the first is locked.
    int UnlockMinerStage();
    /// A list index: the open run's stage (0 when not listed), else the first stage not
    /// completed, 0 when all are.
    int GetCurStage();
    /// Takes up to `count` of the drop booked at `waveKey`; what it took, 0 when nothing
    /// is booked there. The caller pays the items.
    int ClaimStageReward(int stageId, int waveKey, int count);
    /// With no run open, every stage whose drops are all claimed starts over: its current
    /// wave goes to 0 (the best stays) and its claim marks are cleared.
    void TryToResetAllMinerStage();
    /// Some stage has a normal drop waiting.
    bool IsRed();

    // Runs.
    /// A fresh run on `stageId` with the house's full HP; the snapshot to fight with.
    std::shared_ptr<MinerBattleData> StartEnterBattle(int stageId);
    /// The saved run to fight on with, or null when none is open.
    std::shared_ptr<MinerBattleData> ContinueEnterBattle(int stageId);
    /// A hook at each new wave, before the wave is saved; it does nothing.
    void NextWave(const MinerBattleData&) {}
    /// Copies the run's progress (not its stage) into the record and marks it for saving.
    void SaveBattleData(const MinerBattleData& data);
    /// Closes the run of stage `stageId`: books its drops and its wave; unless the player
    /// left it (`isExit`), reports it, resets the snapshot and spends a run.
    void FinishEnterBattle(int stageId, bool isExit);
    /// Appends to `result` the `MinerBuffConfig` ids to offer for the next choice of run
    /// `data` on `stage`, `houseMaxHp` being the house's maximum HP.
    void GetSelectedBuff(const MinerBattleData& data, const MinerSatageConfig& stage, std::int64_t houseMaxHp,
                         std::vector<int>& result);
    /// The attack of every seated role, summed.
    std::int64_t CountBattleRoleAllAttack();

    // Line-up.
    int CurSelectRoleID() const { return curSelectRoleID; }
    /// A new value fires `OnSelectRoleChanged`.
    void SetCurSelectRoleID(int roleId);

private:
    /// Waits one frame, then opens the mode when its feature is open; a later uninstall
    /// or reinstall makes it do nothing.
    static engine::Routine Init(int generation);
    void RefreshFuncOpen(MsgArgs* args);
    void StartUpdating();
    void Update();
    void BookDrops();
    void Book(int stageId, int waveKey, int count);
    void Changed();
    /// A seating that only took a role off names no site to tell.
    void SiteChanged(int site) override;

    std::vector<MinerStage> _MinerStageList;
    bool hasStageList = false;
    int curSelectRoleID = -1;
    bool listeningUnlock = false;
    bool updating = false;
    int installGeneration = 0;
    engine::HandlerKey updateKey{};
    MsgManager::Handler unlockHandler = MsgManager::MsgDelegate::Bind(this, &MinerManager::RefreshFuncOpen);
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::MinerLocalData;
using NuvoFramework::Persistent::MinerManager;

HD_SINGLETON_EXTERN(NuvoFramework::Persistent::MinerManager);
