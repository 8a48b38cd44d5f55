#pragma once
#include <nlohmann/json.hpp>

namespace engine {

/// A whole-number setting of a template object: `fallback` when the key is absent, a
/// fraction cut toward zero. Throws std::out_of_range naming the key for a number that no
/// int holds, and the JSON library's type error for a value of another kind; the
/// component's settings are then refused with a log line.
int SettingInt(const nlohmann::json& j, const char* key, int fallback);

}  // namespace engine
