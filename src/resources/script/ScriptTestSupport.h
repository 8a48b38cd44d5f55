#pragma once
#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "engine/platform/ThreadPool.h"
#include "engine/script/TypeRegistry.h"
#include "engine/testing/LoopbackServer.h"
#include "framework/FrameworkConfig.h"
#include "framework/GameDriver.h"
#include "framework/Log.h"

namespace script_test {

/// Runs a routine on the driver until it ends; false when it never does.
inline bool Run(engine::Routine r) {
    auto h = GameDriver::Instance()->StartRoutine(std::move(r));
    const bool ended = engine::testing::StepUntil([&] { return !engine::Routines::IsRunning(h); });
    engine::ThreadPool::WaitIdle();
    return ended;
}

inline NuvoFramework::FrameworkConfig& Config(NuvoFramework::RunEnvironment env) {
    auto config = std::make_shared<NuvoFramework::FrameworkConfig>();
    config->scriptEnvironment = env;
    NuvoFramework::FrameworkConfig::SetInstance(config);
    return *config;
}

/// Stands in for the game's pool setup by name, counting its calls.
inline void CountSpawnReflection(int& calls) {
    calls = 0;
    engine::TypeRegistry::Register("FrameworkSys", "SpawnPoolReflection")
        .Static("SpawnReflection", 1, [&calls](auto*, auto&) -> engine::script::Value {
            ++calls;
            return {};
        });
}

inline std::string Yellow(const std::string& text) { return "<color=yellow>" + text + "</color>"; }

}  // namespace script_test
