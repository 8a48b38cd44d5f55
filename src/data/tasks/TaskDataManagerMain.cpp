/*
 * Moves the main task chain and the bonus tasks on when a reward is claimed, and answers whether
 * tasks are finished, what a main task is called and whether a bonus is waiting. The methods that
 * use the _localData record do nothing or answer false while it is null. A claim changes the
 * record first, then calls SaveFlag, and broadcasts last, so listeners find the new state.
 */
#include <algorithm>
#include <string>

#include "config/BonusTaskConfig.h"
#include "config/CommunityBuildConfig.h"
#include "config/MainTaskConfig.h"
#include "config/PlayerQualityConfig.h"
#include "config/StatiscTP.h"
#include "data/account/OpenFuncManager.h"
#include "data/tasks/TaskDataManager.h"
#include "data/tasks/TaskDesc.h"
#include "framework/BattleMsg.h"
#include "framework/Formula.h"
#include "framework/MsgManager.h"

namespace NuvoFramework::Persistent {

namespace {

template <class Row>
std::string NameOf(int id) {
    const Row* row = Row::GetConfigByID(id);
    return row ? Formula::GetLanguage(row->Name) : std::string();
}

}  // namespace

// A NextTask below 1 ends the chain by emptying CurMainTask, which is not the same as a task with
// ID 0, a chain not yet begun. An unknown ID returns before the record is touched.
void TaskDataManager::NextMainTask(int aID) {
    const MainTaskConfig* row = MainTaskConfig::GetConfigByID(aID);
    if (!_localData || !row) return;
    if (row->NextTask < 1) _localData->CurMainTask.reset();
    else _localData->CurMainTask = MainTaskFrom(row->NextTask);
    _localData->ReawardMainTaskList.push_back(aID);
    _localData->SaveFlag();
    MsgManager::Instance().Broadcast(BattleMsg::UpdateMianTask);
}

bool TaskDataManager::IsFinishMainTask(int aID) const {
    if (!_localData) return false;
    const std::vector<int>& claimed = _localData->ReawardMainTaskList;
    return std::find(claimed.begin(), claimed.end(), aID) != claimed.end();
}

bool TaskDataManager::IsFinishAll() const { return _localData && !_localData->CurMainTask; }

std::string TaskDataManager::GetMainTaskName(const MainTaskConfig& row) {
    switch (static_cast<StatiscTP>(row.TaskTP)) {
        case StatiscTP::ComplentBattle:
            return Formula::FormatLanguage(510001, TaskDesc::StageLabel(row.Arg3));
        case StatiscTP::Upgarde_Role:
            // A negative Arg2 means any quality, and the text then shows the target AllPro.
            // Otherwise it shows the quality's name and the level in Arg3.
            if (row.Arg2 < 0) return Formula::FormatLanguage(80021, row.AllPro);
            return Formula::FormatLanguage(510003, NameOf<PlayerQualityConfig>(row.Arg2), row.Arg3);
        case StatiscTP::Upgrade_MainHouse:
            return Formula::FormatLanguage(510002, row.Arg3);
        case StatiscTP::Upgrade_Commonunity:
            return Formula::FormatLanguage(510011, NameOf<CommunityBuildConfig>(row.Arg1), row.Arg3);
        case StatiscTP::Unlock_Commonunity:
            return Formula::FormatLanguage(510010, NameOf<CommunityBuildConfig>(row.Arg1));
        case StatiscTP::Recruit:
            return Formula::FormatLanguage(510009, row.AllPro);
        default:
            return {};
    }
}

void TaskDataManager::GetBonusTaskReward(int aID, int aIndex) {
    if (!_localData) return;
    auto it = _localData->BonusTaskDic.find(aID);
    if (it == _localData->BonusTaskDic.end()) return;
    // aIndex counts from 0, so claiming the first row stores 1, the number of rows claimed so far
    // when they are taken in order.
    _localData->BonusTaskGetPro = aIndex + 1;
    it->second.CurPro = TaskData::Claimed;
    _localData->SaveFlag();
    MsgManager::Instance().Broadcast(BattleMsg::GetBonusTask);
}

bool TaskDataManager::IsBonusRed() const {
    if (!_localData || !OpenFuncManager::Instance().IsFuncOpen(bonusTaskFuncID)) return false;
    for (const BonusTaskConfig* row : BonusTaskConfig::ConfigList()) {
        auto it = _localData->BonusTaskDic.find(row->ID);
        // Claimed is negative, so claimed rows are passed over. The first row left decides alone:
        // a complete row behind an open one does not count.
        if (it == _localData->BonusTaskDic.end() || it->second.CurPro < 0) continue;
        return it->second.CurPro >= row->AllPro;
    }
    return false;
}

}  // namespace NuvoFramework::Persistent
