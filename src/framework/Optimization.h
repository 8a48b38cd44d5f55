#pragma once
#include "engine/core/Component.h"

namespace LTool::Engine {

/// Merges the meshes under its object into one mesh with one packed texture when it
/// starts, and hides the merged parts.
class Optimization : public engine::Behaviour {
public:
    static constexpr int AtlasSize = 1024;
    static constexpr int Padding = 10;

    void Start() override;
};

}  // namespace LTool::Engine
