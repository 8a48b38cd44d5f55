#pragma once
#include <functional>
#include <map>

#include "engine/core/Routine.h"
#include "framework/Singleton.h"

/// The start-up timeline: tasks keyed by the percent of the loading bar at which they
/// run. Positions 0 to 4 belong to the framework's own tasks.
class LoadingTaskModel : public NuvoFramework::Singleton::Singleton<LoadingTaskModel> {
public:
    using Task = std::function<engine::Routine()>;

    /// Fails (and logs) at a reserved or taken position unless `forceReplace`; an
    /// emptied position counts as taken.
    bool AddTask(int framePercent, Task task, bool forceReplace = false);
    /// Takes the task out, leaving the position emptied; none when there was none.
    Task TryGetTask(int framePercent);
    void ClearTask() { _taskDic.clear(); }
    void DoDestroy() override {
        ClearTask();
        Singleton::DoDestroy();
    }

private:
    std::map<int, Task> _taskDic;
};

HD_SINGLETON_EXTERN(LoadingTaskModel);
