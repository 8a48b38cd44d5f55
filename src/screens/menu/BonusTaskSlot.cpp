/*
 * Ties a slot to one row of the bonus task table and keeps its progress current, leaving the
 * drawing to the subclass. SetExCom finds the row, runs OnBind, paints and then subscribes; each
 * later claim message goes through RefreshExCom to Paint.
 */
#include "screens/menu/BonusTaskSlot.h"

#include <string>

#include "config/BonusTaskConfig.h"
#include "data/tasks/TaskDataManager.h"
#include "framework/BattleMsg.h"
#include "framework/Log.h"

BonusTaskSlot::~BonusTaskSlot() { Listen(false); }

void BonusTaskSlot::Listen(bool on) {
    // Without this test a rebind would register the same handler twice.
    if (on == listening) return;
    listening = on;
    if (on) MsgManager::Instance().Register(BattleMsg::GetBonusTask, refreshHandler);
    else if (MsgManager::HasInstance()) MsgManager::Instance().UnRegister(BattleMsg::GetBonusTask, refreshHandler);
}

int BonusTaskSlot::Claimed() {
    const TaskDataLocalData* tasks = TaskDataManager::Instance().LocalData();
    return tasks ? tasks->BonusTaskGetPro : 0;
}

void BonusTaskSlot::SetExCom(int index) {
    idx = index;
    const auto& rows = BonusTaskConfig::ConfigList();
    config = index >= 0 && index < static_cast<int>(rows.size()) ? rows[static_cast<std::size_t>(index)] : nullptr;
    if (!config) Log::Error("BonusTaskSlot: no bonus task row " + std::to_string(index), LogColor::red);
    OnBind();
    RefreshExCom();
    Listen(true);
}

void BonusTaskSlot::RefreshExCom() {
    if (!config) return;
    // Starting from zero keeps a row without a saved entry from showing the progress of the row
    // bound before.
    mainTaskData = TaskData{config->ID, 0};
    if (const TaskDataLocalData* tasks = TaskDataManager::Instance().LocalData()) {
        auto it = tasks->BonusTaskDic.find(config->ID);
        if (it != tasks->BonusTaskDic.end()) mainTaskData = it->second;
    }
    Paint();
}

void BonusTaskSlot::CloseExCom() {
    Listen(false);
    idx = -1;
    config = nullptr;
}
