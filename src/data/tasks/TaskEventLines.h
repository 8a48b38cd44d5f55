#pragma once
#include <string>
#include <vector>

#include "data/tasks/AchievementManager.h"
#include "data/tasks/TaskByPoolManager.h"

/// Tests: writes every achievement and pool-task event down in `events`, one line each:
/// "achievement TYPE ARGS..." and "pool TYPE ARGS...". `events` must outlive the test.
inline void RecordTaskEvents(std::vector<std::string>& events) {
    auto task = [&events](const char* kind) {
        return [&events, kind](auto type, const std::vector<int>& a) {
            std::string line = std::string(kind) + " " + std::to_string(static_cast<int>(type));
            for (int v : a) line += " " + std::to_string(v);
            events.push_back(line);
        };
    };
    AchievementManager::Instance().Triggered.Add(task("achievement"));
    TaskByPoolManager::Instance().Triggered.Add(task("pool"));
}
