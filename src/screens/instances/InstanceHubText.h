#pragma once
#include <algorithm>
#include <cstdint>
#include <string>

#include "framework/TimeTools.h"

/// The texts the instance hubs write alike.
namespace InstanceHubText {

/// `text` in green when the condition is met, else in red.
inline std::string Colored(const std::string& text, bool met) {
    return (met ? "<color=#00FF00>" : "<color=#FF0000>") + text + "</color>";
}

/// The time left until `endStamp` (seconds), never below zero.
inline std::string Countdown(std::int64_t endStamp) {
    return TimeTools::GetTimeWithFreeFormat(std::max<std::int64_t>(0, endStamp - TimeTools::GetTimeStamp()));
}

}  // namespace InstanceHubText
