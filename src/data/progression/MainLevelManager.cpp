/*
 * Tracks the player's place in the main stages. Install groups the stage table by chapter and
 * derives the current row, chapter and index from the stage in the record; FinishLevel moves
 * record and cached values on together. It therefore needs Install to have run. A clear is saved
 * first and only then announced to statistics, achievements, tasks and message listeners, so these
 * see the new stage.
 */
#include "data/progression/MainLevelManager.h"

#include <algorithm>

#include "config/AchievementType.h"
#include "config/PoolTaskType.h"
#include "config/StatiscTP.h"
#include "data/roles/CharacterManager.h"
#include "data/account/FuncRecordManager.h"
#include "data/persistence/LocalAndCloudMgr.h"
#include "data/community/TrapManager.h"
#include "data/community/TurntableManager.h"
#include "data/progression/WantedTaskManager.h"
#include "data/tasks/AchievementManager.h"
#include "data/tasks/LogicStatiscManager.h"
#include "data/tasks/TaskByPoolManager.h"
#include "engine/core/Console.h"
#include "framework/BattleMsg.h"
#include "framework/Formula.h"
#include "framework/GameDriver.h"
#include "platform/SdkStatisticManager.h"
#include "platform/ZarnetConfig.h"

namespace NuvoFramework::Persistent {

namespace {
constexpr int FirstStage = 100001;
}  // namespace

MainLevelLocalData& MainLevelManager::Data() {
    // Created on first use, so callers get a reference they need not check.
    if (!_localData) _localData = std::make_shared<MainLevelLocalData>();
    return *_localData;
}

void MainLevelManager::FirstIniteData() {
    // The review build plays from the first stage at once.
    Data().currentStage = ZarnetConfig::Instance().isReviewVersion ? FirstStage : -1;
    Data().SaveFlag();
}

void MainLevelManager::UpVersion() {
    MainLevelLocalData& data = Data();
    // Roles that no longer sell fragments, and the older role ids below 9000.
    if (data.SellPlayerID == 1027 || data.SellPlayerID == 2027 || data.SellPlayerID == 9027) {
        data.SellFragSumCount = 0;
        data.SellPlayerID = -1;
        data.SaveFlag();
    } else if (data.SellPlayerID != -1 && data.SellPlayerID <= 8999) {
        data.SellFragSumCount = 0;
        // Keeps the last three digits and moves the id into the 9000 range: 1015 and 2015 both
        // become 9015. Ids from 9000 up are left alone, so running this again changes nothing.
        data.SellPlayerID = data.SellPlayerID % 1000 + 9000;
        data.SaveFlag();
    }
    // Carries the single drop entry over into the dictionary; id 0 means there is none.
    if (data.SellGoodsDropID != 0) data.SellGoodsDic[data.SellGoodsDropID] = data.SellGoodsDropNum;
}

void MainLevelManager::Install() {
    // A second Install without an Uninstall would otherwise leave the first subscriptions in place
    // beside the new ones.
    if (installEndSubscribed || running) Uninstall();
    StagePharsedData.clear();
    for (StageConfig* row : StageConfig::ConfigList()) {
        if (row->Chapter < 1) continue;
        // Rows keep their table order within a chapter. GetChapterIndex, front() and back() take
        // that order as the order of play.
        StagePharsedData[row->Chapter].push_back(row);
    }
    const StageConfig* end = StageConfig::EndMarker();
    EndLevel = end ? end->ID : 0;
    // Counts on chapters numbered from 1 without gaps: with 11 chapters this finds chapter 10,
    // whose last row becomes CanComplentEndLevel. A chapter found here has at least one row, since
    // the map entry is made by adding one.
    const auto beforeEnd = StagePharsedData.find(static_cast<int>(StagePharsedData.size()) - 1);
    if (beforeEnd != StagePharsedData.end()) {
        CanComplentEndLevel = beforeEnd->second.back()->ID;
    } else {
        // A table of one chapter has no chapter before the end marker's.
        CanComplentEndLevel = EndLevel;
    }
    // Comes after the grouping, because the index within the chapter is searched in
    // StagePharsedData.
    SetCurrentStageCache();
    RefreshLastPass();
    installEndKey = DataManager::Instance().DataInstallEnd.Add([this] { DataInstallEnd(); });
    installEndSubscribed = true;
}

void MainLevelManager::Uninstall() {
    MoppingUPRewardPurs.clear();
    StagePharsedData.clear();
    tempDic.clear();
    refreshSellGoodsDownIdx = 0;
    // A restart may bring another account's record.
    lastPassConfig = nullptr;
    if (installEndSubscribed) {
        if (DataManager::HasInstance()) DataManager::Instance().DataInstallEnd.Remove(installEndKey);
        installEndSubscribed = false;
    }
    if (running) {
        if (GameDriver::HasInstance()) GameDriver::Instance()->UpdateEventHandler.Remove(updateKey);
        if (FuncRecordManager::HasInstance()) FuncRecordManager::Instance().NewDayAction.Remove(newDayKey);
        running = false;
    }
    // Listen ignores a handler that is not registered, so all four can be passed whatever their
    // state.
    for (MsgManager::Handler* handler : {&sellGoodsHandler, &sellWoodsHandler, &sellFragHandler, &addSpeedHandler})
        Listen(*handler, false);
}

void MainLevelManager::SetCurrentStageCache() {
    const int stage = CurStage() == -1 ? FirstStage : CurStage();
    // Checks the key first because GetStageConfig logs an unknown id. A stage the table lacks
    // quietly gives a null row with chapter 0 and index 0.
    curStageConfig = StageConfig::ConfigDic().ContainsKey(stage) ? GetStageConfig(stage) : nullptr;
    if (!curStageConfig) {
        curChapter = 0;
        curIndex = 0;
        return;
    }
    curChapter = curStageConfig->Chapter;
    // A row left out of the grouping gives index -1, which is raised to 0 here.
    curIndex = std::max(0, GetChapterIndex(curStageConfig->ID));
}

// Takes the row before the current stage in the whole table, so it also crosses chapter borders:
// at 100002 with 100001 listed before it, the result is 100001. On the first stage, or for an id
// not in the table, lastPassConfig keeps its value, which is why Uninstall resets it.
void MainLevelManager::RefreshLastPass() {
    const int stage = CurStage();
    if (stage == FirstStage) return;
    const auto& list = StageConfig::ConfigList();
    const auto it = std::find_if(list.begin(), list.end(), [stage](const StageConfig* row) { return row->ID == stage; });
    if (it == list.end() || it == list.begin()) return;
    lastPassConfig = *(it - 1);
}

StageConfig* MainLevelManager::GetLastPassStage() {
    // Looks again for as long as nothing has been found, so the result can still be null, for
    // instance on the first stage.
    if (!lastPassConfig) RefreshLastPass();
    return lastPassConfig;
}

StageConfig* MainLevelManager::GetStageConfig(int levelID) const {
    return Formula::GetConfig(StageConfig::ConfigDic(), levelID);
}

// 0 stands for an unknown id; no grouped chapter has that number, so GetChapterIndex then reports
// -1.
int MainLevelManager::GetChapterID(int levelID) const {
    const StageConfig* row = GetStageConfig(levelID);
    return row ? row->Chapter : 0;
}

int MainLevelManager::GetChapterIndex(int levelID) const {
    const int chapter = GetChapterID(levelID);
    const auto found = StagePharsedData.find(chapter);
    if (found == StagePharsedData.end()) {
        engine::Console::LogError("不在章节里面" + std::to_string(levelID));
        return -1;
    }
    const auto& rows = found->second;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i]->ID == levelID) return static_cast<int>(i);
    engine::Console::LogError("获取章节序号失败" + std::to_string(levelID));
    return -1;
}

StageConfig* MainLevelManager::GetChapterIndexConfig(int chapter, int index) const {
    const auto found = StagePharsedData.find(chapter);
    // The negative test must precede the cast, which would turn -1 into a huge unsigned value.
    if (found == StagePharsedData.end() || index < 0 || static_cast<std::size_t>(index) >= found->second.size())
        return nullptr;
    return found->second[static_cast<std::size_t>(index)];
}

std::string MainLevelManager::LevelStageName(int levelID) const { return StageConfig::StageLabel(levelID); }

std::int64_t MainLevelManager::BattlePowerAll() {
    return CharacterManager::Instance().AllRolePower() + TrapManager::Instance().CountAllTrapPower();
}

void MainLevelManager::FinishLevel(int levelID) {
    // Replaying a stage before the current one changes nothing and triggers nothing below, and the
    // end marker cannot be cleared.
    if (levelID == NoStage || levelID < CurStage() || levelID == EndLevel) return;
    // An id the table lacks is logged by the lookup and counts for nothing.
    const StageConfig* row = GetStageConfig(levelID);
    if (!row) return;
    MainLevelLocalData& data = Data();
    ++data.LevelNum;
    int chapter = row->Chapter;
    const auto found = StagePharsedData.find(chapter);
    if (found == StagePharsedData.end()) return;
    int chapterEnded = 0;
    // IndexOfId is compared with the row count, so it counts from 1 within the chapter: in a
    // chapter of 20 stages the last one has index 20. curIndex, by contrast, counts from 0.
    if (static_cast<int>(found->second.size()) == StageConfig::IndexOfId(levelID)) {
        const auto next = StagePharsedData.find(chapter + 1);
        if (next == StagePharsedData.end() || next->second.empty()) {
            engine::Console::LogError("MainLevelManager.FinishLevel: no chapter after " + std::to_string(chapter));
            return;
        }
        curIndex = 0;
        data.currentStage = next->second.front()->ID;
        WantedTaskManager::Instance().NextTask();
        ++chapter;
        chapterEnded = 1;
    } else {
        ++curIndex;
        // Stage ids are consecutive inside a chapter, so 100001 leads to 100002; only the step to
        // a new chapter needs the table.
        data.currentStage = levelID + 1;
    }
    curChapter = chapter;
    curStageConfig = StageConfig::ConfigDic().ContainsKey(data.currentStage) ? GetStageConfig(data.currentStage)
                                                                               : nullptr;
    // Needs the new currentStage, since it looks for the row before it.
    RefreshLastPass();
    TurntableManager::Instance().RefreshMainLevelAdd();
    // Callers rely on the clear being on disk before they pay the reward.
    data.SaveFlag();
    data.SaveImmit();

    LogicStatiscManager::Instance().Trigger(StatiscTP::ComplentBattle, levelID, FUNC_ID, levelID, 1);
    LogicStatiscManager::Instance().Trigger(StatiscTP::CompleteChapter, chapter, -1, 1, 1);
    // The third value is the cleared stage; the fourth is 1 when this clear ended its chapter,
    // otherwise 0.
    const std::vector<int> completed{1, 1, levelID, chapterEnded};
    AchievementManager::Instance().TriggerAchievementTask(AchievementType::CompleteLevel, completed);
    TaskByPoolManager::Instance().TriggerPoolTask(PoolTaskType::CompleteLevel, completed);
    TrapManager::Instance().IsNewTrapPointUnlocked(levelID);
    MsgArgs finished(MsgArgs::Array{levelID});
    MsgManager::Instance().Broadcast(BattleMsg::FinishMainLevel, &finished);
    // Passes the stage now reached, not the one cleared: clearing 100001 reports 100002. A replay
    // of 100001 returns at the top and does not report again.
    SendAttribution(data.currentStage);
    LocalAndCloudMgr::Instance().SetCloudSave();
}

void MainLevelManager::SendAttribution(int stage) const {
    if (stage == 100002) SdkStatisticManager::Instance().Attribution(Stage100002TokenIOS, Stage100002Token);
    if (stage == 100302) SdkStatisticManager::Instance().Attribution(Stage100302TokenIOS, Stage100302Token);
}

// `listening` holds the addresses of the handlers now registered for UnlockFunc. A request that
// matches the present state returns at once, so a handler is not registered twice, and the erase
// below always has a valid position.
void MainLevelManager::Listen(MsgManager::Handler& handler, bool on) {
    const auto it = std::find(listening.begin(), listening.end(), &handler);
    if (on == (it != listening.end())) return;
    if (on) {
        MsgManager::Instance().Register(BattleMsg::UnlockFunc, handler);
        listening.push_back(&handler);
    } else {
        if (MsgManager::HasInstance()) MsgManager::Instance().UnRegister(BattleMsg::UnlockFunc, handler);
        listening.erase(it);
    }
}

}  // namespace NuvoFramework::Persistent

HD_SINGLETON_INSTANTIATE(NuvoFramework::Persistent::MainLevelManager);
