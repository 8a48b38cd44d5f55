/*
 * Runs the instance from two sides: frame updates drive the daily reset, and calls from outside
 * book fights and pick roles. While the feature is closed the level list stays empty and updates
 * do nothing; it is filled either by the frame hook's callback or by the unlock message. Changes
 * go into the saved record first, then the record is marked for saving, and listeners are told
 * last, so they read the new state.
 */
#include "data/progression/CharFragInstanceManager.h"

#include <cmath>

#include "config/AchievementType.h"
#include "config/CharFragInstanceLevelConfig.h"
#include "config/ComBuffTP.h"
#include "config/PoolTaskType.h"
#include "config/StatiscTP.h"
#include "data/account/BuffManager.h"
#include "data/CommonData.h"
#include "data/account/OpenFuncManager.h"
#include "data/tasks/AchievementManager.h"
#include "data/tasks/LogicStatiscManager.h"
#include "data/tasks/TaskByPoolManager.h"
#include "framework/BattleMsg.h"
#include "framework/GameDriver.h"
#include "framework/TimeTools.h"

namespace NuvoFramework::Persistent {

namespace {
void BroadcastSite(const int* site) {
    // With a null site the message carries no arguments, which tells listeners that no single site
    // is meant.
    MsgArgs args = site ? MsgArgs(MsgArgs::Array{*site}) : MsgArgs();
    MsgManager::Instance().Broadcast(BattleMsg::ChangeCharFragInstanceBattleRole, &args);
}
}  // namespace

// Creates the record on first use, so callers always get a usable reference.
CharFragInstanceLocalData& CharFragInstanceManager::Data() {
    if (!_localData) _localData = std::make_shared<CharFragInstanceLocalData>();
    return *_localData;
}

void CharFragInstanceManager::Install() {
    // A second install first undoes the earlier one, so hooks and handlers are not doubled. This
    // also drops the listeners of both delegates.
    if (FramesHooked()) Uninstall();
    if (!OpenFuncManager::Instance().IsFuncOpen(FuncID)) {
        MsgManager::Instance().Register(BattleMsg::UnlockFunc, unlockHandler);
        listeningUnlock = true;
    }
    // The instance opens a frame later, when its feature is open by then.
    HookFrames(&CharFragInstanceManager::Update, [](CharFragInstanceManager& self) {
        if (OpenFuncManager::Instance().IsFuncOpen(FuncID)) self.InitCharFragInstance();
    });
}

void CharFragInstanceManager::Uninstall() {
    UnhookFrames();
    ClearSeats();
    LevelList.clear();
    OnLevelDataChanged.Clear();
    OnSelectRoleChanged.Clear();
    curSelectRoleID = -1;
    if (listeningUnlock) {
        MsgManager::Instance().UnRegister(BattleMsg::UnlockFunc, unlockHandler);
        listeningUnlock = false;
    }
}

void CharFragInstanceManager::RefreshFuncOpen(MsgArgs* args) {
    // The message's first argument is the id of the feature that opened; other features are
    // ignored.
    if (!args || args->Get<int>(0) != FuncID) return;
    InitCharFragInstance();
    // One unlock is enough, so the handler removes itself and clears the flag that Uninstall
    // checks.
    MsgManager::Instance().UnRegister(BattleMsg::UnlockFunc, unlockHandler);
    listeningUnlock = false;
}

void CharFragInstanceManager::InitCharFragInstance() {
    RebuildSeats();
    // Rebuilding invalidates pointers obtained from GetLevelById and forgets each level's
    // ChoosedFrag.
    LevelList.clear();
    for (const CharFragInstanceLevelConfig* row : CharFragInstanceLevelConfig::ConfigList())
        LevelList.emplace_back(row->ID);
}

void CharFragInstanceManager::Update() {
    if (!OpenFuncManager::Instance().IsFuncOpen(FuncID)) return;
    // A new record holds 0 here, so its first open frame resets the day. At the exact stamp
    // nothing happens yet; the reset comes once the time is past it.
    if (Data().RefreshEndTimeStamp < TimeTools::GetTimeStamp()) RefreshLevels();
}

void CharFragInstanceManager::RefreshLevels() {
    CharFragInstanceLocalData& data = Data();
    data.CurChallengeCount = 0;
    data.CurChallengeCountByAd = 0;
    // Computed from now and not from the old stamp, so an absence of several days causes one
    // reset.
    data.RefreshEndTimeStamp = TimeTools::NextDay0();
    data.SaveFlag();
    OnLevelDataChanged();
}

int CharFragInstanceManager::GetCurLevelIdx() const {
    int lastUnlocked = -1;
    for (int i = 0; i < static_cast<int>(LevelList.size()); ++i) {
        const CharFragInstanceLevel& level = LevelList[i];
        if (!level.IsUnlock()) continue;
        // With levels 0 and 1 unlocked and only 0 cleared, this returns 1; with both cleared the
        // loop ends and lastUnlocked gives 1.
        if (!level.IsComplete()) return i;
        lastUnlocked = i;
    }
    return lastUnlocked < 0 ? 0 : lastUnlocked;
}

CharFragInstanceLevel* CharFragInstanceManager::GetLevelById(int levelId) {
    for (CharFragInstanceLevel& level : LevelList)
        if (level.Id == levelId) return &level;
    return nullptr;
}

int CharFragInstanceManager::ChallengeCountByMouthlyCard() const {
    // The buff value is a fraction-capable number cut toward zero: 1.7 adds one challenge.
    return static_cast<int>(std::trunc(BuffManager::Instance().GetComBuff(static_cast<int>(ComBuffTP::MonthlyCardDailyChallengeAdd))));
}

bool CharFragInstanceManager::CanSweep() const {
    return BuffManager::Instance().GetComBuff(static_cast<int>(ComBuffTP::MonthlyCardCharFragSweep)) > 0;
}

int CharFragInstanceManager::ChallengeCount() const {
    const CommonData& common = CommonData::Current();
    return ChallengeCountByMouthlyCard() + common.ChallengeThreshold + common.ChallengeThresholdByAd;
}

bool CharFragInstanceManager::CanChallenge() {
    return Data().CurChallengeCount < ChallengeCountByMouthlyCard() + CommonData::Current().ChallengeThreshold;
}

bool CharFragInstanceManager::CanChallengeByAd() {
    // Advert challenges open only after the normal ones are used up.
    return !CanChallenge() && Data().CurChallengeCountByAd < CommonData::Current().ChallengeThresholdByAd;
}

int CharFragInstanceManager::LeftChallengeCount() {
    // Not clamped: if the monthly-card extra ends after it was used, the result can drop below
    // zero, which IsRed treats as none left.
    return ChallengeCount() - Data().CurChallengeCount - Data().CurChallengeCountByAd;
}

void CharFragInstanceManager::AddCurChallengeCount(bool isAd, int count) {
    (isAd ? Data().CurChallengeCountByAd : Data().CurChallengeCount) += count;
}

void CharFragInstanceManager::FinishLevel(int levelId, bool isAd) {
    CharFragInstanceLocalData& data = Data();
    bool spend = true;
    // A first clear spends a challenge only if the row says so, and a missing row spends nothing.
    // Every repeat spends one.
    if (!data.IsLevelCmpDic.contains(levelId)) {
        data.IsLevelCmpDic[levelId] = true;
        const CharFragInstanceLevel* level = GetLevelById(levelId);
        const CharFragInstanceLevelConfig* row = level ? level->Config() : nullptr;
        spend = row && row->IsCostChallengeCount >= 1;
    }
    if (spend) AddCurChallengeCount(isAd, 1);
    // Covers both the new clear and the count, as AddCurChallengeCount does not mark the record
    // itself.
    data.SaveFlag();
    LogicStatiscManager::Instance().Trigger(StatiscTP::ComplentBattle, levelId, FuncID, levelId, 1);
    const std::vector<int> completed{1, 6, levelId, levelId};
    AchievementManager::Instance().TriggerAchievementTask(AchievementType::CompleteLevel, completed);
    TaskByPoolManager::Instance().TriggerPoolTask(PoolTaskType::CompleteLevel, completed);
    OnLevelDataChanged();
}

void CharFragInstanceManager::SetCurSelectRoleID(int roleId) {
    if (roleId == curSelectRoleID) return;
    curSelectRoleID = roleId;
    OnSelectRoleChanged();
}

void CharFragInstanceManager::SiteChanged(int site) { BroadcastSite(&site); }

void CharFragInstanceManager::RefreshLevelsByDebug() {
    if (!OpenFuncManager::Instance().IsFuncOpen(FuncID)) return;
    Data().BattleRoleDic.clear();
    // RoleToSite mirrors BattleRoleDic from role to site, so both are emptied together before
    // listeners hear of it.
    RoleToSite.clear();
    BroadcastSite(nullptr);
    Data().IsLevelCmpDic.clear();
    // Also marks the record, which saves the line-up and clears emptied above.
    RefreshLevels();
}

}  // namespace NuvoFramework::Persistent

HD_SINGLETON_INSTANTIATE(NuvoFramework::Persistent::CharFragInstanceManager);
