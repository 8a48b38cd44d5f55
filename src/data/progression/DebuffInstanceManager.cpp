/*
 * Keeps the day's chain of debuff levels and books their wins. After Install, the first
 * initialisation keeps a saved set that is still in date, checking its backgrounds, or generates a
 * new one; from then on Update regenerates it once the stored midnight has passed. An unlock
 * message for this feature runs the same initialisation. The levels, the expiry time and the
 * line-up live in the saved record, while the seats, listeners and row count are memory state that
 * Uninstall drops.
 */
#include "data/progression/DebuffInstanceManager.h"

#include <algorithm>

#include "config/AchievementType.h"
#include "config/DebuffInstanceLevelConfig.h"
#include "config/PoolTaskType.h"
#include "config/StatiscTP.h"
#include "data/roles/CharacterManager.h"
#include "data/account/OpenFuncManager.h"
#include "data/progression/DebuffInstanceLevelMaker.h"
#include "data/progression/MainLevelManager.h"
#include "data/tasks/AchievementManager.h"
#include "data/tasks/LogicStatiscManager.h"
#include "data/tasks/TaskByPoolManager.h"
#include "framework/BattleMsg.h"
#include "framework/GameDriver.h"
#include "framework/Log.h"
#include "framework/TimeTools.h"

namespace NuvoFramework::Persistent {

namespace {
/// The level-completion code of this mode.
constexpr int ModeCode = 3;

void BroadcastSite(int site) {
    MsgArgs args(MsgArgs::Array{site});
    MsgManager::Instance().Broadcast(BattleMsg::ChangeDebuffInstanceBattleRole, &args);
}
}  // namespace

DebuffInstanceLocalData& DebuffInstanceManager::Data() {
    if (!_localData) _localData = std::make_shared<DebuffInstanceLocalData>();
    return *_localData;
}

// Installing twice first uninstalls, so the unlock handler is not registered a second time. That
// also clears OnLevelDataChanged, so listeners must be added after Install.
void DebuffInstanceManager::Install() {
    if (FramesHooked()) Uninstall();
    MsgManager::Instance().Register(BattleMsg::UnlockFunc, unlockHandler);
    HookFrames(&DebuffInstanceManager::Update, [](DebuffInstanceManager& self) { self.InitDebuffInstance(); });
}

// The resets run even when nothing was installed, but the handler is unregistered only if the
// frame hook was active, since Install sets up both together.
void DebuffInstanceManager::Uninstall() {
    const bool hooked = UnhookFrames();
    ClearSeats();
    OnLevelDataChanged.Clear();
    CurSelectRoleID = -1;
    _InstanceCount = -1;
    if (hooked) MsgManager::Instance().UnRegister(BattleMsg::UnlockFunc, unlockHandler);
}

void DebuffInstanceManager::RefreshFuncOpen(MsgArgs* args) {
    if (args && args->Get<int>(0) == FUNC_ID) InitDebuffInstance();
}

// The seats are rebuilt from the saved line-up first, because they are needed whether or not the
// levels are kept.
void DebuffInstanceManager::InitDebuffInstance() {
    DebuffInstanceLocalData& data = Data();
    RebuildSeats();
    // A set is still good at the exact second of its time stamp; Update uses the strict opposite
    // comparison, so the two agree.
    if (!data.levelDatas.empty() && data.refreshLevelEndTimeStamp >= TimeTools::GetTimeStamp()) {
        CheckBackgrounds();
        return;
    }
    RefreshLevels();
}

// Only the background is replaced. The waves, debuffs and win state stay, so a level already won
// cannot be won again through this.
void DebuffInstanceManager::CheckBackgrounds() {
    const DebuffInstanceCandidates candidates = DebuffInstanceCandidates::FromProgress();
    bool changed = false;
    for (DebuffInstanceLevelData& level : Data().levelDatas) {
        if (candidates.IsBackground(level.bgPath)) continue;
        Log::ErrorF("减益副本关卡 {0} 的背景 \"{1}\" 不在已通关卡的背景中，重新选择", level.id, level.bgPath);
        level.bgPath = DebuffInstanceLevelMaker::DrawBackground(candidates);
        changed = true;
    }
    if (changed) Data().SaveFlag();
}

void DebuffInstanceManager::Update() {
    if (!OpenFuncManager::Instance().IsFuncOpen(FUNC_ID)) return;
    if (Data().refreshLevelEndTimeStamp < TimeTools::GetTimeStamp()) RefreshLevels();
}

// When a condition fails, the old levels and time stamp stay untouched. An expired stamp therefore
// makes Update try again on the next frame, until the main levels have begun.
void DebuffInstanceManager::RefreshLevels() {
    if (!OpenFuncManager::Instance().IsFuncOpen(FUNC_ID) || MainLevelManager::Instance().CurStage() == -1) return;
    DebuffInstanceLocalData& data = Data();
    const DebuffInstanceCandidates candidates = DebuffInstanceCandidates::FromProgress();
    data.levelDatas.clear();
    for (const DebuffInstanceLevelConfig* row : DebuffInstanceLevelConfig::ConfigList())
        if (row->IsInstanceLevel > 0) data.levelDatas.push_back(DebuffInstanceLevelMaker::Create(*row, candidates));
    data.refreshLevelEndTimeStamp = TimeTools::NextDay0();
    data.SaveFlag();
    // Listeners run last, so they find the complete new set and its new expiry time.
    OnLevelDataChanged();
}

std::shared_ptr<DebuffInstanceLevelData> DebuffInstanceManager::CreateLevel(const DebuffInstanceLevelConfig& config) {
    return std::make_shared<DebuffInstanceLevelData>(
        DebuffInstanceLevelMaker::Create(config, DebuffInstanceCandidates::FromProgress()));
}

void DebuffInstanceManager::RefreshLevelsByDebug() { RefreshLevels(); }

// The count is cached only when above 0, so an empty table is counted again on the next call.
// Uninstall resets it to -1.
int DebuffInstanceManager::InstanceCount() {
    if (_InstanceCount > 0) return _InstanceCount;
    const auto& rows = DebuffInstanceLevelConfig::ConfigList();
    _InstanceCount = static_cast<int>(
        std::count_if(rows.begin(), rows.end(), [](const DebuffInstanceLevelConfig* row) { return row->IsInstanceLevel > 0; }));
    return _InstanceCount;
}

bool DebuffInstanceManager::HasUnlock() {
    // Without instance rows there is nothing to play, however few levels are saved.
    const int count = InstanceCount();
    // The sizes must match exactly: with two instance rows, one or three saved levels do not
    // unlock the mode.
    return count > 0 && static_cast<int>(Data().levelDatas.size()) == count;
}

DebuffInstanceLevelData* DebuffInstanceManager::GetLevelData(int levelId) {
    for (DebuffInstanceLevelData& level : Data().levelDatas)
        if (level.id == levelId) return &level;
    return nullptr;
}

DebuffInstanceLevelData* DebuffInstanceManager::GetFirstUnCompleteLevel() {
    for (DebuffInstanceLevelData& level : Data().levelDatas)
        if (!level.isComplete) return &level;
    return nullptr;
}

bool DebuffInstanceManager::FinishLevel(int levelId) {
    // The predecessor is the level with the id one lower, so the chain relies on consecutive ids.
    // Level 1 has none and may always be tried; an id such as 9 in a chain of three passes this
    // check and is refused below as unknown.
    if (const DebuffInstanceLevelData* before = GetLevelData(levelId - 1); before && !before->isComplete) return false;
    DebuffInstanceLevelData* level = GetLevelData(levelId);
    if (!level) {
        Log::ErrorF("DebuffInstanceManager.FinishLevel: 今天没有关卡 {0}", levelId);
        return false;
    }
    if (level->isComplete) return false;
    // The win is set before statistics and tasks are triggered, so anything they call already sees
    // the level as won and a repeated call returns false.
    level->isComplete = true;
    Data().SaveFlag();
    LogicStatiscManager::Instance().Trigger(StatiscTP::ComplentBattle, levelId, FUNC_ID, levelId, 1);
    // For level 2 the list is 1, 3, 2, 2.
    const std::vector<int> completed{1, ModeCode, levelId, levelId};
    AchievementManager::Instance().TriggerAchievementTask(AchievementType::CompleteLevel, completed);
    TaskByPoolManager::Instance().TriggerPoolTask(PoolTaskType::CompleteLevel, completed);
    return true;
}

RoleInfo* DebuffInstanceManager::GetRoleInfoBySite(int site) {
    const auto it = Data().BattleRoleDic.find(site);
    return it == Data().BattleRoleDic.end() ? nullptr : CharacterManager::Instance().GetRoleInfo(it->second);
}

void DebuffInstanceManager::SiteChanged(int site) { BroadcastSite(site); }

std::int64_t DebuffInstanceManager::BattlePowerAll() {
    std::int64_t power = 0;
    CharacterManager& roles = CharacterManager::Instance();
    for (const auto& [site, roleId] : Data().BattleRoleDic) power += roles.CountPower(roleId);
    return power;
}

}  // namespace NuvoFramework::Persistent

HD_SINGLETON_INSTANTIATE(NuvoFramework::Persistent::DebuffInstanceManager);
