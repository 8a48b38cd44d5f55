#pragma once
#include "config/StatiscTP.h"
#include "engine/core/Delegate.h"
#include "framework/Singleton.h"

/// The task counters' door for gameplay events. So far events reach it and change
/// nothing; the daily, main and bonus tasks come with the feature.
class LogicStatiscManager : public NuvoFramework::Singleton::Singleton<LogicStatiscManager> {
public:
    /// Raised with every event that reaches the counters.
    engine::Delegate<void(StatiscTP, int, int, int, int)> Triggered;

    void Trigger(StatiscTP type, int arg1, int arg2, int arg3, int progress) {
        Triggered.Invoke(type, arg1, arg2, arg3, progress);
    }
};
