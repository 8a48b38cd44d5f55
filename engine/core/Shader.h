#pragma once
#include <string>

namespace engine {

/// Global shader values (the game's driver writes "_UnScaledTime" every frame).
class Shader {
public:
    static void SetGlobalFloat(const std::string& name, float v);
    /// 0 when never set.
    static float GetGlobalFloat(const std::string& name);
    static void Reset();
};

}  // namespace engine
