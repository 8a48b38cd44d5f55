#pragma once
#include <string>

#include "framework/Singleton.h"

/// The expedition map behind the expedition hub: its points, the line-up marker and the
/// battles started from it. Until the map is built it only takes the battles' results,
/// and says so in the log. Main thread only.
class ExpeditionInstanceMapMgr : public NuvoFramework::Singleton::Singleton<ExpeditionInstanceMapMgr> {
public:
    /// Brought up and down with the expedition's data manager.
    void Install();
    void UnInstall();
    /// After an expedition battle: the point `key` was won or lost.
    void SetBattleResult(const std::string& key, bool success);
};
