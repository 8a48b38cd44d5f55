/*
 * Drives the queued steps through three phases, one step at a time: first-run copy, remote update,
 * final work. Every phase walks its own copy of the queue, while the shared pointers make all
 * phases use the same step objects.
 */
#include "resources/HotFixController.h"

#include "framework/FrameworkConfig.h"
#include "framework/InternalEvent.h"
#include "framework/Log.h"
#include "framework/MsgManager.h"

using NuvoFramework::FrameworkConfig;

engine::Routine HotFixController::Excecute(Queue hotFixesQueue) {
    if (!FrameworkConfig::Instance().UsePersistantPath) co_return;
    Log::Info("执行文件迁移+文件热更", LogColor::green);
    // Popping uses up a queue, so this loop works on a copy and leaves the parameter whole for the
    // later phases.
    for (Queue steps = hotFixesQueue; !steps.empty(); steps.pop()) co_await steps.front()->MoveExecute();
    co_await StartHotFix(std::move(hotFixesQueue));
}

engine::Routine HotFixController::StartHotFix(Queue hotFixesQueue) {
    const FrameworkConfig& config = FrameworkConfig::Instance();
    if (!config.UseRemotePersistantPath) co_return;
    // The first-run copy is already done here, so a missing address costs only the remote and
    // final phases.
    if (config.RemoteUrlConfig.empty()) {
        Log::ErrorF(">>REMOTE_IP： {0} 无效!", config.RemoteUrlConfig);
        co_return;
    }
    // Passed by copy because the final phase still needs the full queue; only the last use may
    // move it.
    co_await IStartHotFix(hotFixesQueue);
    co_await FinalExcute(std::move(hotFixesQueue));
}

engine::Routine HotFixController::IStartHotFix(Queue hotFixesQueue) {
    MsgManager::Instance().Broadcast(InternalEvent::START_LOAD_REMOTE_CONFIG);
    for (; !hotFixesQueue.empty(); hotFixesQueue.pop()) co_await hotFixesQueue.front()->HotFixExecute();
}

engine::Routine HotFixController::FinalExcute(Queue hotFixesQueue) {
    // Sent once, after the last remote update has ended and before the first final step starts.
    MsgManager::Instance().Broadcast(InternalEvent::START_ZIP_REMOTE_CONFIG);
    for (; !hotFixesQueue.empty(); hotFixesQueue.pop()) co_await hotFixesQueue.front()->FinalExecute();
}

HD_SINGLETON_INSTANTIATE(HotFixController);
