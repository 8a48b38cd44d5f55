#pragma once
#include "config/StatiscTP.h"
#include "framework/Singleton.h"

/// The task counters' door for gameplay events. So far events reach it and change
/// nothing; the daily, main and bonus tasks come with the feature.
class LogicStatiscManager : public NuvoFramework::Singleton::Singleton<LogicStatiscManager> {
public:
    void Trigger(StatiscTP, int, int, int, int) {}
};
