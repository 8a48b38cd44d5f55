#pragma once
#include "engine/assets/SpawnPool.h"

/// The scene's pool component with its configuration step: the pools are configured
/// once, at pool install when the game runs compiled, at script pre-start when it runs
/// interpreted.
class ExtendSpawnPool : public engine::SpawnPool {
public:
    static constexpr const char* ComponentName = "ExtendSpawnPool";

    void LoadSpawnConfig(bool isHotFix) override;
    /// The first one on an active object of the loaded scenes, or null.
    static ExtendSpawnPool* FindInScene();
};
