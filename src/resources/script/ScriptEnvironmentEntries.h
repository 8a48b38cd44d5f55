#pragma once
#include <string>

#include "resources/script/ScriptEnvironmentCalls.h"

/// The services both script bridges offer by class and member name, each over the
/// bridge's `Environment()` at the time of the call.
template <class Bridge>
class ScriptEnvironmentEntries {
public:
    static void SingleCSVLoaded(const std::string& className, const std::string& methodName,
                                const std::string& csvText) {
        ScriptEnvironmentCalls::SingleCSVLoaded(Bridge::Environment(), className, methodName, csvText);
    }
    static void AfterAllCSVLoaded() { ScriptEnvironmentCalls::AfterAllCSVLoaded(Bridge::Environment()); }
    /// "FrameworkSys.SpawnPoolReflection"."SpawnReflection" of the game's own code.
    static void SetSpawnPool(engine::SpawnPool* pool) { ScriptEnvironmentCalls::SetSpawnPool(Bridge::Environment(), pool); }
    static void LoadDataManager() { ScriptEnvironmentCalls::LoadDataManager(Bridge::Environment()); }
};
