#pragma once
#include <string>

#include "engine/assets/Asset.h"

namespace engine {

/// A shader asset (loaded from a ".shader" file of the resources, named after it) and
/// the global shader values (the game's driver writes "_UnScaledTime" every frame).
class Shader : public Asset {
public:
    explicit Shader(std::string name) { SetName(std::move(name)); }

    static void SetGlobalFloat(const std::string& name, float v);
    /// 0 when never set.
    static float GetGlobalFloat(const std::string& name);
    static void Reset();
};

}  // namespace engine
