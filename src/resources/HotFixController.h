#pragma once
#include <memory>
#include <queue>

#include "framework/Singleton.h"
#include "resources/IHotFix.h"

/// Brings the persistent data folder up to date at start-up: the first-run copy, then,
/// with remote update on, the remote update and the final phase, each phase running
/// the steps in queue order. The caller's queue is never emptied.
class HotFixController : public NuvoFramework::Singleton::Singleton<HotFixController> {
public:
    using Queue = std::queue<std::shared_ptr<IHotFix>>;

    engine::Routine Excecute(Queue hotFixesQueue);

private:
    /// Checks the remote settings, then runs the remote and the final phase.
    engine::Routine StartHotFix(Queue hotFixesQueue);
    engine::Routine IStartHotFix(Queue hotFixesQueue);
    engine::Routine FinalExcute(Queue hotFixesQueue);
};

HD_SINGLETON_EXTERN(HotFixController);
