#pragma once
#include <string>

/// Lines a run writes once: a lookup that fails every frame says so the first time only.
/// Safe from any thread.
class LogOnce {
public:
    /// True the first time `key` is given in this run; an engine reset (each test) starts
    /// a new run.
    static bool First(const std::string& key);
};
