/*
 * Files start-up tasks by percent and hands each out once, by moving it out of the map.
 */
#include "startup/LoadingTaskModel.h"

#include "framework/Log.h"

bool LoadingTaskModel::AddTask(int framePercent, Task task, bool forceReplace) {
    if (framePercent >= 5 && !_taskDic.contains(framePercent)) {
        _taskDic[framePercent] = std::move(task);
        return true;
    }
    if (forceReplace) {
        _taskDic[framePercent] = std::move(task);
        return true;
    }
    Log::ErrorF("进度位置 {0} 已有处理函数或为框架预留！ 建议更换其它时间点处理！ ", framePercent);
    return false;
}

LoadingTaskModel::Task LoadingTaskModel::TryGetTask(int framePercent) {
    // operator[] inserts an empty entry for an unknown percent, so merely asking also makes that
    // position taken for AddTask.
    Task& slot = _taskDic[framePercent];
    Task taken = std::move(slot);
    slot = nullptr;
    return taken;
}

HD_SINGLETON_INSTANTIATE(LoadingTaskModel);
