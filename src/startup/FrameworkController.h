#pragma once
#include <functional>
#include <memory>

#include "engine/core/Routine.h"
#include "framework/FrameworkConfig.h"
#include "framework/Singleton.h"
#include "resources/HotFixController.h"
#include "resources/script/IScriptCall.h"
#include "startup/LoadingTaskModel.h"

/// The start-up controller: a loading bar from 0 to 100 and a timeline of start-up tasks
/// keyed by percent. The framework's tasks at 0, 2 and 5 load the configuration, start the
/// platform, log in, fetch the cloud save, load the data and the services; when both the
/// bar and the tasks are through, the loading closes and the first screen opens.
class FrameworkController : public NuvoFramework::Singleton::Singleton<FrameworkController> {
public:
    FrameworkController();

    /// The loading runs while this is below 1.
    static inline int loadPauseState = 0;
    /// Real seconds a start-up wait may take before the network prompt offers to retry
    /// or go on.
    static inline double WaitTimeOutSeconds = 30;

    float LoadingPro = 0;
    int AllowMaxPro = 0;
    float OneSecondsPro = 4;
    bool IsLoadingEnd = false;
    int closeEndNum = 2;
    HotFixController::Queue _hotFixFileQueue;
    std::unique_ptr<IScriptCall> sc;

    void Inite();
    void DeInite();
    void RestartGame();
    /// false holds the loading one level deeper, true releases one level.
    static void PauseLoad(bool isStart);
    void Close();
    void LoadingEnd();

    /// Waits for `done`; past the time-out the network prompt offers to retry (`retry`
    /// runs when set, the wait starts over) or to go on without it. Both must outlive the wait.
    static engine::Routine WaitOrPrompt(const std::function<bool()>& done, const std::function<void()>& retry);
    static engine::Routine WaitOrPrompt(const std::function<bool()>& done);
    /// Points the config tables' hand-off (`CSVConfigData::Bridge`) at the script
    /// environment that builds them: the interpreter's single-table and all-tables calls,
    /// or nowhere for the compiled one. Set when the environment is chosen at start-up.
    static void HandTablesTo(NuvoFramework::RunEnvironment environment);

private:
    static bool LoadRuns() { return loadPauseState < 1; }
    engine::Routine IStartLoading();
    engine::Routine MovePro();
    engine::Routine RunTask(LoadingTaskModel::Task task);
    engine::Routine ProjectConfigLoad();
    engine::Routine ModuleInite();
    engine::Routine ModuleLoading();
    void SetCap(int cap, const char* dotId, const char* dotDesc);
    static void SendCreateRoleTimeStamp();

    LoadingTaskModel* _loadingModel = nullptr;
    engine::RoutineHandle _routine, _routine2;
};

HD_SINGLETON_EXTERN(FrameworkController);
