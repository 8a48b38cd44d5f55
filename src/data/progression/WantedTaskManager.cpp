/*
 * Keeps one current wanted task in step with the main stage progress and queues finished tasks for
 * their rewards. Install maps chapters to tasks, and InitTask then either rebuilds the current
 * task by counting the enemies of stages already cleared or keeps the saved one. UpdateProgress
 * adds live kills to taskEx, copies it back into the record and books a finished task. That task
 * stays current until NextTask is called, and claiming is a separate step on the front of the
 * queue. The record holds curTask, the waiting ids and the last claimed id, and these must agree.
 */
#include "data/progression/WantedTaskManager.h"

#include <algorithm>
#include <any>
#include <string>

#include "config/CellParser.h"
#include "config/StageConfig.h"
#include "config/WantedTaskConfig.h"
#include "data/account/OpenFuncManager.h"
#include "data/progression/MainLevelManager.h"
#include "framework/BattleMsg.h"
#include "framework/Log.h"
#include "platform/SDKHelper.h"

namespace NuvoFramework::Persistent {

namespace {

/// Each target kind at its full count.
std::map<int, int> FullKills(const WantedTaskConfig& row) {
    std::map<int, int> kills;
    // Kinds and counts are paired up to the shorter list, the same pairing IsComplete uses, so a
    // map built here always reads as complete.
    const std::size_t n = std::min(row.TargetType.size(), row.TargetNum.size());
    for (std::size_t i = 0; i < n; ++i) kills[row.TargetType[i]] = row.TargetNum[i];
    return kills;
}

const WantedTaskConfig* Row(int id) {
    WantedTaskConfig* const* row = WantedTaskConfig::ConfigDic().TryGet(id);
    return row ? *row : nullptr;
}

}  // namespace

WantedTaskLocalData& WantedTaskManager::Data() {
    if (!_localData) _localData = std::make_shared<WantedTaskLocalData>();
    return *_localData;
}

void WantedTaskManager::Install() {
    if (!listening) {
        MsgManager::Instance().Register(BattleMsg::UnlockFunc, unlockHandler);
        listening = true;
    }
    // Install may run again, so the map and its maximum are built from nothing and no chapter of
    // an earlier run remains.
    ChapterToTaskDic.clear();
    MaxChapter = 0;
    const auto& rows = WantedTaskConfig::ConfigList();
    // Backwards, so that a chapter named by several rows keeps the first of them.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        const WantedTaskConfig& row = **it;
        if (row.TargetStage.empty()) {
            Log::Error("策划检查：WantedTaskConfig ID:" + std::to_string(row.ID) + " 没有TargetStage", LogColor::red);
            continue;
        }
        // A stage the table lacks is logged by the lookup; its task belongs to no chapter.
        const int chapter = MainLevelManager::Instance().GetChapterID(row.LowestTargetStage());
        if (chapter == 0) continue;
        MaxChapter = std::max(MaxChapter, chapter);
        ChapterToTaskDic[chapter] = row.ID;
    }
    EndTaskID = rows.empty() ? 0 : rows.back()->ID;
    // This comes last because InitTask picks its task from the chapter map, MaxChapter and
    // EndTaskID.
    InitTask();
}

void WantedTaskManager::Uninstall() {
    taskEx.reset();
    curCmpTask.reset();
    if (listening && MsgManager::HasInstance()) MsgManager::Instance().UnRegister(BattleMsg::UnlockFunc, unlockHandler);
    listening = false;
}

void WantedTaskManager::RefreshFuncOpen(MsgArgs* msg) {
    const std::any* first = msg ? msg->Get(0) : nullptr;
    // A payload that is not an int gives null here and is ignored.
    const int* id = first ? std::any_cast<int>(first) : nullptr;
    if (id && *id == FUNC_ID) InitTask();
}

int WantedTaskManager::CurChapter() const {
    const MainLevelManager& levels = MainLevelManager::Instance();
    return levels.GetChapterID(levels.CurStage());
}

int WantedTaskManager::CurStageTask() const {
    // A chapter without a task takes the next one that has one. With tasks in chapters 1, 4 and 6,
    // chapter 2 gives the task of chapter 4. From chapter 5 on the loop finds nothing below 6 and
    // the last row's id is returned.
    for (int chapter = CurChapter(); chapter < MaxChapter; ++chapter) {
        const auto found = ChapterToTaskDic.find(chapter);
        if (found != ChapterToTaskDic.end()) return found->second;
    }
    return EndTaskID;
}

int WantedTaskManager::GetIndexByID(int id) const {
    const auto& rows = WantedTaskConfig::ConfigList();
    const auto it = std::find_if(rows.begin(), rows.end(), [id](const WantedTaskConfig* row) { return row->ID == id; });
    return it == rows.end() ? -1 : static_cast<int>(it - rows.begin());
}

void WantedTaskManager::InitTask() {
    if (!OpenFuncManager::Instance().IsFuncOpen(FUNC_ID)) return;
    if (WantedTaskConfig::ConfigList().empty()) {
        Log::Error("策划检查：WantedTaskConfig 没有悬赏任务", LogColor::red);
        return;
    }
    WantedTaskLocalData& data = Data();
    // The task of the current stage is rebuilt unless it lies behind the last claimed one. With 12
    // claimed last and a stage task of 11, the chain has already run ahead of the stages, so the
    // saved task is kept.
    if (CurStageTask() >= data.LastGetAwardTask) {
        data.curTask = BuildTask();
        taskEx.emplace(*data.curTask);
        // The stage count can show a task as complete again after it was paid. Booking just ids
        // above the last claimed one keeps its chest from being queued twice.
        if (taskEx->IsComplete() && data.LastGetAwardTask < taskEx->TaskId()) AddCompleteTask(taskEx->TaskId());
        Save();
        return;
    }
    if (data.curTask)
        taskEx.emplace(*data.curTask);
    else
        taskEx.reset();
}

WantedTask WantedTaskManager::BuildTask() const {
    WantedTask task(CurStageTask());
    const WantedTaskConfig* row = Row(task.taskId);
    if (!row) return task;
    const int stage = MainLevelManager::Instance().CurStage();
    // Beyond the last chapter that has a task, the kills are taken as full without walking the
    // stages.
    if (MainLevelManager::Instance().GetChapterID(stage) > MaxChapter) {
        task.progress = FullKills(*row);
        return task;
    }
    // Starting from the current stage means that targets which all lie ahead leave nothing to
    // count. At stage 12 with targets 9, 11 and 15, first becomes 9 and the walk covers the stages
    // from 9 up to, but not including, 12.
    int first = stage;
    for (int target : row->TargetStage) first = std::min(first, target);
    if (first < stage) CountClearedStages(task, first, stage);
    return task;
}

// Walks the parsed stages chapter by chapter from the first target and adds the enemies of each
// wave. All stages on the way count, not just the row's targets.
void WantedTaskManager::CountClearedStages(WantedTask& task, int first, int stage) const {
    const MainLevelManager& levels = MainLevelManager::Instance();
    const StageConfig* start = levels.GetStageConfig(first);
    int index = start ? levels.GetChapterIndex(first) : -1;
    if (index < 0) return;
    int chapter = start->Chapter;
    for (;;) {
        const auto found = levels.StagePharsedData.find(chapter);
        if (found == levels.StagePharsedData.end()) return;
        // The end of a chapter leads to the start of the next one, and a chapter number without an
        // entry ends the walk.
        if (static_cast<std::size_t>(index) >= found->second.size()) {
            ++chapter;
            index = 0;
            continue;
        }
        const StageConfig& row = *found->second[static_cast<std::size_t>(index)];
        // The current stage is not cleared yet, so it is left out. Stopping at the first id that
        // reaches it relies on ids rising in walking order.
        if (row.ID >= stage) return;
        // Waves count from 1 and the last one is included: a TargetNum of 3 adds waves 1, 2 and 3.
        for (int wave = 1; wave <= row.TargetNum; ++wave) CountWave(task, row, wave);
        ++index;
    }
}

void WantedTaskManager::CountWave(WantedTask& task, const StageConfig& stage, int wave) {
    // Every tier counts here, filled or not: an empty list simply adds nobody.
    const config::EnemyGroupCells cells = stage.Cells(stage.ChooseTier(wave, true, true, true));
    const auto ids = config::SplitText(cells.ids, ',');
    const auto nums = config::SplitText(cells.nums, ',');
    // A count list shorter than its id list is a table error: the ids without a count add nobody.
    const std::size_t n = std::min(ids.size(), nums.size());
    for (std::size_t i = 0; i < n; ++i) {
        int id = 0;
        int num = 0;
        // Both cells must parse, and the kind must already be in the map, since AddKills would
        // otherwise add it. With ids "4,5,6", counts "2,3" and a task for kind 5, only the 3 is
        // added.
        if (config::ParseCell(ids[i], id) && config::ParseCell(nums[i], num) && task.progress.count(id))
            task.AddKills(id, num);
    }
}

void WantedTaskManager::UpdateProgress(int kind, int count) {
    ProgressUpdated.Invoke(kind, count);
    WantedTaskLocalData& data = Data();
    if (!data.curTask || !taskEx || taskEx->IsComplete()) return;
    taskEx->AddProgress(kind, count);
    // taskEx works on its own copy, so without this the save would write the old kills.
    data.curTask = taskEx->taskData;
    Save();
    if (taskEx->IsComplete()) AddCompleteTask(taskEx->TaskId());
    OnTaskDataChanged.Invoke();
}

void WantedTaskManager::AddCompleteTask(int taskId) {
    auto& done = Data().completeTasks;
    // A waiting id is queued and reported once, even when InitTask finds the same task complete
    // again.
    if (std::find(done.begin(), done.end(), taskId) != done.end()) return;
    SDKHelper::Instance().Dot(DotID::WantedTask, {taskId});
    done.push_back(taskId);
    Save();
}

void WantedTaskManager::NextTask() {
    // Listeners are told before the checks, so they hear the call even when the chain does not
    // move.
    NextTaskTriggered.Invoke();
    WantedTaskLocalData& data = Data();
    if (!OpenFuncManager::Instance().IsFuncOpen(FUNC_ID) || !data.curTask) return;
    const auto& rows = WantedTaskConfig::ConfigList();
    const int index = GetIndexByID(data.curTask->taskId);
    if (index < 0) {
        // A save from a table that had this row: keep it rather than guess where the chain stands.
        Log::Error("策划检查：WantedTaskConfig 没有ID:" + std::to_string(data.curTask->taskId) + "，悬赏任务暂停",
                   LogColor::red);
        return;
    }
    // The last row has no successor and stays current, which IsAllTaskEnd and IsEndTask depend on.
    if (static_cast<std::size_t>(index) + 1 >= rows.size()) return;
    // The next task starts at 0 kills. Completion of the old one is not checked here, so the
    // caller decides when to move on.
    data.curTask = WantedTask(rows[static_cast<std::size_t>(index) + 1]->ID);
    taskEx.emplace(*data.curTask);
    Save();
}

bool WantedTaskManager::HasRewards() const { return _localData && !_localData->completeTasks.empty(); }

WantedTaskEx* WantedTaskManager::GetCurCmpTask() {
    if (!HasRewards()) return nullptr;
    const int first = Data().completeTasks.front();
    // While the same id is in front, the same object is returned and keeps the reward it has
    // already expanded.
    if (!curCmpTask || curCmpTask->TaskId() != first) {
        curCmpTask.reset();
        const WantedTaskConfig* row = Row(first);
        if (!row) return nullptr;
        curCmpTask.emplace(WantedTask(first, FullKills(*row)));
    }
    return &*curCmpTask;
}

void WantedTaskManager::ClaimCurCompleteTask() {
    WantedTaskLocalData& data = Data();
    if (data.completeTasks.empty()) return;
    // The id is noted before it leaves the queue, and both changes go into one save. IsClaimed
    // needs both: the last claimed id has reached the task and the task no longer waits.
    data.LastGetAwardTask = data.completeTasks.front();
    data.completeTasks.erase(data.completeTasks.begin());
    // This destroys the object that GetCurCmpTask handed out, so its pointer and reward references
    // end here.
    curCmpTask.reset();
    Save();
    OnTaskDataChanged.Invoke();
}

bool WantedTaskManager::IsAllTaskEnd() const {
    const auto& rows = WantedTaskConfig::ConfigList();
    // The check for an empty table is needed because GetIndexByID gives -1 for a missing row,
    // which would equal a size of 0 minus 1.
    return taskEx && taskEx->IsClaimed() && !rows.empty() &&
           GetIndexByID(taskEx->TaskId()) == static_cast<int>(rows.size()) - 1;
}

bool WantedTaskManager::IsEndTask() const { return taskEx && taskEx->TaskId() == EndTaskID && taskEx->IsClaimed(); }

void WantedTaskManager::Save() {
    WantedTaskLocalData& data = Data();
    data.SaveFlag();
    data.SaveImmit();
}

}  // namespace NuvoFramework::Persistent

HD_SINGLETON_INSTANTIATE(NuvoFramework::Persistent::WantedTaskManager);
