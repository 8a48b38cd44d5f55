#pragma once
#include <algorithm>
#include <string>

#include "engine/core/Loop.h"
#include "engine/platform/JavaBridge.h"

namespace sdktest {

/// How many times the Java method `method` was called so far.
inline int JavaCallsOf(const std::string& method) {
    const auto& calls = engine::JavaRecorder::Calls();
    return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const auto& c) { return c.method == method; }));
}

inline void NextFrame() { engine::Loop::Step(1.0 / 30); }

}  // namespace sdktest
