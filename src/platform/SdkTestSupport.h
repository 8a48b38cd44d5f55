#pragma once
#include <algorithm>
#include <optional>
#include <string>

#include "engine/core/Loop.h"
#include "engine/platform/JavaBridge.h"
#include "platform/SdkCallBacks.h"

namespace sdktest {

/// How many times the Java method `method` was called so far.
inline int JavaCallsOf(const std::string& method) {
    const auto& calls = engine::JavaRecorder::Calls();
    return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const auto& c) { return c.method == method; }));
}

/// One callback answer of a flag and a text.
struct Answer {
    bool ok = false;
    std::string text;
    bool operator==(const Answer&) const = default;
};

inline SdkBoolTextCallBack Into(std::optional<Answer>& out) {
    return [&out](bool ok, const std::string& text) { out = Answer{ok, text}; };
}

inline SdkBoolCallBack Into(std::optional<bool>& out) {
    return [&out](bool ok) { out = ok; };
}

inline void NextFrame() { engine::Loop::Step(1.0 / 30); }

}  // namespace sdktest
