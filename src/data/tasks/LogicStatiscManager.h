#pragma once
#include "config/StatiscTP.h"
#include "engine/core/Delegate.h"
#include "framework/Singleton.h"

/// The door of statistic events to the counter tasks: each event reaches the daily, the
/// main and the bonus tasks, in that order, and the events that can open a feature ask
/// the unlocks to look again. Holds no state of its own.
class LogicStatiscManager : public NuvoFramework::Singleton::Singleton<LogicStatiscManager> {
public:
    /// Raised with every event, before the tasks count it.
    engine::Delegate<void(StatiscTP, int, int, int, int)> Triggered;

    /// -1 in an argument means it does not apply; `aPro` is the increment.
    void Trigger(StatiscTP aTP, int arg1, int arg2, int arg3, int aPro);
};

HD_SINGLETON_EXTERN(LogicStatiscManager);
