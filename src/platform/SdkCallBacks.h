#pragma once
#include <functional>
#include <string>

/// Callback shapes of the platform services: a success flag and, where there is one, a
/// text. An empty function is "no callback".
using SdkBoolCallBack = std::function<void(bool)>;
using SdkBoolTextCallBack = std::function<void(bool, const std::string&)>;
