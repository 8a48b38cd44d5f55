/*
 * Runs the mining mode on one saved record, which holds the daily allowance, stage results, booked
 * rewards and the run in progress. `Install` starts a routine that, one frame later, either begins
 * the per-frame refresh or waits for the feature to unlock. A run enters through
 * `StartEnterBattle` or `ContinueEnterBattle`, is stored by `SaveBattleData`, and ends in
 * `FinishEnterBattle`. That last step books drops for the waves gained since entry, counted from
 * `preWaveIdx`, and `ClaimStageReward` later takes them out.
 */
#include "data/progression/MinerManager.h"

#include <algorithm>

#include "config/AchievementType.h"
#include "config/MinerRogPoolConfig.h"
#include "config/MinerSatageConfig.h"
#include "config/PoolTaskType.h"
#include "config/StatiscTP.h"
#include "data/roles/CharacterManager.h"
#include "data/CommonData.h"
#include "data/account/OpenFuncManager.h"
#include "data/community/HouseManager.h"
#include "data/progression/MinerBuffOffer.h"
#include "data/tasks/AchievementManager.h"
#include "data/tasks/LogicStatiscManager.h"
#include "data/tasks/TaskByPoolManager.h"
#include "engine/math/Random.h"
#include "framework/BattleMsg.h"
#include "framework/GameDriver.h"
#include "framework/TimeTools.h"

namespace NuvoFramework::Persistent {

namespace {
constexpr int OffersPerChoice = 3;

// Reads a missing key as 0 without adding it, which `operator[]` would do to the saved tables.
int Entry(const std::map<int, int>& table, int key) {
    const auto it = table.find(key);
    return it == table.end() ? 0 : it->second;
}

int EntryOf(const std::map<int, std::map<int, int>>& table, int stageId, int key) {
    const auto it = table.find(stageId);
    return it == table.end() ? 0 : Entry(it->second, key);
}
}  // namespace

// Creates an empty record on first use, so the other methods never have to test for null.
MinerLocalData& MinerManager::Data() {
    if (!_localData) _localData = std::make_shared<MinerLocalData>();
    return *_localData;
}

void MinerManager::Changed() {
    Data().SaveFlag();
    OnMinerDataChanged();
}

// Life cycle.

void MinerManager::Install() {
    // Either flag shows that an earlier `Init` got past its wait. One still waiting has set
    // neither, and is stopped by the new generation number instead: of two installs in the same
    // frame, only the second routine goes on.
    if (updating || listeningUnlock) Uninstall();
    GameDriver::Instance()->StartRoutine(Init(++installGeneration));
}

engine::Routine MinerManager::Init(int generation) {
    co_await engine::NextFrame{};
    // The manager may have been dropped or reinstalled while this routine waited.
    if (!HasInstance()) co_return;
    MinerManager& self = Instance();
    if (self.installGeneration != generation) co_return;
    if (!OpenFuncManager::Instance().IsFuncOpen(FUNC_ID)) {
        MsgManager::Instance().Register(BattleMsg::UnlockFunc, self.unlockHandler);
        self.listeningUnlock = true;
        co_return;
    }
    // The stamp is the moment the allowance next refills, so a record last used on an earlier day
    // is refilled here.
    if (self.Data().RefreshChallengeCountTimeStamp < TimeTools::GetTimeStamp()) self.RefreshRemainingChallengeCount();
    self.StartUpdating();
    self.RebuildSeats();
}

void MinerManager::RefreshFuncOpen(MsgArgs* args) {
    // The message is sent for other features as well; only the mining id starts anything.
    if (!args || args->Get<int>(0) != FUNC_ID) return;
    RefreshRemainingChallengeCount();
    StartUpdating();
    MsgManager::Instance().UnRegister(BattleMsg::UnlockFunc, unlockHandler);
    listeningUnlock = false;
}

void MinerManager::StartUpdating() {
    // `updateKey` can remember one subscription. A second `Add` would overwrite it, and
    // `Uninstall` could then no longer remove the first.
    if (updating) return;
    updateKey = GameDriver::Instance()->UpdateEventHandler.Add([this] { Update(); });
    updating = true;
}

void MinerManager::Uninstall() {
    // Makes an `Init` that is still waiting for its frame give up when it resumes.
    ++installGeneration;
    if (listeningUnlock) {
        MsgManager::Instance().UnRegister(BattleMsg::UnlockFunc, unlockHandler);
        listeningUnlock = false;
    }
    if (updating) {
        if (GameDriver::HasInstance()) GameDriver::Instance()->UpdateEventHandler.Remove(updateKey);
        updating = false;
    }
    OnMinerDataChanged.Clear();
    OnSelectRoleChanged.Clear();
    _MinerStageList.clear();
    hasStageList = false;
    curSelectRoleID = -1;
    ClearSeats();
}

void MinerManager::Update() {
    // Checked every frame so that a session running past midnight gets its new runs without a
    // restart.
    if (Data().RefreshChallengeCountTimeStamp < TimeTools::GetTimeStamp()) RefreshRemainingChallengeCount();
}

// Daily runs.

void MinerManager::RefreshRemainingChallengeCount() {
    MinerLocalData& data = Data();
    // Moving the stamp forward stops `Update` from refilling again on the next frame. The count is
    // set and not added to, so unused runs do not carry over.
    data.RefreshChallengeCountTimeStamp = TimeTools::NextDay0();
    data.RemainingChallengeCount = CommonData::Current().MinerChallengeMaxCount;
    Changed();
}

int MinerManager::UseRemainingChallengeCount(int count) {
    MinerLocalData& data = Data();
    // Asking for 5 with 3 left spends and returns 3, and a negative request spends 0. The inner
    // `max` keeps the upper bound from falling below 0, which `std::clamp` does not allow.
    const int spent = std::clamp(count, 0, std::max(0, data.RemainingChallengeCount));
    data.RemainingChallengeCount -= spent;
    Changed();
    return spent;
}

// Stages.

const std::vector<MinerStage>& MinerManager::MinerStageList() {
    // A separate flag, because a table without instance stages gives an empty list that is still
    // complete. The list is kept until `Uninstall`.
    if (!hasStageList) {
        _MinerStageList.clear();
        for (const MinerSatageConfig* row : MinerSatageConfig::ConfigList())
            if (row && row->IsInstanceLevel > 0) _MinerStageList.emplace_back(row->ID);
        hasStageList = true;
    }
    return _MinerStageList;
}

// Stops at the first locked stage, so an unlocked one behind a gap is not counted. Returns -1 when
// the first stage is locked.
int MinerManager::UnlockMinerStage() {
    int last = -1;
    for (const MinerStage& stage : MinerStageList()) {
        if (!stage.Unlocked()) break;
        last = stage.Id;
    }
    return last;
}

// Returns a position in `MinerStageList`, not a stage id. A run in progress decides it; otherwise
// it is the first stage not completed. 0 also stands for no match and for an empty list, so check
// the size before indexing.
int MinerManager::GetCurStage() {
    const std::vector<MinerStage>& stages = MinerStageList();
    const int running = Data().minerBattleData.StageID;
    for (std::size_t i = 0; i < stages.size(); ++i) {
        if (running >= 1 ? stages[i].Id == running : !stages[i].Completed()) return static_cast<int>(i);
    }
    return 0;
}

int MinerManager::ClaimStageReward(int stageId, int waveKey, int count) {
    MinerLocalData& data = Data();
    const auto stage = data.StageRewardDic.find(stageId);
    if (stage == data.StageRewardDic.end()) return 0;
    const auto booked = stage->second.find(waveKey);
    if (booked == stage->second.end()) return 0;
    // With 30 booked, a request for 50 takes 30 and sets the mark to 1, while a request for 10
    // leaves 20 and a mark of 0. The mark is what stops `BookDrops` from booking a claimed wave
    // drop again.
    const int taken = std::clamp(count, 0, std::max(0, booked->second));
    booked->second -= taken;
    data.StageRewardClaimDic[stageId][waveKey] = booked->second < 1 ? 1 : 0;
    Changed();
    return taken;
}

void MinerManager::TryToResetAllMinerStage() {
    MinerLocalData& data = Data();
    // A run in progress still needs its stage's marks, so nothing is reset until it is over.
    if (data.minerBattleData.StageID >= 1) return;
    for (const MinerStage& stage : MinerStageList()) {
        const std::map<int, int> reward = stage.Reward();
        // A stage with rewards left to claim keeps its result and marks.
        if (std::any_of(reward.begin(), reward.end(), [](const auto& entry) { return entry.second >= 1; })) continue;
        std::vector<int>& record = data.StageWaveRecordDic[stage.Id];
        if (record.size() < 2) record.resize(2, 0);
        // Only the latest wave is cleared; the best wave in `record[1]` stays. Clearing the marks
        // lets the wave drops be earned again.
        record[0] = 0;
        if (const auto marks = data.StageRewardClaimDic.find(stage.Id); marks != data.StageRewardClaimDic.end())
            for (auto& [key, mark] : marks->second) mark = 0;
        Changed();
    }
}

bool MinerManager::IsRed() {
    // Key 0 is where `BookDrops` puts the per-wave drops, so rewards under other wave keys do not
    // count here.
    for (const MinerStage& stage : MinerStageList())
        if (Entry(stage.Reward(), 0) > 0) return true;
    return false;
}

// Runs.

std::shared_ptr<MinerBattleData> MinerManager::StartEnterBattle(int stageId) {
    preWaveIdx = 0;
    MinerBattleData& run = Data().minerBattleData;
    run.ResetData();
    run.StageID = stageId;
    run.CurWave = 0;
    run.HouseHp = HouseManager::Instance().HouseCurHP();
    Data().SaveFlag();
    // The battle gets a copy. Its progress reaches the record only through `SaveBattleData`.
    return std::make_shared<MinerBattleData>(run);
}

std::shared_ptr<MinerBattleData> MinerManager::ContinueEnterBattle(int) {
    const MinerBattleData& run = Data().minerBattleData;
    if (run.StageID <= 0) return nullptr;
    // Waves up to the saved one count as booked already: a run resumed at wave 5 and ended at wave
    // 8 books normal drops for 3 waves.
    preWaveIdx = run.CurWave;
    return std::make_shared<MinerBattleData>(run);
}

void MinerManager::SaveBattleData(const MinerBattleData& data) {
    // `StageID` is not taken over from the battle's copy; the one set by `StartEnterBattle`
    // stands.
    MinerBattleData& saved = Data().minerBattleData;
    saved.CurWave = data.CurWave;
    saved.HouseHp = data.HouseHp;
    saved.CurExp = data.CurExp;
    saved.SeletectBuffCount = data.SeletectBuffCount;
    saved.BuffDic = data.BuffDic;
    Data().SaveFlag();
}

void MinerManager::Book(int stageId, int waveKey, int count) {
    MinerLocalData& data = Data();
    data.StageRewardDic[stageId][waveKey] += count;
    // New goods were added, so an earlier claimed mark no longer holds.
    data.StageRewardClaimDic[stageId][waveKey] = 0;
    Changed();
}

void MinerManager::BookDrops() {
    const MinerBattleData run = Data().minerBattleData;
    if (run.StageID < 1) return;
    const MinerSatageConfig* row = MinerSatageConfig::GetConfigByID(run.StageID);
    if (!row) return;
    for (int key : row->SpecificDropKey) {
        if (run.CurWave < key) continue;
        // A drop for reaching a wave is booked once: it is skipped while it waits to be claimed,
        // and after that while its claimed mark is 1.
        if (EntryOf(Data().StageRewardDic, run.StageID, key) >= 1) continue;
        if (EntryOf(Data().StageRewardClaimDic, run.StageID, key) == 1) continue;
        const int* count = row->SpecificDropNum.TryGet(key);
        Book(run.StageID, key, count ? *count : 0);
    }
    if (preWaveIdx < run.CurWave) Book(run.StageID, 0, (run.CurWave - preWaveIdx) * row->NormalDropNum);
}

void MinerManager::FinishEnterBattle(int stageId, bool isExit) {
    // Comes first because it needs the run's stage and wave, which are reset further down.
    BookDrops();
    MinerLocalData& data = Data();
    MinerBattleData& run = data.minerBattleData;
    if (run.StageID > 0) {
        std::vector<int>& record = data.StageWaveRecordDic[run.StageID];
        // The pair is latest wave, then best. After {4, 9}, a run to wave 6 stores {6, 9} and one
        // to wave 12 stores {12, 12}.
        const int best = record.size() >= 2 ? std::max(record[1], run.CurWave) : run.CurWave;
        record = {run.CurWave, best};
        Changed();
    }
    // Leaving early skips this block, so the run stays in the record to be continued and no daily
    // run is spent.
    if (!isExit) {
        const std::vector<MinerStage>& stages = MinerStageList();
        // Has to run before `ResetData`, since `GetCurStage` finds the stage through the run's
        // `StageID`.
        const auto current = static_cast<std::size_t>(GetCurStage());
        if (current < stages.size() && stages[current].Completed())
            LogicStatiscManager::Instance().Trigger(StatiscTP::ComplentBattle, stageId, FUNC_ID, stageId, 1);
        const std::vector<int> completed{1, BattleModeCode::Miner, stageId, run.CurWave};
        AchievementManager::Instance().TriggerAchievementTask(AchievementType::CompleteLevel, completed);
        TaskByPoolManager::Instance().TriggerPoolTask(PoolTaskType::CompleteLevel, completed);
        run.ResetData();
        UseRemainingChallengeCount(1);
    }
    data.SaveFlag();
    MsgManager::Instance().Broadcast(BattleMsg::InstanceRefreshRed);
}

void MinerManager::GetSelectedBuff(const MinerBattleData& data, const MinerSatageConfig& stage,
                                   std::int64_t houseMaxHp, std::vector<int>& result) {
    const int poolId = stage.RogPoolFor(data.SeletectBuffCount);
    const MinerRogPoolConfig* pool = MinerRogPoolConfig::GetConfigByID(poolId);
    if (!pool || !pool->CheckLengths()) return;

    const CommonData& common = CommonData::Current();
    // An unknown maximum gives no help rather than a ratio out of nothing.
    const float ratio = houseMaxHp > 0 ? static_cast<float>(data.HouseHp) / static_cast<float>(houseMaxHp) : 1.0f;
    int fromStage = OffersPerChoice;
    std::vector<int> ids;
    std::vector<int> weights;
    // Help from the house pool takes one of the three places and does not add a fourth. With HP 30
    // of 100 and a threshold of 0.5, the chance is min(0.5, 0.7) = 0.5.
    if (ratio < common.MinerHouseBuffProba &&
        engine::Random::value() <= MinerBuffOffer::HouseHelpChance(ratio, common.MinerHouseBuffProba)) {
        fromStage = OffersPerChoice - 1;
        if (const MinerRogPoolConfig* house = MinerRogPoolConfig::GetConfigByID(common.MinerHouseBuffID)) {
            // Buffs at their `MaxNum` stay in the house draw but are left out of the stage draw
            // below.
            MinerBuffOffer::Entries(*house, data.BuffDic, false, ids, weights);
            MinerBuffOffer::Draw(house->ID, ids, weights, 1, result);
        }
    }
    MinerBuffOffer::Entries(*pool, data.BuffDic, true, ids, weights);
    MinerBuffOffer::Draw(pool->ID, ids, weights, fromStage, result);
}

std::int64_t MinerManager::CountBattleRoleAllAttack() {
    CharacterManager& roles = CharacterManager::Instance();
    std::map<int, RoleInfo> seated;
    // Sites whose role has no info are left out of the total.
    for (const auto& [site, roleId] : Data().BattleRoleDic)
        if (const RoleInfo* info = roles.GetRoleInfo(roleId)) seated.emplace(site, *info);
    return roles.GetTotalBattleAttackOnSite(seated);
}

// Line-up.

void MinerManager::SetCurSelectRoleID(int roleId) {
    if (roleId == curSelectRoleID) return;
    curSelectRoleID = roleId;
    OnSelectRoleChanged();
}

void MinerManager::SiteChanged(int site) {
    // A negative site is no seat, so nobody is told.
    if (site < 0) return;
    MsgArgs args(MsgArgs::Array{site});
    MsgManager::Instance().Broadcast(BattleMsg::ChangeMinerInstanceBattleRole, &args);
}

}  // namespace NuvoFramework::Persistent

HD_SINGLETON_INSTANTIATE(NuvoFramework::Persistent::MinerManager);
